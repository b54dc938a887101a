# Runs clang-tidy with the repository's .clang-tidy over every source of the
# program and the core that the compile database in BAUM names, JOBS at a time:
#   cmake -DWURZEL=… -DBAUM=… -DCLANG_TIDY=… -DJOBS=… -P tidypruefung.cmake
# The files come from the database when the test runs, so a new source is
# checked without anyone adding it to a list. The tests and the benchmarks are
# left out (their Qt Test macros cost most of the time and hold no program
# code), and so is everything generated in the build folder.
cmake_minimum_required(VERSION 3.21)

file(READ "${BAUM}/compile_commands.json" datenbank)
string(JSON eintraege LENGTH "${datenbank}")
set(quellen)
if(eintraege GREATER 0)
    math(EXPR letzter "${eintraege} - 1")
    foreach(i RANGE ${letzter})
        string(JSON datei GET "${datenbank}" ${i} file)
        file(RELATIVE_PATH imBaum "${BAUM}" "${datei}")
        file(RELATIVE_PATH imQuellbaum "${WURZEL}" "${datei}")
        if(NOT imBaum MATCHES "^\\.\\./" OR imQuellbaum MATCHES "^(\\.\\.|tests|bench)/")
            continue()
        endif()
        list(APPEND quellen "${datei}")
    endforeach()
endif()
list(REMOVE_DUPLICATES quellen)
list(SORT quellen)

list(LENGTH quellen anzahl)
if(anzahl EQUAL 0)
    message(FATAL_ERROR "no sources of the program in ${BAUM}/compile_commands.json")
endif()
message(STATUS "${anzahl} sources, ${JOBS} at a time")
# One clang-tidy per file, several at once; xargs fails if any of them does.
string(REPLACE ";" "\n" liste "${quellen}")
file(WRITE "${BAUM}/clang_tidy_quellen.txt" "${liste}\n")
execute_process(COMMAND xargs -d "\\n" -n 1 -P ${JOBS} "${CLANG_TIDY}" -p "${BAUM}" --quiet
                INPUT_FILE "${BAUM}/clang_tidy_quellen.txt" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "clang-tidy: the findings above break .clang-tidy's checks")
endif()
