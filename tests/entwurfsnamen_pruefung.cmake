# cmake -DWURZEL=<source tree> -P entwurfsnamen_pruefung.cmake
# Fails, naming each file and line, where code outside the few places that
# may reaches a control by its name from the lesson's design (`ui.TB1`,
# `form->rx2`, a lookup by the object name "P12" or a selector '#rx2'): everywhere else a control
# is reached by what it is for, so that a renamed or moved control is
# changed in those places alone.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/fundstellen.cmake)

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

quelldateien(dateien "" cpp h py js html)

set(funde "")
foreach(datei IN LISTS dateien)
    if(NOT datei IN_LIST erlaubt)
        fundstellen("${datei}" "${zugriff}" "erreicht ein Steuerelement beim Namen aus dem Entwurf")
    endif()
endforeach()

if(funde)
    list(JOIN erlaubt ", " erlaubt_text)
    message(FATAL_ERROR "Steuerelemente beim Namen aus dem Entwurf nur in ${erlaubt_text}:\n${funde}")
endif()
list(LENGTH dateien anzahl)
message(STATUS "${anzahl} Dateien, die Namen aus dem Entwurf nur, wo sie hingehören")
