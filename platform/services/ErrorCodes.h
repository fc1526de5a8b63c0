// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's error numbers, as the game's file readers report and show them.
#pragma once

namespace vx {

enum ErrorNumber : int {
  kErrNone = 0,
  kErrOverflow = 6,  // a number out of range for its item
  kErrOutOfMemory = 7,
  kErrTypeMismatch = 13,  // text where a number is expected
  kErrFileTooLarge = 14,  // more than the game reads of such a file ("out of string space")
  kErrFileNotFound = 53,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,       // reading beyond the end of the file
  kErrDeviceUnavailable = 68,  // unmounted or absent volume
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,   // the file exists but cannot be opened as asked
  kErrPathNotFound = 76,     // a folder of the path is missing
  kErrInvalidPicture = 481,  // a picture file that cannot be decoded
};

}  // namespace vx
