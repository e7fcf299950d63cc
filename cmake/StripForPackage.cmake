# Run by CPack on each package's staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS): strips
# the programs as Debian does, without their debugging information, symbol tables and the .comment
# and .note sections (the compiler's version; the build id stays, in .note.gnu.build-id). CPack
# itself dates the package's files by SOURCE_DATE_EPOCH.

find_program(STRIP_PROGRAM NAMES strip REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(
            COMMAND "${STRIP_PROGRAM}" --remove-section=.comment --remove-section=.note --strip-unneeded "${file}"
            RESULT_VARIABLE rc ERROR_VARIABLE error)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "strip ${file} failed: ${error}")
        endif()
    endif()
endforeach()
