#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The journey of large_text.sh with QT_SCALE_FACTOR=1.5: the settings dialog, 960 x 720, fits the
# 1024 x 768 screen, and every window keeps that scale.
VX_LARGE=QT_SCALE_FACTOR=1.5
VX_FIT=1.5
source "$(dirname "$0")/large_text.sh"
