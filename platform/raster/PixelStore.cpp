// Huge pages for large pixel buffers: aligned to the huge page and marked for it; small ones from
// the ordinary heap.
#include "platform/raster/PixelStore.h"

#include <sys/mman.h>

#include <cstdlib>

namespace vx {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}

void* AllocatePixels(std::size_t bytes) {
  if (bytes >= kHugePage) {
    // Only the buffer itself is marked, not a rounded-up size: the part of its last huge page that
    // lies beyond its end stays ordinary pages, never touched, instead of up to 2 MiB more a buffer.
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, bytes) != 0) throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE);  // a hint: without it the pages are ordinary ones
    return p;
  }
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void FreePixels(void* p, std::size_t) noexcept { std::free(p); }

}  // namespace vx
