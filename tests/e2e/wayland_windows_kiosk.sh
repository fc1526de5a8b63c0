#!/usr/bin/env bash
# The windows of wayland_windows.sh under weston's kiosk shell.
VX_SERVER=weston-kiosk
source "$(dirname "$0")/wayland_windows.sh"
