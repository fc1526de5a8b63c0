#!/usr/bin/env bash
# The player's places of settings_places.sh with the game as a Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/settings_places.sh"
