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
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (void* p = std::aligned_alloc(kHugePage, rounded)) {
      madvise(p, rounded, MADV_HUGEPAGE);  // a hint: without it the pages are ordinary ones
      return p;
    }
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void FreePixels(void* p, std::size_t) noexcept { std::free(p); }

}  // namespace vx
