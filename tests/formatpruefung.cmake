# Checks every C++ source and header under WURZEL against .clang-format, run
# by CTest as `cmake -DWURZEL=… -DCLANG_FORMAT=… -P formatpruefung.cmake`.
# The files are found when the test runs, so a new folder is checked without
# anyone adding it to a list. Build folders (any folder holding a
# CMakeCache.txt), hidden folders and installed packages are not sources.
cmake_minimum_required(VERSION 3.21)

file(GLOB_RECURSE quellen LIST_DIRECTORIES false RELATIVE "${WURZEL}"
     "${WURZEL}/*.cpp" "${WURZEL}/*.h")
file(GLOB_RECURSE caches LIST_DIRECTORIES false RELATIVE "${WURZEL}" "${WURZEL}/*CMakeCache.txt")
foreach(cache IN LISTS caches)
    get_filename_component(baum "${cache}" DIRECTORY)
    if(baum STREQUAL "")
        message(FATAL_ERROR "${WURZEL} is itself a build folder")
    endif()
    string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" baum "${baum}")
    list(FILTER quellen EXCLUDE REGEX "^${baum}/")
endforeach()
list(FILTER quellen EXCLUDE REGEX "(^|/)\\.[^/]+/")
list(FILTER quellen EXCLUDE REGEX "(^|/)node_modules/")
list(SORT quellen)

list(LENGTH quellen anzahl)
if(anzahl EQUAL 0)
    message(FATAL_ERROR "no C++ files found under ${WURZEL}")
endif()
message(STATUS "${anzahl} C++ files")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${quellen}
                WORKING_DIRECTORY "${WURZEL}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "clang-format: the files above differ from .clang-format")
endif()
