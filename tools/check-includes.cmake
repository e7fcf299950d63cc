# Refuses a wrong-way include: every file of a library's folder may include only its own folder and
# the folders of the libraries it links. Run by the build before the library compiles:
#
#   cmake -DLIBRARY=swapline_ads -DSOURCE_ROOT=<repository> -DFOLDER=ads -DALLOWED=platform,save
#         -DGUARDED=platform,save,ads,run,... [-DEXCLUDE=platform/sdl] [-DSTAMP=<file>]
#         -P tools/check-includes.cmake
#
# Lists are comma-separated (a semicolon would split the build tool's command line).
#   FOLDER    the library's own folder, relative to SOURCE_ROOT; its files are checked
#   EXCLUDE   subfolders of FOLDER that belong to another library and are not checked here
#   ALLOWED   the folders the library may include besides its own
#   GUARDED   every folder of the repository that a library might wrongly include; the longest one
#             that holds an included file decides (platform/sdl/ is not platform/). An include that
#             is in none of them (the standard library, SDL, toml++) is not ours to judge.
#   STAMP     written once every file passed, for the build to know the check is current
#
# Both forms count, "x/y.h" and <x/y.h>; a quoted include is looked for beside the including file
# first, as the compiler does, so "../run/X.h" and "X.h" are judged by where they really lead.
# Every wrong include is reported as FILE:LINE before the check fails.

cmake_minimum_required(VERSION 3.25)

foreach(required LIBRARY SOURCE_ROOT FOLDER GUARDED)
    if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
        message(FATAL_ERROR "check-includes: ${required} is not given")
    endif()
endforeach()

string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" guarded "${GUARDED}")
string(REPLACE "," ";" excluded "${EXCLUDE}")
list(INSERT allowed 0 "${FOLDER}")
cmake_path(ABSOLUTE_PATH SOURCE_ROOT NORMALIZE OUTPUT_VARIABLE root)
string(REGEX REPLACE "/$" "" root "${root}")

# The guarded folder that holds a repository-relative path (the longest), or "" for none.
function(owning_folder path outVar)
    set(best "")
    set(bestLength 0)
    foreach(folder IN LISTS guarded)
        string(LENGTH "${folder}" length)
        string(FIND "${path}" "${folder}/" at)
        if(at EQUAL 0 AND length GREATER bestLength)
            set(best "${folder}")
            set(bestLength ${length})
        endif()
    endforeach()
    set(${outVar} "${best}" PARENT_SCOPE)
endfunction()

# Where an include leads, relative to the repository, or "" when it leads outside it.
function(resolve_include file quote included outVar)
    set(candidate "${root}/${included}")
    if(quote STREQUAL "\"")
        get_filename_component(fileDir "${file}" DIRECTORY)
        if(EXISTS "${fileDir}/${included}")
            set(candidate "${fileDir}/${included}")
        endif()
    endif()
    cmake_path(NORMAL_PATH candidate)
    cmake_path(IS_PREFIX root "${candidate}" NORMALIZE inside)
    if(NOT inside)
        set(${outVar} "" PARENT_SCOPE)
        return()
    endif()
    file(RELATIVE_PATH relative "${root}" "${candidate}")
    set(${outVar} "${relative}" PARENT_SCOPE)
endfunction()

set(patterns)
foreach(extension h hpp cpp cc inl ipp)
    list(APPEND patterns "${root}/${FOLDER}/*.${extension}")
endforeach()
file(GLOB_RECURSE files ${patterns})
list(SORT files)
foreach(folder IN LISTS excluded)
    list(FILTER files EXCLUDE REGEX "^${root}/${folder}/")
endforeach()

set(allowedText "")
foreach(folder IN LISTS allowed)
    string(APPEND allowedText " ${folder}/")
endforeach()

set(wrongCount 0)
foreach(file IN LISTS files)
    file(RELATIVE_PATH shownFile "${root}" "${file}")
    file(READ "${file}" content)
    # One list element per line, empty lines included, so that the line numbers hold; the
    # characters that mean something to CMake lists are only neutralised.
    string(REPLACE "\\" "/" content "${content}")
    string(REPLACE ";" "," content "${content}")
    string(REPLACE "[" "(" content "${content}")
    string(REPLACE "]" ")" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(lineNumber 0)
    foreach(line IN LISTS lines)
        math(EXPR lineNumber "${lineNumber} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
            continue()
        endif()
        set(quote "${CMAKE_MATCH_1}")
        set(included "${CMAKE_MATCH_2}")
        resolve_include("${file}" "${quote}" "${included}" target)
        if(target STREQUAL "")
            continue()
        endif()
        owning_folder("${target}" owner)
        if(owner STREQUAL "" OR owner IN_LIST allowed)
            continue()
        endif()
        if(quote STREQUAL "<")
            set(shownInclude "<${included}>")
        else()
            set(shownInclude "\"${included}\"")
        endif()
        message(NOTICE "${shownFile}:${lineNumber}: error: ${LIBRARY} may not include ${shownInclude}: "
                       "${owner}/ is not among the folders it links (it may include${allowedText})")
        math(EXPR wrongCount "${wrongCount} + 1")
    endforeach()
endforeach()

if(wrongCount GREATER 0)
    message(FATAL_ERROR "${LIBRARY}: ${wrongCount} wrong-way include(s) in ${FOLDER}/. Move the code to "
                        "the layer it belongs to, or link the library in CMakeLists.txt if the layers allow it.")
endif()
if(DEFINED STAMP AND NOT STAMP STREQUAL "")
    get_filename_component(stampDir "${STAMP}" DIRECTORY)
    file(MAKE_DIRECTORY "${stampDir}")
    file(TOUCH "${STAMP}")
endif()
