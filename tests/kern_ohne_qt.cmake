# cmake -DWURZEL=<source tree> -P kern_ohne_qt.cmake
# Fails, naming each file and its line, where a file of the plain C++ core
# (figure/, lesson/, interaction/) includes a Qt header: <QImage>,
# "QtGui/QRgb", <qglobal.h> and the like.
if(NOT WURZEL OR NOT IS_DIRECTORY "${WURZEL}")
    message(FATAL_ERROR "WURZEL muss der Quellordner sein")
endif()

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${WURZEL}"
     "${WURZEL}/figure/*.h" "${WURZEL}/figure/*.cpp"
     "${WURZEL}/lesson/*.h" "${WURZEL}/lesson/*.cpp"
     "${WURZEL}/interaction/*.h" "${WURZEL}/interaction/*.cpp")
if(NOT dateien)
    message(FATAL_ERROR "${WURZEL}: keine Quelldateien des Kerns gefunden")
endif()

set(qt_kopf "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z0-9_/]*|q[a-z0-9_]*\\.h)[>\"]")
set(funde "")
foreach(datei IN LISTS dateien)
    file(STRINGS "${WURZEL}/${datei}" treffer REGEX "${qt_kopf}")
    foreach(zeile IN LISTS treffer)
        string(APPEND funde "${datei}: bindet Qt ein: ${zeile}\n")
    endforeach()
endforeach()

if(funde)
    message(FATAL_ERROR "Der Kern bleibt ohne Qt:\n${funde}")
endif()
list(LENGTH dateien anzahl)
message(STATUS "${anzahl} Dateien des Kerns, keine bindet Qt ein")
