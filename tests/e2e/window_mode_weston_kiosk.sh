#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# window_mode.sh under weston's kiosk shell, which keeps every window full screen: F11 changes nothing.
VX_SERVER=weston-kiosk
source "$(dirname "$0")/window_mode.sh"
