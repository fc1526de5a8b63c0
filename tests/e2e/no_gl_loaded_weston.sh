#!/usr/bin/env bash
# no_gl_loaded.sh with the game as a Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/no_gl_loaded.sh"
