#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The view's scrolling of view_scroll.sh with the game as a Wayland client of weston's desktop shell:
# the wheel, Shift + wheel, the horizontal wheel and the keys, also under a held piece.
VX_SERVER=weston-desktop
source "$(dirname "$0")/view_scroll.sh"
