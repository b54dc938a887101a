# cmake -DWURZEL=<source tree> -P entwurfsnamen_pruefung.cmake
# Fails, naming each file and line, where code outside the few places that
# may reaches a control by its name from the lesson's design (`ui.TB1`,
# `form->rx2`, a lookup by the object name "P12" or a selector '#rx2'): everywhere else a control
# is reached by what it is for, so that a renamed or moved control is
# changed in those places alone.
cmake_minimum_required(VERSION 3.21)

if(NOT WURZEL OR NOT IS_DIRECTORY "${WURZEL}")
    message(FATAL_ERROR "WURZEL muss der Quellordner sein")
endif()

# The design's control names, and the files that may use them: the side
# panel and the window that build the forms, the tests' one door to the
# window, and the benchmark that drives it as the tests do.
set(namen TB1 TB2 TB3 s13 s15 Rx1 Rx3 rx2 D2 CB2 CB3 L7 E1 E2 E3 E4 M2 P12 P14 P17 PaintBox1)
set(erlaubt
    shell/Seitenleistenwidget.h shell/Seitenleistenwidget.cpp shell/TFInter.cpp
    tests/Seitenzugriff.h bench/bench_simulation.cpp)

list(JOIN namen "|" wahl)
set(zugriff "(\\.|->|[\"'#=])(${wahl})([^A-Za-z0-9_]|$)")

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${WURZEL}"
     "${WURZEL}/*.cpp" "${WURZEL}/*.h" "${WURZEL}/*.py" "${WURZEL}/*.js" "${WURZEL}/*.html")
list(FILTER dateien EXCLUDE REGEX "(^|/)(build|node_modules|\\.git)/")
list(SORT dateien)
if(NOT dateien)
    message(FATAL_ERROR "${WURZEL}: keine Quelldateien gefunden")
endif()

set(funde "")
foreach(datei IN LISTS dateien)
    if(datei IN_LIST erlaubt)
        continue()
    endif()
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${zugriff}")
    if(NOT zeilen)
        continue()
    endif()
    file(READ "${WURZEL}/${datei}" inhalt)
    foreach(zeile IN LISTS zeilen)
        string(STRIP "${zeile}" treffer)
        string(FIND "${inhalt}" "${zeile}" stelle)
        string(SUBSTRING "${inhalt}" 0 ${stelle} davor)
        string(REGEX MATCHALL "\n" umbrueche "${davor}")
        list(LENGTH umbrueche nummer)
        math(EXPR nummer "${nummer} + 1")
        string(APPEND funde "${datei}:${nummer}: erreicht ein Steuerelement beim Namen aus dem Entwurf: ${treffer}\n")
    endforeach()
endforeach()

if(funde)
    list(JOIN erlaubt ", " erlaubt_text)
    message(FATAL_ERROR "Steuerelemente beim Namen aus dem Entwurf nur in ${erlaubt_text}:\n${funde}")
endif()
list(LENGTH dateien anzahl)
message(STATUS "${anzahl} Dateien, die Namen aus dem Entwurf nur, wo sie hingehören")
