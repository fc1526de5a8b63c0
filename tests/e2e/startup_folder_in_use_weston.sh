#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The second start of startup_folder_in_use.sh with both games as Wayland clients of weston's desktop
# shell.
VX_SERVER=weston-desktop
source "$(dirname "$0")/startup_folder_in_use.sh"
