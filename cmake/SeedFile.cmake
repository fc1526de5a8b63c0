# SPDX-FileCopyrightText: The Volderix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE=… -DTARGET=… -DSTAMP=… -P SeedFile.cmake: copies the shipped file only where the
# program folder has none yet, so that a rebuild never replaces the session or history a player has
# there; the stamp tells the build that this copy is up to date.
if(NOT EXISTS "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
file(TOUCH "${STAMP}")
