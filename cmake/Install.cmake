# Installation as a desktop application: the program folder whole under lib/voldrix/ (an installed game
# is a read-only copy, so the game plays from its working-folder fallback), a launcher in bin/, the
# desktop entry, the icons in the hicolor theme and the AppStream metainfo.
include(GNUInstallDirs)

set(VX_INSTALL_APP_DIR lib/voldrix)  # the program folder, named the same on every distribution
# Where the project publishes its pages and screenshots; the metainfo points there.
set(VX_WEB "https://volderix.example" CACHE STRING "Home page of the game, named in the AppStream metainfo")

install(TARGETS voldrix RUNTIME DESTINATION ${VX_INSTALL_APP_DIR})
install(FILES ${VX_APP_FILES} DESTINATION ${VX_INSTALL_APP_DIR})
# Tells the game that its folder is an installation: it plays from the player's folder whoever runs it.
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/INSTALADO DESTINATION ${VX_INSTALL_APP_DIR})

file(RELATIVE_PATH VX_BIN_TO_APP /${CMAKE_INSTALL_BINDIR} /${VX_INSTALL_APP_DIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/voldrix.sh ${CMAKE_BINARY_DIR}/install/voldrix @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/voldrix DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${VX_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/${VX_DESKTOP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/install/${VX_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${VX_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
