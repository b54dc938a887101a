# Runs the help's build-time check on a planted file: it must fail, and what
# it says (with the line) is printed for the test's expected text; a check
# that passes prints something else, so that the test fails.
execute_process(COMMAND ${PRUEFER} ${DATEI} RESULT_VARIABLE ergebnis ERROR_VARIABLE meldung
                OUTPUT_VARIABLE aus)
if(ergebnis EQUAL 0)
    message("Die Prüfung hat die Datei angenommen.")
else()
    message("${meldung}")
endif()
