#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages of one set, only those still missing:
#   tools/deps.sh play   what building the game and playing it need (./run.sh)
#   tools/deps.sh test   that and what the tests need (./test.sh); the default
#   tools/deps.sh --list <set>   prints the set's packages, one a line, and installs nothing
set -euo pipefail
play=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev
  qt6-base-private-dev       # the window system's abilities, asked through Qt's platform integration
  qt6-image-formats-plugins  # the browser shows every picture format Qt reads
  qt6-wayland                # native windows in a Wayland session
  qt6-translations-l10n      # Qt's own texts (context menus, standard buttons) in Spanish
  libwmf-dev libemf2svg-dev libxcb1-dev
  libseccomp-dev             # the decoder child's filter (libseccomp2 at run time)
  libwayland-dev             # a dragged piece is a sub-surface of its own under Wayland
  fonts-liberation2
)
test=(
  "${play[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  xvfb xdotool imagemagick x11-utils xclip weston
  tesseract-ocr tesseract-ocr-spa
  desktop-file-utils appstream python3
  reuse                                                   # the licence of every file (style.reuse)
  build-essential debhelper dpkg-dev fakeroot lintian man-db git  # the Debian package (e2e.package)
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon
  at-spi2-core python3-pyatspi orca                      # what a screen reader finds and hears (e2e.access_*, e2e.play_keyboard)
)
list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${test[@]}") ;;
  *)
    echo "usage: $0 [--list] [play|test]" >&2
    exit 2
    ;;
esac
if [ "$list" = 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
