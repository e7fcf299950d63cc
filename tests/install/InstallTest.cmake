# Installs the build into fresh prefixes and uses it as a player's machine would: the game's
# component into one, the gift-code tool's into another (each holding its own files only); the
# programs run from a folder outside the source and build trees, with a home of their own and no
# override variables; the man pages are the programs' with their added sections, and the desktop
# entry and metadata pass their validators.
#
# Usage: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> [-DSOURCE_DIR=<source>]
#              -P tests/install/InstallTest.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required BUILD_DIR WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "InstallTest: ${required} is not given")
    endif()
endforeach()

set(prefix "${WORK_DIR}/prefix")
set(giftcodePrefix "${WORK_DIR}/giftcode-prefix")
set(home "${WORK_DIR}/home")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${home}" "${elsewhere}")

set(failures 0)
macro(fail message)
    message(NOTICE "InstallTest: ${message}")
    math(EXPR failures "${failures} + 1")
endmacro()

# Runs a command in the elsewhere folder with the player's environment; sets <prefix>_rc/_out/_err.
macro(run_installed outPrefix)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=SWAPLINE_CONTENT_DIR --unset=SWAPLINE_FONT_DIR
                --unset=SWAPLINE_SETTINGS "HOME=${home}" "XDG_DATA_HOME=${home}/.local/share"
                "XDG_CONFIG_HOME=${home}/.config" "PATH=${prefix}/bin:${giftcodePrefix}/bin:/usr/bin:/bin" ${ARGN}
        WORKING_DIRECTORY "${elsewhere}"
        RESULT_VARIABLE ${outPrefix}_rc OUTPUT_VARIABLE ${outPrefix}_out ERROR_VARIABLE ${outPrefix}_err
        TIMEOUT 60)
endmacro()

# A plain install is the game's component; the tool is installed on its own.
foreach(install "${prefix}|" "${giftcodePrefix}|giftcode")
    string(REPLACE "|" ";" install "${install}")
    list(GET install 0 where)
    list(GET install 1 component)
    set(componentArgs)
    if(component)
        set(componentArgs --component ${component})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${where}" ${componentArgs}
        RESULT_VARIABLE installRc OUTPUT_VARIABLE installOut ERROR_VARIABLE installErr)
    if(NOT installRc EQUAL 0)
        message(FATAL_ERROR "InstallTest: cmake --install ${componentArgs} failed (${installRc}):\n${installOut}${installErr}")
    endif()
endforeach()

set(expectedGame
    bin/swapline
    libexec/swapline/swapline-window
    share/applications/org.swapline.swapline.desktop
    share/icons/hicolor/scalable/apps/org.swapline.swapline.svg
    share/metainfo/org.swapline.swapline.metainfo.xml
    share/man/man6/swapline.6.gz
    share/doc/swapline/copyright
    share/doc/swapline/changelog.gz
    share/doc/swapline/swapline.example.toml)
set(expectedGiftcode
    bin/swapline-giftcode
    share/man/man1/swapline-giftcode.1.gz
    share/doc/swapline-giftcode/copyright
    share/doc/swapline-giftcode/changelog.gz)
# The game carries its content and font: nothing else of the source or build tree goes along.
foreach(install "${prefix}|expectedGame" "${giftcodePrefix}|expectedGiftcode")
    string(REPLACE "|" ";" install "${install}")
    list(GET install 0 where)
    list(GET install 1 expectedVar)
    foreach(file IN LISTS ${expectedVar})
        if(NOT EXISTS "${where}/${file}")
            fail("${file} is not installed in ${where}")
        endif()
    endforeach()
    file(GLOB_RECURSE installed RELATIVE "${where}" "${where}/*")
    foreach(file IN LISTS installed)
        if(NOT file IN_LIST ${expectedVar})
            fail("${file} is installed in ${where} but not expected")
        endif()
    endforeach()
endforeach()
foreach(docDir swapline swapline-giftcode)
    set(installedCopyright "${prefix}/share/doc/${docDir}/copyright")
    if(docDir STREQUAL "swapline-giftcode")
        set(installedCopyright "${giftcodePrefix}/share/doc/${docDir}/copyright")
    endif()
    if(DEFINED SOURCE_DIR AND EXISTS "${installedCopyright}")
        file(READ "${installedCopyright}" shipped)
        file(READ "${SOURCE_DIR}/copyright" source)
        if(NOT shipped STREQUAL source)
            fail("share/doc/${docDir}/copyright is not the source's copyright file")
        endif()
    endif()
endforeach()

# Both programs name themselves and the changelog's version.
if(DEFINED VERSION)
    foreach(program swapline swapline-giftcode)
        run_installed(version ${program} --version)
        if(NOT version_rc EQUAL 0 OR NOT version_out STREQUAL "${program} ${VERSION}\n")
            fail("${program} --version (${version_rc}): '${version_out}${version_err}', not '${program} ${VERSION}'")
        endif()
    endforeach()
endif()

# The game must play the content built into it, not look for the source tree. The bot's run is
# played three times: as installed, with the override naming the source's content folder (the same
# run), and with the override naming an empty folder (no groups laid, so a different run).
run_installed(bot swapline --headless --bot --runs 1 --max-seconds 5)
if(NOT bot_rc EQUAL 0 OR NOT bot_out MATCHES "\"run\":0")
    fail("swapline --headless --bot exited with ${bot_rc}:\n${bot_out}${bot_err}")
endif()
if(DEFINED SOURCE_DIR)
    run_installed(withSource env "SWAPLINE_CONTENT_DIR=${SOURCE_DIR}/content"
                  swapline --headless --bot --runs 1 --max-seconds 5)
    run_installed(withNone env "SWAPLINE_CONTENT_DIR=${elsewhere}"
                  swapline --headless --bot --runs 1 --max-seconds 5)
    if(NOT withSource_out STREQUAL bot_out)
        fail("the built-in content plays otherwise than content/:\n${bot_out}${withSource_out}")
    endif()
    if(withNone_out STREQUAL bot_out)
        fail("the installed game plays as it does without content:\n${bot_out}")
    endif()
endif()

# A start with a window goes on in the window's program: only it reads a screenshot's script.
run_installed(window swapline --screenshot shot.png --script missing.qa)
if(NOT window_rc EQUAL 2 OR NOT window_err MATCHES "cannot read the script missing.qa")
    fail("swapline --screenshot did not reach the installed window program (${window_rc}):\n${window_err}")
endif()

run_installed(help swapline-giftcode --help)
if(NOT help_rc EQUAL 0 OR NOT help_out MATCHES "Usage: swapline-giftcode")
    fail("swapline-giftcode --help (${help_rc}):\n${help_out}${help_err}")
endif()

# The man pages: help2man's page of each program, with the sections that --help does not give; the
# tool's page has each command's options.
find_program(GZIP gzip REQUIRED)
foreach(page "${prefix}/share/man/man6/swapline.6.gz|SWAPLINE|FILES,ENVIRONMENT,CONTROLS,prefs\\.sqlite,SWAPLINE_CONTENT_DIR,SWAPLINE_FONT_DIR,XDG_DATA_HOME,XDG_CONFIG_HOME,settings\\.toml,\\\\-\\\\-headless"
             "${giftcodePrefix}/share/man/man1/swapline-giftcode.1.gz|SWAPLINE\\-GIFTCODE|FILES,ENVIRONMENT,COMMANDS,giftcode\\\\-ledger\\.sqlite,\\.SS issue,\\\\-\\\\-grant,\\\\-\\\\-first,\\.SS check,CODE TEXT,\\.SS new\\\\-key")
    string(REPLACE "|" ";" page "${page}")
    list(GET page 0 pageFile)
    list(GET page 1 title)
    list(GET page 2 wanted)
    string(REPLACE "," ";" wanted "${wanted}")
    execute_process(COMMAND ${GZIP} -dc "${pageFile}" RESULT_VARIABLE rc OUTPUT_VARIABLE text)
    if(NOT rc EQUAL 0)
        fail("${pageFile} is not a gzipped man page")
        continue()
    endif()
    if(NOT text MATCHES "\\.TH \"?${title}\"? ")
        fail("${pageFile} is not the man page of ${title}:\n${text}")
    endif()
    foreach(part IN LISTS wanted)
        if(NOT text MATCHES "${part}")
            fail("${pageFile} lacks ${part}")
        endif()
    endforeach()
endforeach()

# The metadata names the desktop entry and icon after its id, and its newest release is the version,
# each changelog item whole.
file(READ "${prefix}/share/metainfo/org.swapline.swapline.metainfo.xml" metainfo)
foreach(part "<launchable type=\"desktop-id\">org.swapline.swapline.desktop</launchable>"
             "<icon type=\"stock\">org.swapline.swapline</icon>" "<url type=\"homepage\">https://"
             "<content_attribute id=\"money-advertising\">")
    string(FIND "${metainfo}" "${part}" at)
    if(at LESS 0)
        fail("the metadata lacks ${part}")
    endif()
endforeach()
if(DEFINED VERSION AND NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${VERSION}\" date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\">")
    fail("the metadata's newest release is not ${VERSION}")
endif()
if(metainfo MATCHES "<li> ")
    fail("a changelog item of the metadata is broken into pieces")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${prefix}/share/applications/org.swapline.swapline.desktop"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    fail("desktop-file-validate:\n${out}${err}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color
                        "${prefix}/share/metainfo/org.swapline.swapline.metainfo.xml"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    fail("appstreamcli validate:\n${out}${err}")
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "InstallTest: ${failures} problem(s) with the installed game")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
