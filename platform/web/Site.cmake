# Makes the site folder (SITE) from the build's output (OUT) and the page (ROOT/web): only what the
# page needs, the game's code named by its contents so that browsers keep it for good, the page
# carrying those names, the service worker the list of what it keeps, and each file beside its
# brotli and gzip forms for the server to send as they are.
#
#   cmake -DROOT=... -DOUT=... -DSITE=... [-DSETTINGS=file] -P Site.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")

# The game's code, named by its contents.
file(SHA256 "${OUT}/swapline.wasm" wasmSha)
file(SHA256 "${OUT}/swapline.js" jsSha)
string(SUBSTRING "${wasmSha}" 0 12 wasmHash)
string(SUBSTRING "${jsSha}" 0 12 jsHash)
set(wasmName "swapline.${wasmHash}.wasm")
set(jsName "swapline.${jsHash}.js")
file(COPY_FILE "${OUT}/swapline.wasm" "${SITE}/${wasmName}")
file(COPY_FILE "${OUT}/swapline.js" "${SITE}/${jsName}")
file(SIZE "${OUT}/swapline.wasm" wasmBytes)

# The page: the names of those files and page.js, written into it (one file asked of the network at
# each launch, nothing else).
file(READ "${ROOT}/web/index.html" page)
file(READ "${ROOT}/web/page.js" pageScript)
set(filesScript "<script>window.swaplineFiles = { js: '${jsName}', wasm: '${wasmName}', wasmBytes: ${wasmBytes} };</script>\n<link rel=\"preload\" href=\"${wasmName}\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
string(REPLACE "<!--swapline-files-->" "${filesScript}" page "${page}")
string(REPLACE "<!--swapline-page-->" "<script>\n${pageScript}</script>" page "${page}")
file(WRITE "${SITE}/index.html" "${page}")

foreach(name manifest.webmanifest icon.svg icon-192.png icon-512.png icon-maskable-512.png copyright.html)
    file(COPY_FILE "${OUT}/${name}" "${SITE}/${name}")
endforeach()

# The site's settings, less the gift codes' key: that key lets anyone who has it make codes, so it
# stays with the server (web/serve.mjs --settings), which checks codes for the page.
if(SETTINGS)
    file(STRINGS "${SETTINGS}" lines)
    set(kept "")
    set(inGiftCodes FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*\\[")
            if(line MATCHES "^[ \t]*\\[[ \t]*giftcode[ \t]*\\]")
                set(inGiftCodes TRUE)
            else()
                set(inGiftCodes FALSE)
            endif()
        endif()
        if(NOT inGiftCodes)
            string(APPEND kept "${line}\n")
        endif()
    endforeach()
    if(kept MATCHES "giftcode")
        message(FATAL_ERROR "${SETTINGS} names the gift codes outside a [giftcode] table; the site would "
                            "publish their key")
    endif()
    file(WRITE "${SITE}/settings.toml" "${kept}")
else()
    file(WRITE "${SITE}/settings.toml"
        "# No settings: the game's built-in defaults (settings/swapline.example.toml lists the keys).\n")
endif()

# The service worker, with the files it keeps and a version of its own for each build.
file(READ "${ROOT}/web/sw.js" worker)
file(READ "${SITE}/settings.toml" shippedSettings)
string(SHA256 buildHash "${wasmSha}${jsSha}${page}${shippedSettings}")
string(SUBSTRING "${buildHash}" 0 12 buildHash)
string(REPLACE "@BUILD@" "${buildHash}" worker "${worker}")
string(REPLACE "@HASHED@" "'${jsName}', '${wasmName}'" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")

execute_process(COMMAND node "${ROOT}/web/precompress.mjs" "${SITE}" RESULT_VARIABLE compressed)
if(NOT compressed EQUAL 0)
    message(FATAL_ERROR "the site's files could not be compressed")
endif()
