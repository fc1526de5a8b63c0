#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The help from the dialogs of help_dialogs.sh with the game as a Wayland client of weston's desktop
# shell, where the dialogs are popups of the game and the help a popup of the dialog.
VX_SERVER=weston-desktop
source "$(dirname "$0")/help_dialogs.sh"
