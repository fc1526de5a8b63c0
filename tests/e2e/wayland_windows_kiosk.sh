#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The windows of wayland_windows.sh under weston's kiosk shell.
VX_SERVER=weston-kiosk
source "$(dirname "$0")/wayland_windows.sh"
