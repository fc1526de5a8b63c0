# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a desktop application: the program folder whole under lib/voldrix/ (an installed game
# is a read-only copy, so the game plays from its working-folder fallback), a launcher in bin/, the
# desktop entry, the icons in the hicolor theme, the AppStream metainfo and the manual page.
# A distribution moves the program folder and the launcher (Debian's package: lib/games/voldrix and games).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)

# The program folder: the game finds its data beside its executable.
set(VX_INSTALL_APP_DIR lib/voldrix CACHE STRING "The installed program folder, under the prefix")
# Where the screenshot that e2e.install leaves in install/volderix-1.png is published, if anywhere.
set(VX_SCREENSHOTS_URL "" CACHE STRING "Web address of the published screenshots, named in the AppStream metainfo")

install(TARGETS voldrix RUNTIME DESTINATION ${VX_INSTALL_APP_DIR})
install(FILES ${VX_APP_FILES} DESTINATION ${VX_INSTALL_APP_DIR})
# Tells the game that its folder is an installation: it plays from the player's folder whoever runs it.
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/INSTALADO DESTINATION ${VX_INSTALL_APP_DIR})

file(RELATIVE_PATH VX_BIN_TO_APP /${CMAKE_INSTALL_BINDIR} /${VX_INSTALL_APP_DIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/voldrix.sh ${CMAKE_BINARY_DIR}/install/voldrix @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/voldrix DESTINATION ${CMAKE_INSTALL_BINDIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/voldrix.6 ${CMAKE_BINARY_DIR}/install/voldrix.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/voldrix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${VX_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
vx_write_metainfo(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/install/${VX_DESKTOP_ID}.metainfo.xml "${VX_SCREENSHOTS_URL}")
install(FILES ${CMAKE_BINARY_DIR}/install/${VX_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
