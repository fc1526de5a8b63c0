# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's own code: one library per folder, vx_<folder>, in the layers of cmake/layers.txt. A
# library links every library of the layer below it, and so sees the folders below and no other.
set(VX_GAME_LIBRARIES "")
set(vx_below "")  # the libraries of the layer below the one being made
foreach(layer ${VX_LAYERS})
  string(REPLACE "," ";" folders "${layer}")
  if(folders STREQUAL "platform")
    set(vx_below vx_controls vx_media vx_services vx_raster)
    continue()
  endif()
  set(made "")
  foreach(folder ${folders})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
    vx_layer_tree(${folder} tree)
    if(sources MATCHES "\\.cpp")
      add_library(vx_${folder} STATIC ${sources})
      set_target_properties(vx_${folder} PROPERTIES AUTOMOC ON)
      target_include_directories(vx_${folder} PUBLIC ${tree})
      target_link_libraries(vx_${folder} PUBLIC ${vx_below})
    else()  # headers only
      add_library(vx_${folder} INTERFACE)
      target_include_directories(vx_${folder} INTERFACE ${tree})
      target_link_libraries(vx_${folder} INTERFACE ${vx_below})
    endif()
    list(APPEND made vx_${folder})
  endforeach()
  list(APPEND VX_GAME_LIBRARIES ${made})
  set(vx_below ${made})
endforeach()

# The whole game for the executable, the tests, the benchmarks and the fuzz targets.
add_library(vx_game INTERFACE)
target_link_libraries(vx_game INTERFACE ${VX_GAME_LIBRARIES})

add_executable(voldrix ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(voldrix PRIVATE vx_game vx_assets)
set_target_properties(voldrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_APP_DIR})
