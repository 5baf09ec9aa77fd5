# `cmake --install` and the Debian package. The layout is fixed: the game finds its assets
# at ../share/tavenor from its own binary, so bin/ and share/ are not configurable here.
install(TARGETS tavenor RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/tavenor)
install(FILES ${TAVENOR_MAN_PAGE} DESTINATION share/man/man6)
# A build without a window (a cross build for a TV box's tests) gets no menu entry.
if(TARGET tavenor_desktop)
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    install(FILES ${packaging}/org.tavenor.Tavenor.desktop DESTINATION share/applications)
    install(FILES ${packaging}/org.tavenor.Tavenor.metainfo.xml DESTINATION share/metainfo)
    install(FILES ${packaging}/icons/org.tavenor.Tavenor.png
        DESTINATION share/icons/hicolor/256x256/apps)
    install(FILES ${packaging}/icons/org.tavenor.Tavenor.svg
        DESTINATION share/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavenor)
set(CPACK_PACKAGE_VENDOR "Tavenor developers")
set(CPACK_PACKAGE_CONTACT "Tavenor developers")
set(CPACK_PACKAGE_DESCRIPTION
    "Six heroes and a cannon against waves of monsters and their boss, with heroes,\n"
    "weapon levels, cannon parts and skins to buy with the gold they drop. Played with\n"
    "a television remote control, a keyboard or a gamepad.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The CJK text of the boxes and tips is drawn with a system font.
if(TARGET tavenor_desktop)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
endif()
include(CPack)
