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

# The core has nothing to load: its WebAssembly lies inside it. Without a
# fetch of its own it takes that at once, instead of first trying to fetch it
# as a data: address, which the page's policy refuses (and reports).
string(FIND "${kern}" "var TorlinenKern = " stelle)
if(stelle EQUAL -1)
    message(FATAL_ERROR "Der Kern definiert TorlinenKern nicht wie erwartet")
endif()
set(kern "var TorlinenKern = (function (fetch, XMLHttpRequest) {\n${kern}\nreturn TorlinenKern;\n})();\n")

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

# A digest as a Content-Security-Policy names it: base64 of its bytes,
# written here because CMake only gives it in hex.
function(hex_zu_base64 hex ergebnis)
    set(zeichen "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" laenge)
    set(aus "")
    set(i 0)
    while(i LESS laenge)
        math(EXPR rest "${laenge} - ${i}")
        if(rest GREATER_EQUAL 6)
            set(n 6)
        else()
            set(n ${rest})
        endif()
        string(SUBSTRING "${hex}" ${i} ${n} gruppe)
        # Fill to three bytes with zeros; the missing bytes become "=".
        set(fehlend 0)
        while(n LESS 6)
            string(APPEND gruppe "00")
            math(EXPR n "${n} + 2")
            math(EXPR fehlend "${fehlend} + 1")
        endwhile()
        math(EXPR wert "0x${gruppe}")
        foreach(stelle 18 12 6 0)
            math(EXPR k "(${wert} >> ${stelle}) & 63")
            string(SUBSTRING "${zeichen}" ${k} 1 z)
            string(APPEND aus "${z}")
        endforeach()
        if(fehlend GREATER 0)
            string(LENGTH "${aus}" l)
            math(EXPR l "${l} - ${fehlend}")
            string(SUBSTRING "${aus}" 0 ${l} aus)
            foreach(_ RANGE 1 ${fehlend})
                string(APPEND aus "=")
            endforeach()
        endif()
        math(EXPR i "${i} + 6")
    endwhile()
    set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

# The page's policy: only its own style and scripts run, each named by its
# digest, and its WebAssembly; nothing is loaded from anywhere, not even from
# the folder it lies in. The lesson's and the help's text blocks are no
# scripts the browser runs and need no digest.
set(schutz "default-src 'none'")
foreach(teil stil kern skript)
    string(SHA256 hex "${${teil}}")
    hex_zu_base64(${hex} digest)
    set(digest_${teil} "'sha256-${digest}'")
endforeach()
string(APPEND schutz "; script-src ${digest_kern} ${digest_skript} 'wasm-unsafe-eval'"
                     "; style-src ${digest_stil}; img-src data: blob:; connect-src 'none'"
                     "; base-uri 'none'; form-action 'none'")

foreach(paar "%%SCHUTZ%%;schutz" "%%STIL%%;stil" "%%KERN%%;kern" "%%SKRIPT%%;skript" "%%LEKTION%%;lektion" "%%HILFE%%;hilfe")
    list(GET paar 0 marke)
    list(GET paar 1 teil)
    string(FIND "${seite}" "${marke}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "Die Vorlage hat keine Marke ${marke}")
    endif()
    string(REPLACE "${marke}" "${${teil}}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
