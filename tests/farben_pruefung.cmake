# cmake -DWURZEL=<source tree> -P farben_pruefung.cmake
# Fails, naming each file and line, where the program writes one of the
# design's colours again (the titles' navy, the panels' grey) instead of
# taking it from its one declaration in figure/Farben.h: the desktop through
# Farbwert, the page's style sheet through the binding farben(). The tests
# may name them: they state what is to be seen.
cmake_minimum_required(VERSION 3.21)

if(NOT WURZEL OR NOT IS_DIRECTORY "${WURZEL}")
    message(FATAL_ERROR "WURZEL muss der Quellordner sein")
endif()

# Each colour as hex and as three numbers, in any case and spacing.
set(muster "#000080([^0-9A-Fa-f]|$)|#[fF]0[fF]0[fF]0([^0-9A-Fa-f]|$)|[^0-9]0, *0, *128[^0-9]|240, *240, *240")

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${WURZEL}"
     "${WURZEL}/*.cpp" "${WURZEL}/*.h" "${WURZEL}/*.js" "${WURZEL}/*.html" "${WURZEL}/*.css"
     "${WURZEL}/*.ui")
list(FILTER dateien EXCLUDE REGEX "(^|/)(build|node_modules|\\.git|tests)/")
list(REMOVE_ITEM dateien figure/Farben.h)
list(SORT dateien)
if(NOT dateien)
    message(FATAL_ERROR "${WURZEL}: keine Quelldateien gefunden")
endif()

set(funde "")
foreach(datei IN LISTS dateien)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${muster}")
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
        string(APPEND funde "${datei}:${nummer}: eine Farbe des Entwurfs noch einmal: ${treffer}\n")
    endforeach()
endforeach()

if(funde)
    message(FATAL_ERROR "Marineblau und Grau nur in figure/Farben.h:\n${funde}")
endif()
list(LENGTH dateien anzahl)
message(STATUS "${anzahl} Dateien, Marineblau und Grau nur in figure/Farben.h")
