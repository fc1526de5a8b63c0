// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture kinds the browser offers: the game's own decoders' and those Qt's readers have here.
#pragma once
#include <QByteArray>
#include <QList>
#include <string>

namespace vx {

// The file patterns ("*.bmp;*.jpg;…") of every picture kind that can be read with the given Qt
// readers (by default, the image formats this system's plugins provide): the game's own kinds
// always, the others only where a reader for them is installed.
std::string PictureFilePattern(const QList<QByteArray>& qtReaders);
std::string PictureFilePattern();

}  // namespace vx
