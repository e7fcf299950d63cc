# Installs the build into a fresh prefix and uses it as a player's machine would: the programs run
# from a folder outside the source and build trees, with a home of their own and no override
# variables, and the desktop entry and metadata pass their validators.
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
                "XDG_CONFIG_HOME=${home}/.config" "PATH=${prefix}/bin:/usr/bin:/bin" ${ARGN}
        WORKING_DIRECTORY "${elsewhere}"
        RESULT_VARIABLE ${outPrefix}_rc OUTPUT_VARIABLE ${outPrefix}_out ERROR_VARIABLE ${outPrefix}_err
        TIMEOUT 60)
endmacro()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE installRc OUTPUT_VARIABLE installOut ERROR_VARIABLE installErr)
if(NOT installRc EQUAL 0)
    message(FATAL_ERROR "InstallTest: cmake --install failed (${installRc}):\n${installOut}${installErr}")
endif()

set(expected
    bin/swapline
    bin/swapline-giftcode
    libexec/swapline/swapline-window
    share/applications/swapline.desktop
    share/icons/hicolor/scalable/apps/swapline.svg
    share/metainfo/org.swapline.swapline.metainfo.xml
    share/man/man6/swapline.6
    share/man/man1/swapline-giftcode.1
    share/doc/swapline/swapline.example.toml)
foreach(file IN LISTS expected)
    if(NOT EXISTS "${prefix}/${file}")
        fail("${file} is not installed")
    endif()
endforeach()
# The game carries its content and font: nothing else of the source or build tree goes along.
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
foreach(file IN LISTS installed)
    if(NOT file IN_LIST expected)
        fail("${file} is installed but not expected")
    endif()
endforeach()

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

foreach(page man6/swapline.6 man1/swapline-giftcode.1)
    set(pageFile "${prefix}/share/man/${page}")
    if(EXISTS "${pageFile}")
        file(READ "${pageFile}" text)
        get_filename_component(program "${page}" NAME_WE)
        string(TOUPPER "${program}" title)
        if(NOT text MATCHES "\\.TH ${title} " OR NOT text MATCHES "help")
            fail("${page} is not the man page of ${program}")
        endif()
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${prefix}/share/applications/swapline.desktop"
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
