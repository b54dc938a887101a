# cmake -DWURZEL=<source tree> -P schichten_pruefung.cmake
# Fails, naming each file and line, where a layer's file includes what its
# layer may not: another layer's folder it does not stand on, Qt in the
# plain C++ core or the page, a system header in the figure's arithmetic.
# The build's include roots refuse the same once a target does not link a
# layer; this check also holds where a target links more than its folder
# needs (the shell links the whole core, the page's bindings the lesson).
cmake_minimum_required(VERSION 3.21)

if(NOT WURZEL OR NOT IS_DIRECTORY "${WURZEL}")
    message(FATAL_ERROR "WURZEL muss der Quellordner sein")
endif()

# The allowed graph, the one place it is written: a layer, the project's
# folders its files may include (its own among them), and the kinds of other
# headers it may include besides the C++ standard library's.
set(schichten
    "figure      | figure                                                 |"
    "lesson      | figure lesson                                          |"
    "interaction | figure lesson interaction                              |"
    "ausgabe     | figure lesson interaction ausgabe                      | QT POSIX"
    "controls    | figure interaction controls                            | QT"
    "plattform   | lesson plattform                                       | QT POSIX XCB WAYLAND"
    "shell       | figure lesson interaction ausgabe controls plattform shell | QT POSIX"
    "web         | figure lesson interaction web                          | EMSCRIPTEN")

# What an include in angle brackets is, tried in this order; the standard
# library's headers are the ones with no dot and no folder.
set(art_STD "^[a-z_0-9]+$")
set(art_QT "^(Q[A-Za-z0-9_]*(/.*)?|q[a-z0-9_]*\\.h|qpa/.*|private/.*)$")
set(art_XCB "^xcb/")
set(art_WAYLAND "^wayland-")
set(art_EMSCRIPTEN "^emscripten/")
set(art_POSIX "^[a-z0-9_/]+\\.h$")
set(arten STD QT XCB WAYLAND EMSCRIPTEN POSIX)

set(ordner_alle)
foreach(eintrag IN LISTS schichten)
    string(REPLACE "|" ";" teile "${eintrag}")
    list(GET teile 0 schicht)
    string(STRIP "${schicht}" schicht)
    list(APPEND ordner_alle ${schicht})
endforeach()

set(funde "")
set(anzahl 0)
set(include_zeile "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
foreach(eintrag IN LISTS schichten)
    string(REPLACE "|" ";" teile "${eintrag}")
    list(GET teile 0 schicht)
    list(GET teile 1 erlaubt)
    list(GET teile 2 fremd)
    string(STRIP "${schicht}" schicht)
    string(STRIP "${erlaubt}" erlaubt)
    string(STRIP "${fremd}" fremd)
    separate_arguments(erlaubt)
    separate_arguments(fremd)
    list(APPEND fremd STD)

    file(GLOB dateien LIST_DIRECTORIES false RELATIVE "${WURZEL}"
         "${WURZEL}/${schicht}/*.h" "${WURZEL}/${schicht}/*.cpp")
    list(SORT dateien)
    foreach(datei IN LISTS dateien)
        math(EXPR anzahl "${anzahl} + 1")
        file(READ "${WURZEL}/${datei}" inhalt)
        file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${include_zeile}")
        foreach(zeile IN LISTS zeilen)
            string(REGEX MATCH "${include_zeile}" _ "${zeile}")
            set(klammer "${CMAKE_MATCH_1}")
            set(kopf "${CMAKE_MATCH_2}")
            string(REGEX MATCH "^([^/]+)/" _ "${kopf}")
            set(ordner "${CMAKE_MATCH_1}")
            set(fehler "")
            if(ordner AND ordner IN_LIST ordner_alle)
                if(NOT ordner IN_LIST erlaubt)
                    set(fehler "bindet ${ordner}/ ein")
                endif()
            elseif(klammer STREQUAL "\"")
                # Beside the file itself, or a form Qt generates: its own layer.
                if(NOT kopf MATCHES "^[^/]+$")
                    set(fehler "bindet ${kopf} ein, keinen Ordner des Projekts")
                endif()
            else()
                set(art "")
                foreach(kandidat IN LISTS arten)
                    if(kopf MATCHES "${art_${kandidat}}")
                        set(art ${kandidat})
                        break()
                    endif()
                endforeach()
                if(NOT art)
                    set(fehler "bindet den unbekannten Kopf <${kopf}> ein")
                elseif(NOT art IN_LIST fremd)
                    set(fehler "bindet ${art} ein (<${kopf}>)")
                endif()
            endif()
            if(fehler)
                # The line number: the newlines before the include's first place.
                string(FIND "${inhalt}" "${zeile}" stelle)
                string(SUBSTRING "${inhalt}" 0 ${stelle} davor)
                string(REGEX MATCHALL "\n" umbrueche "${davor}")
                list(LENGTH umbrueche nummer)
                math(EXPR nummer "${nummer} + 1")
                string(REPLACE ";" " " erlaubt_text "${erlaubt}")
                string(APPEND funde "${datei}:${nummer}: ${fehler}; ${schicht}/ darf: ${erlaubt_text}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(anzahl EQUAL 0)
    message(FATAL_ERROR "${WURZEL}: keine Quelldateien der Schichten gefunden")
endif()
if(funde)
    message(FATAL_ERROR "Die Schichten binden nur ein, worauf sie stehen:\n${funde}")
endif()
message(STATUS "${anzahl} Dateien in den Schichten, jede bindet nur ein, worauf ihre Schicht steht")
