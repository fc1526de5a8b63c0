#!/usr/bin/env bash
# The drag of play_drag.sh under weston's kiosk shell.
VX_SERVER=weston-kiosk
source "$(dirname "$0")/play_drag.sh"
