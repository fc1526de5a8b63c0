#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The player's own places in the browser: the drive list offers the home folder and the desktop's
# pictures folder ("Imágenes") after the root, so that one choice in it lists the player's photos; the
# picture chosen there is the one the new game is cut from.
source "$(dirname "$0")/lib.sh"
vx_init "$@"
rm -f "$(vx_file VOLDRIX.INI)"
mkdir -p "$HOME/Imágenes"
printf 'XDG_PICTURES_DIR="$HOME/Imágenes"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
vx_test_picture "$HOME/Imágenes/playa.bmp" 640 480
cp "$HOME/Imágenes/playa.bmp" "$HOME/Imágenes/rio.bmp"
vx_start_display
vx_first_settings

# The focus starts on the drive list: "/", the home folder, then the pictures folder.
vx_key Down Down
vx_shot "$VX_TMP/shots/places.png"
# Two stops on, the file list of that folder: away from its first picture and back.
vx_key Tab Tab Down Up
vx_key Return
vx_wait_window_closed 640 480 "Return did not accept the dialog" 20
vx_wait_window_of_size 1024 768 30 >/dev/null
vx_exit_by_keys
ini=$(vx_file VOLDRIX.INI)
head -n 1 "$ini" | grep -qF "\"$HOME/Imágenes/playa.bmp\"," ||
  vx_fail "the session's picture is not the pictures folder's playa.bmp: $(head -n 1 "$ini")"
vx_log "the pictures folder is one choice away in the drive list"
