#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The journey of large_text_scale.sh (QT_SCALE_FACTOR=1.5, which fits as it is) with the game as a
# Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
VX_LARGE=QT_SCALE_FACTOR=1.5
VX_FIT=1.5
source "$(dirname "$0")/large_text.sh"
