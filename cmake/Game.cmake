# The game's own code: one library of the subsystem folders, the top folder that starts and wires
# the game on it, and the executable.
set(VX_GAME_DIRS core pieces play buttons settings history dialogs support splash)
set(VX_GAME_SOURCES "")
foreach(dir ${VX_GAME_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND VX_GAME_SOURCES ${dir_sources})
endforeach()

add_library(vx_game STATIC ${VX_GAME_SOURCES})
set_target_properties(vx_game PROPERTIES AUTOMOC ON)
target_include_directories(vx_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(vx_game PUBLIC vx_controls vx_media vx_services vx_raster)

# app/: start-up and the wiring of the window's handlers, a library so that the tests build the
# window as the program does.
file(GLOB VX_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
list(REMOVE_ITEM VX_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
add_library(vx_app STATIC ${VX_APP_SOURCES})
target_link_libraries(vx_app PUBLIC vx_game)

add_executable(voldrix ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(voldrix PRIVATE vx_app vx_assets)
set_target_properties(voldrix PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_APP_DIR})
