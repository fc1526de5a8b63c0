# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# platform/: our stand-in for the drawing and control services the game was designed on.
# Its libraries show platform/ alone to what links them (cmake/Layers.cmake).
vx_layer_tree(platform VX_PLATFORM_TREE)

# Pure raster core: no Qt, no window system.
file(GLOB VX_RASTER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/raster/*.cpp)
add_library(vx_raster STATIC ${VX_RASTER_SOURCES})
target_include_directories(vx_raster PUBLIC ${VX_PLATFORM_TREE})
target_compile_options(vx_raster PRIVATE -O3)

# Clock, random numbers, files, record files, number formats: plain C++.
file(GLOB VX_SERVICES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/services/*.cpp)
add_library(vx_services STATIC ${VX_SERVICES_SOURCES})
target_include_directories(vx_services PUBLIC ${VX_PLATFORM_TREE})
find_package(Threads REQUIRED)  # the background writer
pkg_check_modules(SECCOMP REQUIRED IMPORTED_TARGET libseccomp)  # the confinement of decoder children
target_link_libraries(vx_services PUBLIC vx_raster Threads::Threads PRIVATE PkgConfig::SECCOMP)

pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

# Pictures, fonts, clipboard, sound: Qt and Debian's decoders.
file(GLOB VX_MEDIA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/media/*.cpp)
add_library(vx_media STATIC ${VX_MEDIA_SOURCES})
target_include_directories(vx_media PUBLIC ${VX_PLATFORM_TREE} PRIVATE ${EMF2SVG_INCLUDE})
target_link_libraries(vx_media PUBLIC vx_raster vx_services Qt6::Gui Qt6::Multimedia Qt6::Svg
                      PRIVATE PkgConfig::WMF PkgConfig::XCB ${EMF2SVG_LIB})

# Forms and controls: Qt Widgets.
# Headers are listed so that moc sees every Q_OBJECT class, whatever file implements it.
file(GLOB VX_CONTROLS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/controls/*.cpp
     ${CMAKE_SOURCE_DIR}/platform/controls/*.h)
add_library(vx_controls STATIC ${VX_CONTROLS_SOURCES})
set_target_properties(vx_controls PROPERTIES AUTOMOC ON)
target_include_directories(vx_controls PUBLIC ${VX_PLATFORM_TREE})
# A dragged piece under Wayland is a sub-surface of the game window's own (SubSurface.cpp).
pkg_check_modules(WAYLAND REQUIRED IMPORTED_TARGET wayland-client)
# GuiPrivate: the window system's abilities are asked through Qt's platform integration.
target_link_libraries(vx_controls PUBLIC vx_media Qt6::Widgets PRIVATE PkgConfig::XCB PkgConfig::WAYLAND
                      Qt6::GuiPrivate)
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/controls/Application.cpp PROPERTIES
  COMPILE_DEFINITIONS "VX_VERSION=\"${PROJECT_VERSION}\";VX_DESKTOP_ID=\"${VX_DESKTOP_ID}\";VX_BUGS=\"${VX_BUGS}\"")
