#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The picture named on the command line of open_picture.sh with the game as a Wayland client of
# weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/open_picture.sh"
