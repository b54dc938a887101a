# Puts the page's parts into its template, so that one file holds the page:
# the style, the core (with its WebAssembly inside), the lesson's script and
# help as plain text, the QR code library (the npm package in the folder QR)
# with its licence, and the page's script, its files one after another in
# the order SKRIPTE (separated by |) names them. Run with cmake -P.
cmake_minimum_required(VERSION 3.21)

file(READ ${VORLAGE} seite)
file(READ ${STIL} stil)
file(READ ${KERN} kern)
# One function around them all: each file adds its part to Torlinen, which
# is no global, and the last starts the page.
string(REPLACE "|" ";" skripte "${SKRIPTE}")
set(skript "(function () {\n\"use strict\";\nconst Torlinen = {};\n")
foreach(datei IN LISTS skripte)
    file(READ ${datei} teil)
    string(APPEND skript "${teil}")
endforeach()
string(APPEND skript "})();\n")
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

# The library as its author wrote it, its licence in a comment before it;
# inside a function of its own, so that of its names only TorlinenQr is global.
file(READ ${QR}/package.json paket)
string(JSON qrversion GET "${paket}" version)
file(READ ${QR}/dist/qrcode.js qrcode)
file(READ ${QRLIZENZ} qrlizenz)
string(FIND "${qrlizenz}" "*/" stelle)
if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "Die Lizenz der QR-Bibliothek enthält */")
endif()
set(qr "/*\nqrcode-generator ${qrversion} (https://github.com/kazuhikoarase/qrcode-generator), MIT:\n\n${qrlizenz}*/\n")
string(APPEND qr "var TorlinenQr = (function () {\n${qrcode}\nreturn qrcode;\n})();\n")

# Text inside <script> or <style> ends at its closing tag: none may hold one.
foreach(teil kern qr skript lektion hilfe)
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

# A digest as a Content-Security-Policy names it, base64 of its bytes, which
# CMake gives only in hex: node (emscripten's own) writes it. The part goes
# through a file so that node hashes the very bytes the page gets.
find_program(NODE node REQUIRED)
function(digest teil ergebnis)
    file(WRITE ${ZIEL}.teil "${${teil}}")
    execute_process(COMMAND ${NODE} -e "process.stdout.write(require('crypto').createHash('sha256').update(require('fs').readFileSync(process.argv[1])).digest('base64'))" ${ZIEL}.teil
                    OUTPUT_VARIABLE aus COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${ZIEL}.teil)
    set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

# The page's policy: only its own style and scripts run, each named by its
# digest, and its WebAssembly; nothing is loaded from anywhere, not even from
# the folder it lies in. The lesson's and the help's text blocks are no
# scripts the browser runs and need no digest.
set(schutz "default-src 'none'")
foreach(teil stil kern qr skript)
    digest(${teil} digest)
    set(digest_${teil} "'sha256-${digest}'")
endforeach()
string(APPEND schutz "; script-src ${digest_kern} ${digest_qr} ${digest_skript} 'wasm-unsafe-eval'"
                     "; style-src ${digest_stil}; img-src data: blob:; connect-src 'none'"
                     "; base-uri 'none'; form-action 'none'")

foreach(paar "%%SCHUTZ%%;schutz" "%%STIL%%;stil" "%%KERN%%;kern" "%%QR%%;qr" "%%SKRIPT%%;skript" "%%LEKTION%%;lektion" "%%HILFE%%;hilfe")
    list(GET paar 0 marke)
    list(GET paar 1 teil)
    string(FIND "${seite}" "${marke}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "Die Vorlage hat keine Marke ${marke}")
    endif()
    string(REPLACE "${marke}" "${${teil}}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL} "${seite}")
