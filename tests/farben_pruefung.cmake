# cmake -DWURZEL=<source tree> -P farben_pruefung.cmake
# Fails, naming each file and line, where the program writes one of the
# design's colours again (the titles' navy, the panels' grey) instead of
# taking it from its one declaration in figure/Farben.h: the desktop through
# Farbwert, the page's style sheet through the binding farben(). The tests
# may name them: they state what is to be seen.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/fundstellen.cmake)

if(NOT WURZEL OR NOT IS_DIRECTORY "${WURZEL}")
    message(FATAL_ERROR "WURZEL muss der Quellordner sein")
endif()

# Each colour as hex and as three numbers, in any case and spacing.
set(muster "#000080([^0-9A-Fa-f]|$)|#[fF]0[fF]0[fF]0([^0-9A-Fa-f]|$)|[^0-9]0, *0, *128[^0-9]|240, *240, *240")

quelldateien(dateien "tests" cpp h js html css ui)
list(REMOVE_ITEM dateien figure/Farben.h)

set(funde "")
foreach(datei IN LISTS dateien)
    fundstellen("${datei}" "${muster}" "eine Farbe des Entwurfs noch einmal")
endforeach()

if(funde)
    message(FATAL_ERROR "Marineblau und Grau nur in figure/Farben.h:\n${funde}")
endif()
list(LENGTH dateien anzahl)
message(STATUS "${anzahl} Dateien, Marineblau und Grau nur in figure/Farben.h")
