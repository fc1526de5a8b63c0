#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The history notebook of history_window.sh with the game as a Wayland client of weston's desktop
# shell, where the notebook and the exit question are popups of the game: the pointer and the typed
# name reach them.
VX_SERVER=weston-desktop
source "$(dirname "$0")/history_window.sh"
