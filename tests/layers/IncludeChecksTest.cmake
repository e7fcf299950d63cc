# The include check of the libraries (tools/check-includes.cmake), run on small trees written here:
# each case lays out a few files, checks one library's folder and states what must come out.
#
#   cmake -DCHECKER=<tools/check-includes.cmake> -DWORK_DIR=<scratch folder> -P IncludeChecksTest.cmake

cmake_minimum_required(VERSION 3.25)

foreach(required CHECKER WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "IncludeChecksTest: ${required} is not given")
    endif()
endforeach()

set(guarded "platform,platform/sdl,save,content,ads,run,versus,menu,scenes,app,tests,bench")
set(failedCases "")

# Starts a case in a fresh tree of its own.
macro(begin_case name)
    set(caseName "${name}")
    set(caseDir "${WORK_DIR}/${name}")
    file(REMOVE_RECURSE "${caseDir}")
    file(MAKE_DIRECTORY "${caseDir}")
endmacro()

function(add_file path content)
    file(WRITE "${caseDir}/${path}" "${content}")
endfunction()

# check(LIBRARY name FOLDER folder [ALLOWED folders...] [EXCLUDE folders...] [GUARDED folders...]
#       PASSES | FAILS [SAYS texts...] [NEVER_SAYS texts...])
# Runs the checker on the case's tree (GUARDED replaces the repository's folders); SAYS are texts
# its output must hold, NEVER_SAYS texts it must not. A pass must leave the stamp, a failure not.
function(check)
    cmake_parse_arguments(PARSE_ARGV 0 arg "PASSES;FAILS" "LIBRARY;FOLDER" "ALLOWED;EXCLUDE;GUARDED;SAYS;NEVER_SAYS")
    list(JOIN arg_ALLOWED "," allowed)
    if(arg_GUARDED)
        list(JOIN arg_GUARDED "," guarded)
    endif()
    list(JOIN arg_EXCLUDE "," excluded)
    set(stamp "${caseDir}.checked")
    file(REMOVE "${stamp}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=${arg_LIBRARY} -DSOURCE_ROOT=${caseDir} -DFOLDER=${arg_FOLDER}
                "-DALLOWED=${allowed}" "-DEXCLUDE=${excluded}" "-DGUARDED=${guarded}" -DSTAMP=${stamp}
                -P ${CHECKER}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    set(problems "")
    if(arg_PASSES AND NOT result EQUAL 0)
        list(APPEND problems "expected to pass, exited with ${result}")
    endif()
    if(arg_FAILS AND result EQUAL 0)
        list(APPEND problems "expected to fail, passed")
    endif()
    if(arg_PASSES AND NOT EXISTS "${stamp}")
        list(APPEND problems "passed without writing the stamp")
    endif()
    if(arg_FAILS AND EXISTS "${stamp}")
        list(APPEND problems "failed but wrote the stamp")
    endif()
    foreach(text IN LISTS arg_SAYS)
        string(FIND "${out}" "${text}" at)
        if(at EQUAL -1)
            list(APPEND problems "does not say: ${text}")
        endif()
    endforeach()
    foreach(text IN LISTS arg_NEVER_SAYS)
        string(FIND "${out}" "${text}" at)
        if(NOT at EQUAL -1)
            list(APPEND problems "says: ${text}")
        endif()
    endforeach()
    if(problems)
        string(REPLACE ";" "\n    " problemText "${problems}")
        message(NOTICE "FAILED ${caseName}\n    ${problemText}\n  checker output:\n${out}")
        set(failedCases "${failedCases} ${caseName}" PARENT_SCOPE)
    else()
        message(NOTICE "ok     ${caseName}")
    endif()
endfunction()

# Every allowed way in: own folder by path and beside the file, a linked layer in both forms, the
# standard library and third-party headers, and a commented-out include that is no include at all.
begin_case(allowed_includes_pass)
add_file(ads/Manager.h [[#pragma once
#include <string>
#include "ads/Steps.h"
#include "Steps.h"
#include "platform/Component.h"
#include <save/Keys.h>
// #include "run/SceneManager.h" once lived here
]])
add_file(ads/Steps.h [[#pragma once
#include <toml++/toml.h>
]])
add_file(ads/Manager.cpp [[#include "ads/Manager.h"
const char* note = "#include \"menu/ChanceCircle.h\"";
]])
check(LIBRARY swapline_ads FOLDER ads ALLOWED platform save PASSES NEVER_SAYS "error")

# Both forms of a wrong-way include, reported each with its own line; the brackets and semicolons
# of the lines before must not shift the count. The included file need not exist to be refused.
begin_case(wrong_way_includes_fail)
add_file(ads/Manager.cpp [[#include "ads/Manager.h"
int sizes[2] = {1, 2}; int flags[] = {0};
#include "run/SceneManager.h"
auto path = "a\\b;[c";
#include <menu/ChanceCircle.h>
]])
add_file(ads/Manager.h [[#pragma once
]])
check(LIBRARY swapline_ads FOLDER ads ALLOWED platform save FAILS
    SAYS "ads/Manager.cpp:3: error: swapline_ads may not include \"run/SceneManager.h\": run/ is not among the folders it links (it may include ads/ platform/ save/)"
         "ads/Manager.cpp:5: error: swapline_ads may not include <menu/ChanceCircle.h>: menu/"
         "swapline_ads: 2 wrong-way include(s) in ads/"
    NEVER_SAYS "Manager.h:")

# A quoted include is judged by where it leads: up out of the folder into another layer is refused,
# a file beside it in a subfolder is not; spaces inside the directive change nothing.
begin_case(relative_and_spaced_includes)
add_file(run/SceneManager.h [[#pragma once
]])
add_file(ads/sub/Near.h [[#pragma once
]])
add_file(ads/sub/Deep.h [[#pragma once
  #  include   "Near.h"
#include "../../run/SceneManager.h"
	#include	"scenes/Scenes.h"
#include "../Manager.h"
]])
check(LIBRARY swapline_ads FOLDER ads ALLOWED platform save FAILS
    SAYS "ads/sub/Deep.h:3: error: swapline_ads may not include \"../../run/SceneManager.h\": run/"
         "ads/sub/Deep.h:4: error: swapline_ads may not include \"scenes/Scenes.h\": scenes/"
         "swapline_ads: 2 wrong-way include(s)"
    NEVER_SAYS "Deep.h:2:" "Deep.h:5:")

# A folder inside another is a layer of its own: the engine may not reach into the desktop backend,
# even though both start with platform/, whichever of the two is named first.
begin_case(nested_folder_is_its_own_layer)
add_file(platform/Object.cpp [[#include "platform/Object.h"
#include "platform/sdl/Window.h"
]])
foreach(order IN ITEMS "platform;platform/sdl;run" "platform/sdl;platform;run")
    check(LIBRARY swapline_platform FOLDER platform EXCLUDE platform/sdl GUARDED ${order} FAILS
        SAYS "platform/Object.cpp:2: error: swapline_platform may not include \"platform/sdl/Window.h\": platform/sdl/ is not among the folders it links (it may include platform/)"
        NEVER_SAYS "Object.cpp:1:")
endforeach()

# The excluded subfolder belongs to another library: its includes are that library's check.
begin_case(excluded_subfolder_is_not_checked)
add_file(platform/Object.cpp [[#include "platform/Object.h"
]])
add_file(platform/sdl/Window.cpp [[#include "platform/sdl/Window.h"
#include "run/SceneManager.h"
]])
check(LIBRARY swapline_platform FOLDER platform EXCLUDE platform/sdl PASSES NEVER_SAYS "error")
check(LIBRARY swapline_sdl FOLDER platform/sdl ALLOWED platform FAILS
    SAYS "platform/sdl/Window.cpp:2: error: swapline_sdl may not include \"run/SceneManager.h\": run/"
    NEVER_SAYS "Window.cpp:1:")

# A library without a folder yet (nothing to check) passes.
begin_case(missing_folder_passes)
check(LIBRARY swapline_versus FOLDER versus ALLOWED run ads save platform PASSES)

if(failedCases)
    message(FATAL_ERROR "include check cases failed:${failedCases}")
endif()
