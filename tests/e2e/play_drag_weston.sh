#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The drag of play_drag.sh with the game as a Wayland client of weston's desktop shell: halfway and
# after the drop the screen equals the board started afresh, the piece whole and shaped at the pointer.
VX_SERVER=weston-desktop
source "$(dirname "$0")/play_drag.sh"
