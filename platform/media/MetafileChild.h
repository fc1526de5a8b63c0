// Pictures from outside the game (metafiles, bitmaps, JPEG and every other format) are decoded in a
// child process: the running executable started again with a private argument, under an
// address-space limit, a CPU limit and a wall-clock deadline. A decoder that crashes, loops or
// exhausts its memory there costs the game a refused picture, never a freeze.
#pragma once
#include <QByteArray>

#include "platform/raster/Surface.h"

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

// Decodes in the child; kErrInvalidPicture when it fails, is killed or misses the deadline.
int DecodeMetafileIsolated(MetafileKind kind, const QByteArray& data, Surface& out);

}  // namespace vx
