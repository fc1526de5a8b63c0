#!/bin/sh
# Starts the installed game from its program folder, wherever the prefix was moved to.
here=$(dirname "$(readlink -f "$0")")
exec "$here/@VX_BIN_TO_APP@/voldrix" "$@"
