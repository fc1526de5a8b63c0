# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The include trees that make the layer table (cmake/layers.txt) a rule of the build: each folder's
# library publishes a tree of its own in the build directory that shows that folder alone, and a
# library sees only the trees of what it links, which is its own layer's folder and those below.
# An include that runs up the table or sideways finds no file and stops the build.
set(VX_LAYER_TREES ${CMAKE_BINARY_DIR}/layers)

# The tree that shows `folder` (a folder of the source root) and nothing else.
function(vx_layer_tree folder out)
  set(tree ${VX_LAYER_TREES}/${folder})
  file(MAKE_DIRECTORY ${tree})
  if(NOT EXISTS ${tree}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endif()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()

# The table, as a list of layers; each layer is a comma-separated list of folders.
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt vx_layer_lines)
set(VX_LAYERS "")
foreach(line ${vx_layer_lines})
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    string(REGEX REPLACE "[ \t]+" "," layer "${line}")
    list(APPEND VX_LAYERS ${layer})
  endif()
endforeach()
