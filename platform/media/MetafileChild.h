// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures from outside the game (metafiles, bitmaps, JPEG and every other format) are decoded in a
// child process: the running executable started again with a private argument, under an
// address-space limit, a CPU limit and a wall-clock deadline. A decoder that crashes, loops or
// exhausts its memory there costs the game a refused picture, never a freeze.
#pragma once
#include <QByteArray>
#include <chrono>
#include <string>
#include <vector>

#include "platform/media/Picture.h"
#include "platform/raster/Surface.h"
#include "platform/services/Confinement.h"

namespace vx {

// Wmf, Emf, Bmp and Jpeg, and Other: any other format of Qt's readers, whose headers this game does
// not check.
enum class MetafileKind { Wmf, Emf, Other, Bmp, Jpeg };

// The private argument; a process started with it decodes one picture from its standard input,
// writes the pixels to its standard output and exits before main() runs.
inline constexpr const char* kMetafileChildArgument = "--vx-metafile-child";

// Limits of the child: seconds of CPU, seconds of wall-clock time, bytes of address space.
inline constexpr int kMetafileCpuSeconds = 3;
inline constexpr int kMetafileWallSeconds = 4;
inline constexpr long long kMetafileAddressSpace = 3LL << 30;
// And the memory it may take beyond what it holds when it starts: the picture budget, which a
// picture of the largest admitted size fits with its file (libpng or a metafile decoder asking for
// more fails there, instead of the game's memory filling).
inline constexpr long long kMetafileMemory = 600LL << 20;

// The child starts with an empty environment, none of the game's open files and a process group of
// its own, and confines itself before it reads its input (ContainDecoderChild): a decoder taken
// over there costs the game a refused picture too, never a file or a connection.

// How long the game waits for the child: for its whole answer, then for its exit once it has
// answered. Past either the child's process group is killed and the picture refused.
struct ChildDeadlines {
  std::chrono::milliseconds answer{kMetafileWallSeconds * 1000};
  std::chrono::milliseconds exit{1000};
};

// Decodes in the child; kErrInvalidPicture when it fails, is killed or misses a deadline.
int DecodeMetafileIsolated(MetafileKind kind, const QByteArray& data, Surface& out);
// The same with the arguments the executable is started again with (the private argument and the
// kind for the decoder child). Whatever the child does, nothing of it outlives the call.
int DecodeInChild(const std::vector<std::string>& arguments, const QByteArray& data, Surface& out,
                  const ChildDeadlines& deadlines = {});

// The child's confinement, set after its limits and before it reads a byte of its input, over the
// system folders the decoders read (libraries, Qt's plugins, fonts and their configuration); its
// input reaches it as an open memory file, so it needs no file of the player's.
Confinement ContainDecoderChild(bool landlock = true);
// The game's reading of the child's answer (a mark, the error number, the size and the pixels), before
// `deadline`; reading stops as well when `childEnd` (a pidfd, or -1) tells that the child has ended. The
// picture's size is held to the budget and every pixel is made opaque, whatever the child wrote.
int ReadChildAnswer(int fd, int childEnd, std::chrono::steady_clock::time_point deadline, Surface& out,
                    long long maxPixels = kMaxPicturePixels);

}  // namespace vx
