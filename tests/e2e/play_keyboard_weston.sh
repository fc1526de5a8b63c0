#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The keyboard-only game of play_keyboard.sh with the game as a Wayland client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/play_keyboard.sh"
