// Metafiles are decoded in a child process: the running executable started again with a private
// argument, under an address-space limit, a CPU limit and a wall-clock deadline. A decoder that
// crashes, loops or exhausts its memory there costs the game a refused picture, never a freeze.
#pragma once
#include <QByteArray>

#include "platform/raster/Surface.h"

namespace vx {

// Wmf and Emf, and Other: any other format of Qt's readers, whose headers this game does not check.
enum class MetafileKind { Wmf, Emf, Other };

// The private argument; a process started with it decodes one metafile from its standard input,
// writes the pixels to its standard output and exits before main() runs.
inline constexpr const char* kMetafileChildArgument = "--vx-metafile-child";

// Limits of the child: seconds of CPU, seconds of wall-clock time, bytes of address space.
inline constexpr int kMetafileCpuSeconds = 3;
inline constexpr int kMetafileWallSeconds = 4;
inline constexpr long long kMetafileAddressSpace = 3LL << 30;

// Decodes in the child; kErrInvalidPicture when it fails, is killed or misses the deadline.
int DecodeMetafileIsolated(MetafileKind kind, const QByteArray& data, Surface& out);

}  // namespace vx
