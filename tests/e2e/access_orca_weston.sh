#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The journey of access_orca.sh with the game as a Wayland client of weston's desktop shell: Qt's
# accessibility bridge is the same whatever the window system.
VX_SERVER=weston-desktop
source "$(dirname "$0")/access_orca.sh"
