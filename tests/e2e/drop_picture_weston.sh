#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The drops of drop_picture.sh with the game and the drag source as Wayland clients of weston's
# desktop shell: the drag goes through the compositor's data device.
VX_SERVER=weston-desktop
source "$(dirname "$0")/drop_picture.sh"
