# Puts the page's parts into its template, so that one file holds the page:
# the style, the core (with its WebAssembly inside), the lesson's script and
# help as plain text, and the page's script. Run with cmake -P.
cmake_minimum_required(VERSION 3.21)

file(READ ${VORLAGE} seite)
file(READ ${STIL} stil)
file(READ ${KERN} kern)
file(READ ${SKRIPT} skript)
file(READ ${LEKTION} lektion)
file(READ ${HILFE} hilfe)

# Text inside <script> or <style> ends at its closing tag: none may hold one.
foreach(teil kern skript lektion hilfe)
    string(TOLOWER "${${teil}}" klein)
    string(FIND "${klein}" "</script" stelle)
    if(NOT stelle EQUAL -1)
        message(FATAL_ERROR "${teil} enthält </script und kann nicht in die Seite")
    endif()
endforeach()
string(TOLOWER "${stil}" klein)
string(FIND "${klein}" "</style" stelle)
if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "Der Stil enthält </style")
endif()

foreach(paar "%%STIL%%;stil" "%%KERN%%;kern" "%%SKRIPT%%;skript" "%%LEKTION%%;lektion" "%%HILFE%%;hilfe")
    list(GET paar 0 marke)
    list(GET paar 1 teil)
    string(FIND "${seite}" "${marke}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "Die Vorlage hat keine Marke ${marke}")
    endif()
    string(REPLACE "${marke}" "${${teil}}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
