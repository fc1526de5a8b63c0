#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The drag of play_drag.sh under weston's desktop shell with its GL renderer, which blends the
# piece's own surface over the board itself.
VX_SERVER=weston-desktop-gl
source "$(dirname "$0")/play_drag.sh"
