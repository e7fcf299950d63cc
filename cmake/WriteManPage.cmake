# Writes one program's man page at build time: help2man on the program's --help and --version, with
# the hand-written sections of data/<program>.h2m, and for a program of subcommands a section with
# each subcommand's own --help; then the page gzipped as a distribution installs it (gzip -n: no name
# or time in the header, so that the same page gives the same bytes).
#
# cmake -DHELP2MAN=... -DGZIP=... -DPROGRAM_DIR=<folder of the built program> -DPROGRAM=<name>
#       -DSECTION=<n> -DSUMMARY=<text> -DINCLUDE=<data/program.h2m> [-DSUBCOMMANDS=a,b,c]
#       -DOUTPUT=<page.n.gz> -P cmake/WriteManPage.cmake
#
# The program runs by its bare name from PATH, so the page shows "swapline", not the build's folder.
# help2man dates the page by SOURCE_DATE_EPOCH when it is set (make package sets it).

foreach(required HELP2MAN GZIP PROGRAM_DIR PROGRAM SECTION SUMMARY INCLUDE OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "WriteManPage: ${required} is not given")
    endif()
endforeach()
set(ENV{PATH} "${PROGRAM_DIR}:$ENV{PATH}")
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
get_filename_component(outputDir "${OUTPUT}" DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
set(includes --include "${INCLUDE}")

# A line of --help as roff, shown as it is: backslashes and hyphens escaped, and a line starting with
# a dot or an apostrophe (a request to roff) kept as text.
function(roff_text outVar text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${outVar} "${text}" PARENT_SCOPE)
endfunction()

if(DEFINED SUBCOMMANDS AND NOT SUBCOMMANDS STREQUAL "")
    string(REPLACE "," ";" SUBCOMMANDS "${SUBCOMMANDS}")
    set(commands "[COMMANDS]\nEach command takes the options given here after its name, and \\fB\\-\\-help\\fR.\n")
    foreach(subcommand IN LISTS SUBCOMMANDS)
        execute_process(COMMAND "${PROGRAM}" "${subcommand}" --help
            RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE helpError)
        if(NOT rc EQUAL 0 OR help STREQUAL "")
            message(FATAL_ERROR "WriteManPage: ${PROGRAM} ${subcommand} --help failed (${rc}): ${helpError}")
        endif()
        string(STRIP "${help}" help)
        roff_text(help "${help}")
        roff_text(title "${subcommand}")
        string(APPEND commands ".SS ${title}\n.nf\n${help}\n.fi\n")
    endforeach()
    set(commandsFile "${outputDir}/${PROGRAM}.commands.h2m")
    file(WRITE "${commandsFile}" "${commands}")
    list(APPEND includes --include "${commandsFile}")
endif()

file(MAKE_DIRECTORY "${outputDir}")
execute_process(
    COMMAND "${HELP2MAN}" --no-info --no-discard-stderr "--section=${SECTION}" "--name=${SUMMARY}"
            ${includes} "--output=${page}" "${PROGRAM}"
    RESULT_VARIABLE rc ERROR_VARIABLE error)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "WriteManPage: help2man ${PROGRAM} failed (${rc}): ${error}")
endif()
execute_process(COMMAND "${GZIP}" -9 -n -f "${page}" RESULT_VARIABLE rc ERROR_VARIABLE error)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "WriteManPage: gzip ${page} failed (${rc}): ${error}")
endif()
