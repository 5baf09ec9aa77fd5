# SPDX-License-Identifier: MIT
# `cmake --install` and the Debian package. The assets go where a distribution puts a game's
# data, share/games/tavenor, under any prefix: never share/tavenor, which is the save's folder
# under ~/.local. A distribution moves the binary with CMAKE_INSTALL_BINDIR (Debian: games).
set(TAVENOR_INSTALL_ASSETDIR ${CMAKE_INSTALL_DATADIR}/games/tavenor)
install(TARGETS tavenor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${TAVENOR_INSTALL_ASSETDIR})
install(FILES ${TAVENOR_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The binary finds the assets from its own folder, so the path between the two is built in.
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR} OR IS_ABSOLUTE ${TAVENOR_INSTALL_ASSETDIR})
    message(FATAL_ERROR "CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR must be relative to "
                        "the prefix: the game finds its assets from its binary's folder")
endif()
file(RELATIVE_PATH assets_from_binary /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${TAVENOR_INSTALL_ASSETDIR})
target_compile_definitions(tavenor_host_core PRIVATE
    TAVENOR_ASSETS_FROM_BINARY="${assets_from_binary}")

# A build without a window (a cross build for a TV box's tests) gets no menu entry.
if(TARGET tavenor_desktop)
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    set(share ${CMAKE_INSTALL_DATADIR})
    install(FILES ${packaging}/org.tavenor.Tavenor.desktop DESTINATION ${share}/applications)
    install(FILES ${packaging}/org.tavenor.Tavenor.metainfo.xml DESTINATION ${share}/metainfo)
    install(FILES ${packaging}/icons/org.tavenor.Tavenor.png
        DESTINATION ${share}/icons/hicolor/256x256/apps)
    install(FILES ${packaging}/icons/org.tavenor.Tavenor.svg
        DESTINATION ${share}/icons/hicolor/scalable/apps)
endif()
