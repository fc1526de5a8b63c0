#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The arrange of arrange_reach.sh with the game as a Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/arrange_reach.sh"
