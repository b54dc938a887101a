# Included by the checks over the source tree: where a file's lines match a
# pattern, named by file and line.

# The files below WURZEL ending in one of the ARGN endings ("cpp", "js"),
# relative and sorted, in `ergebnis`, leaving out the build, node_modules,
# .git and the folders `ordner` names ("tests|web", or ""); none is an error.
function(quelldateien ergebnis ordner)
    set(muster "")
    foreach(endung IN LISTS ARGN)
        list(APPEND muster "${WURZEL}/*.${endung}")
    endforeach()
    file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${WURZEL}" ${muster})
    set(weg "build|node_modules|\\.git")
    if(ordner)
        string(APPEND weg "|${ordner}")
    endif()
    list(FILTER dateien EXCLUDE REGEX "(^|/)(${weg})/")
    list(SORT dateien)
    if(NOT dateien)
        message(FATAL_ERROR "${WURZEL}: keine Quelldateien gefunden")
    endif()
    set(${ergebnis} "${dateien}" PARENT_SCOPE)
endfunction()

# Appends "<datei>:<line>: <text>: <the line>" to `funde` in the caller's
# scope for each line of WURZEL/<datei> that matches `muster`.
function(fundstellen datei muster text)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${muster}")
    if(NOT zeilen)
        return()
    endif()
    file(READ "${WURZEL}/${datei}" inhalt)
    set(neu "")
    foreach(zeile IN LISTS zeilen)
        string(STRIP "${zeile}" treffer)
        string(FIND "${inhalt}" "${zeile}" stelle)
        string(SUBSTRING "${inhalt}" 0 ${stelle} davor)
        string(REGEX MATCHALL "\n" umbrueche "${davor}")
        list(LENGTH umbrueche nummer)
        math(EXPR nummer "${nummer} + 1")
        string(APPEND neu "${datei}:${nummer}: ${text}: ${treffer}\n")
    endforeach()
    set(funde "${funde}${neu}" PARENT_SCOPE)
endfunction()
