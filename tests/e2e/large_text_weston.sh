#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The journey of large_text.sh with the game as a Wayland client of weston's desktop shell. Wayland
# tells a client nothing of the desktop's panels: the game leaves a panel's height free (48 pixels),
# and QT_FONT_DPI=192 gives the scale 1.5, at which weston places the settings dialog below its panel.
VX_SERVER=weston-desktop
VX_FIT=1.5
source "$(dirname "$0")/large_text.sh"
