#!/bin/sh

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the installed game from its program folder, wherever the prefix was moved to.
here=$(dirname "$(readlink -f "$0")")
exec "$here/@VX_BIN_TO_APP@/voldrix" "$@"
