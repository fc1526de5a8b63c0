#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The help from the dialogs of help_dialogs.sh under weston's kiosk shell, which makes every top-level
# window fill the output.
VX_SERVER=weston-kiosk
source "$(dirname "$0")/help_dialogs.sh"
