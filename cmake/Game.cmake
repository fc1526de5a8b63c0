# The game's own code: one library of the subsystem folders, and the executable.
set(VX_GAME_DIRS core pieces play buttons settings history dialogs support splash)
set(VX_GAME_SOURCES "")
foreach(dir ${VX_GAME_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND VX_GAME_SOURCES ${dir_sources})
endforeach()
list(REMOVE_ITEM VX_GAME_SOURCES ${CMAKE_SOURCE_DIR}/core/main.cpp)

add_library(vx_game STATIC ${VX_GAME_SOURCES})
set_target_properties(vx_game PROPERTIES AUTOMOC ON)
target_include_directories(vx_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vx_game PUBLIC vx_controls vx_media vx_services vx_raster)

add_executable(voldrix ${CMAKE_SOURCE_DIR}/core/main.cpp)
target_link_libraries(voldrix PRIVATE vx_game vx_assets)
set_target_properties(voldrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_APP_DIR})
