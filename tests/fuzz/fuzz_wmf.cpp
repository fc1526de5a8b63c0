// Fuzz target: the Windows metafile (libwmf) decoder, in this process, with the header
// checks the game applies before the child process decodes.
#include "platform/media/Metafile.h"
#include "platform/media/QtImage.h"
#include "tests/fuzz/fuzz_imagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vxfuzz::Decode(data, size, [](const QByteArray& b, vx::Surface& s) -> int {
    QImage image;
    const int e = vx::RenderWmf(b, image, vxfuzz::kMaxPixels);
    if (e != vx::kErrNone) return e;
    return vx::SurfaceFromImage(image, s) ? vx::kErrNone : vx::kErrOutOfMemory;
  });
}
