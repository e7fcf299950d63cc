# `make package`: two Debian packages from the install components (cmake/Install.cmake), built with
# CPack in the package build's folder (the Makefile configures it: /usr, the game in /usr/games,
# Debian's hardening flags, SOURCE_DATE_EPOCH and the build's paths mapped away, so that two builds
# give the same bytes):
#
#   swapline            the game (section games)
#   swapline-giftcode   the publisher's gift-code tool (section utils), without the game
#
# The dependencies are the shared libraries the programs link, as dpkg-shlibdeps finds them (the
# runtime packages, never the -dev ones the build needs), and the libraries the window program loads
# at run time, which dpkg-shlibdeps cannot see: SWAPLINE_RUNTIME_LIBRARIES names them, and the
# packages that hold them on the build machine become dependencies of the game's package.

# Loaded with dlopen: OpenGL and EGL by SDL and libepoxy when the window or a screenshot opens its
# drawing context, SDL's mixer when the sound device opens (platform/sdl/MixerLibrary.h).
set(SWAPLINE_RUNTIME_LIBRARIES libGL.so.1 libEGL.so.1 libSDL2_mixer-2.0.so.0
    CACHE STRING "Libraries the window program loads at run time (sonames)")

# The package that holds a library here (dpkg -S on the file the loader would find), or a fatal error.
function(swapline_package_of_library outVar soname)
    find_library(libraryFile_${soname} NAMES ${soname} NO_CACHE
        PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
    set(file "${libraryFile_${soname}}")
    if(NOT file)
        message(FATAL_ERROR "${soname} is not installed: the window program loads it at run time")
    endif()
    # dpkg knows the file by the folder it was unpacked into, which may be a link (/lib -> /usr/lib).
    set(candidates "${file}")
    if(file MATCHES "^/usr(/lib/.*)$")
        list(APPEND candidates "${CMAKE_MATCH_1}")
    endif()
    foreach(candidate IN LISTS candidates)
        execute_process(COMMAND dpkg-query -S "${candidate}" RESULT_VARIABLE rc OUTPUT_VARIABLE owner ERROR_QUIET)
        if(rc EQUAL 0 AND owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?: ")
            set(${outVar} "${CMAKE_MATCH_1}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No Debian package holds ${file} (${soname}): the game's package could not depend on it")
endfunction()

find_program(DPKG_QUERY dpkg-query)
set(swaplineRuntimePackages)
if(DPKG_QUERY AND TARGET swapline-window)
    foreach(soname IN LISTS SWAPLINE_RUNTIME_LIBRARIES)
        swapline_package_of_library(package ${soname})
        list(APPEND swaplineRuntimePackages ${package})
    endforeach()
    list(REMOVE_DUPLICATES swaplineRuntimePackages)
endif()
list(JOIN swaplineRuntimePackages ", " swaplineRuntimeDepends)
# The list the package check compares with the package (tests/install/PackageCheck.cmake).
file(WRITE "${CMAKE_BINARY_DIR}/package/runtime-packages.txt" "${SWAPLINE_RUNTIME_LIBRARIES}\n${swaplineRuntimePackages}\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME swapline)
set(CPACK_PACKAGE_VERSION ${SWAPLINE_VERSION})
set(CPACK_PACKAGE_VENDOR "Swapline developers")
set(CPACK_PACKAGE_CONTACT "Swapline developers <dev@swapline.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game giftcode)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SWAPLINE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The staged files are stripped as Debian strips them (cmake/StripForPackage.cmake), not by CPack.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/StripForPackage.cmake")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME swapline)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "${swaplineRuntimeDepends}")
# Opening a link (the store page, the notices) runs xdg-open; the game plays on without it.
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_GAME_DESCRIPTION "casual runner game: swap two runners between the lanes
Two runners, one red and one blue, race side by side down an endless
two-lane track, and a tap swaps them. Each runner takes the cubes of its own
colour and turns to the colour of any line it crosses; a cube of the wrong
colour costs a heart unless a shield is held.
.
Score milestones turn the pair into special runners for a while, coins buy
upgrades in the shop, and a versus run races the player's pair against a
computer-driven pair on three hardship levels. The game plays with the mouse,
the keyboard or a touch screen, in a portrait window.")

set(CPACK_DEBIAN_GIFTCODE_PACKAGE_NAME swapline-giftcode)
set(CPACK_DEBIAN_GIFTCODE_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_GIFTCODE_DESCRIPTION "gift-code tool for the Swapline game's publisher
Issues and checks the ten-digit gift codes that the Swapline game accepts,
with the key of the game's settings file, and keeps a ledger of the codes it
issued so that none is handed out twice.
.
The game itself is in the package swapline; players do not need this tool.")
include(CPack)
