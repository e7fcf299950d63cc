# What `make install` (cmake --install) and `make package` install, in two components: "game" (the
# game's command, its window program, desktop entry, icon, metadata, man page and documents) and
# "giftcode" (the publisher's gift-code tool and its man page). make package turns each into a
# Debian package of its own (cmake/Packaging.cmake).

set(swaplineDataDir "${CMAKE_SOURCE_DIR}/data")
set(SWAPLINE_APP_ID org.swapline.swapline)
set(SWAPLINE_HOMEPAGE "https://swapline.org/")

install(TARGETS swapline RUNTIME DESTINATION ${SWAPLINE_GAME_BINDIR} COMPONENT game)
if(TARGET swapline-window)
    install(TARGETS swapline-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/swapline COMPONENT game)
endif()
if(TARGET swapline-giftcode)
    install(TARGETS swapline-giftcode RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT giftcode
            EXCLUDE_FROM_ALL)
endif()

# The desktop entry and the icon are named after the AppStream component id, as software centres
# look for them.
install(FILES "${swaplineDataDir}/${SWAPLINE_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES "${swaplineDataDir}/${SWAPLINE_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
# The releases come from the changelog (cmake/Version.cmake).
configure_file("${swaplineDataDir}/${SWAPLINE_APP_ID}.metainfo.xml.in"
    "${CMAKE_BINARY_DIR}/data/${SWAPLINE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/data/${SWAPLINE_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)

# Every package's documents: the terms and notices (copyright, as Debian has it) and the changelog,
# gzipped without a name or time in its header.
find_program(GZIP gzip REQUIRED)
set(changelogGz "${CMAKE_BINARY_DIR}/data/changelog.gz")
add_custom_command(OUTPUT "${changelogGz}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/data"
    COMMAND ${GZIP} -9 -n -c "${CMAKE_SOURCE_DIR}/changelog" > "${changelogGz}"
    DEPENDS "${CMAKE_SOURCE_DIR}/changelog"
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(swapline_changelog ALL DEPENDS "${changelogGz}")
foreach(docEntry "swapline|game" "swapline-giftcode|giftcode")
    string(REPLACE "|" ";" docEntry "${docEntry}")
    list(GET docEntry 0 package)
    list(GET docEntry 1 component)
    set(extra)
    if(component STREQUAL "giftcode")
        set(extra EXCLUDE_FROM_ALL)
    endif()
    install(FILES "${CMAKE_SOURCE_DIR}/copyright" "${changelogGz}"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} ${extra})
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/settings/swapline.example.toml" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/swapline
        COMPONENT game)

# The man pages: each program's --help and --version through help2man, with the sections of
# data/<program>.h2m (FILES, ENVIRONMENT, the controls), gzipped (cmake/WriteManPage.cmake).
find_program(HELP2MAN help2man REQUIRED)
set(swaplineGameManPages)
set(swaplineGiftcodeManPages)
foreach(manEntry "swapline|6|a casual runner game|game|"
                 "swapline-giftcode|1|issue and check the game's gift codes|giftcode|issue,remaining,check,new-key")
    string(REPLACE "|" ";" manEntry "${manEntry}")
    list(GET manEntry 0 program)
    list(GET manEntry 1 section)
    list(GET manEntry 2 summary)
    list(GET manEntry 3 component)
    list(GET manEntry 4 subcommands)
    if(NOT TARGET ${program})
        continue()
    endif()
    set(page "${CMAKE_BINARY_DIR}/man/${program}.${section}.gz")
    set(writer "${CMAKE_SOURCE_DIR}/cmake/WriteManPage.cmake")
    add_custom_command(OUTPUT "${page}"
        COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DGZIP=${GZIP} "-DPROGRAM_DIR=$<TARGET_FILE_DIR:${program}>"
                -DPROGRAM=${program} -DSECTION=${section} "-DSUMMARY=${summary}"
                "-DINCLUDE=${swaplineDataDir}/${program}.h2m" "-DSUBCOMMANDS=${subcommands}" "-DOUTPUT=${page}"
                -P "${writer}"
        DEPENDS ${program} "${swaplineDataDir}/${program}.h2m" "${writer}"
        COMMENT "Writing the man page of ${program}"
        VERBATIM)
    set(extra)
    if(component STREQUAL "giftcode")
        set(extra EXCLUDE_FROM_ALL)
        list(APPEND swaplineGiftcodeManPages "${page}")
    else()
        list(APPEND swaplineGameManPages "${page}")
    endif()
    install(FILES "${page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component} ${extra})
endforeach()

# What each component needs built: `make run` and `make install` build the game alone, `make
# package` both; ALL (make build, make test) has everything.
add_custom_target(swapline_game_man_pages ALL DEPENDS ${swaplineGameManPages})
add_custom_target(game DEPENDS swapline swapline_game_man_pages swapline_changelog)
if(TARGET swapline-window)
    add_dependencies(game swapline-window)
endif()
if(TARGET swapline-giftcode)
    add_custom_target(swapline_giftcode_man_pages ALL DEPENDS ${swaplineGiftcodeManPages})
    add_custom_target(giftcode DEPENDS swapline-giftcode swapline_giftcode_man_pages swapline_changelog)
endif()
