#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window modes of window_mode.sh with the game as a Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/window_mode.sh"
