# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metainfo from its template: the releases are the entries of debian/changelog, and the
# screenshot is named only where it is published (VX_SCREENSHOTS_URL), since AppStream takes an image by
# web address alone. Included by Install.cmake, or run alone:
#   cmake -DVX_SOURCE_DIR=<tree> -DVX_OUTPUT=<file> [-DVX_SCREENSHOTS_URL=<address>] -P cmake/Metainfo.cmake

# vx_changelog_releases(<changelog> <out var>): one <release> line per changelog entry, newest first.
function(vx_changelog_releases changelog out)
  file(STRINGS ${changelog} lines ENCODING UTF-8)
  set(releases "")
  set(version "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^)]+)\\) ")
      set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  (.+)$" AND version)
      execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%Y-%m-%d OUTPUT_VARIABLE day
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      string(APPEND releases "    <release version=\"${version}\" date=\"${day}\"/>\n")
      set(version "")
    endif()
  endforeach()
  if(NOT releases)
    message(FATAL_ERROR "${changelog} has no entry")
  endif()
  string(STRIP "${releases}" releases)
  set(${out} "    ${releases}" PARENT_SCOPE)
endfunction()

# vx_write_metainfo(<source dir> <output> <screenshots address or empty>)
function(vx_write_metainfo source output screenshots_url)
  vx_changelog_releases(${source}/debian/changelog VX_RELEASES)
  set(VX_SCREENSHOTS "")
  if(screenshots_url)
    set(VX_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>A puzzle of the sample pictures, shuffled</caption>
      <caption xml:lang=\"es\">Un puzzle de las imágenes de muestra, barajado</caption>
      <image>${screenshots_url}/volderix-1.png</image>
    </screenshot>
  </screenshots>")
  endif()
  configure_file(${source}/assets/desktop/es.volderix.Volderix.metainfo.xml.in ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  vx_write_metainfo(${VX_SOURCE_DIR} ${VX_OUTPUT} "${VX_SCREENSHOTS_URL}")
endif()
