#!/usr/bin/env bash
# The game draws its own pixels and shows them through shared memory: no GL
# driver (Mesa, LLVM; the dispatch library libEGL is part of Qt's own) is
# mapped into it once its window is up, unless the player chose a GL integration, which is kept.
# VX_SERVER chooses the display server (see vx_start_display); no_gl_loaded_weston.sh runs it under weston.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
vx_start_display
gl_libraries() { grep -oE '/[^ ]*(libEGL_mesa|libGLX_mesa|libLLVM|libgallium|swrast|/dri/)[^ ]*' "/proc/$VX_GAME_PID/maps" | sort -u || true; }

vx_launch
vx_wait_window . 20 >/dev/null
sleep 1
loaded=$(gl_libraries)
[[ -z "$loaded" ]] || vx_fail "GL libraries mapped into the game: $loaded"
vx_stop_game

if [[ -n "$VX_WAYLAND" ]]; then
  vx_launch QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl
  vx_wait_window . 20 >/dev/null
  sleep 1
  [[ -n "$(gl_libraries)" ]] || vx_fail "the player's own buffer integration was not kept"
  vx_stop_game
fi
vx_log "no GL library in the game, unless the player asks for one"
