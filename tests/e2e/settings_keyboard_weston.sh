#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The settings dialog of settings_keyboard.sh driven by keyboard alone with the game as a Wayland
# client of weston's desktop shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/settings_keyboard.sh"
