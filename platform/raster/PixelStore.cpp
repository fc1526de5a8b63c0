// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Huge pages for large pixel buffers: mapped on their own, aligned to the huge page and marked for
// it; small ones from the ordinary heap.
#include "platform/raster/PixelStore.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace vx {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t WholePages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }
}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (bytes >= kHugePage) {
    // A mapping of its own, not the heap's: once freed it goes back to the system at once, where a
    // freed heap block of this size would raise the allocator's own threshold and keep every later
    // picture of the game in a heap that never shrinks. Only the buffer itself is marked: the part
    // of its last huge page beyond its end stays ordinary pages, never touched.
    const std::size_t length = WholePages(bytes);
    void* mapped =
        mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(mapped, aligned - start);
    const std::uintptr_t end = start + length + kHugePage;
    if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    void* p = reinterpret_cast<void*>(aligned);
    madvise(p, length, MADV_HUGEPAGE);  // a hint: without it the pages are ordinary ones
    return p;
  }
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void FreePixels(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes >= kHugePage)
    munmap(p, WholePages(bytes));
  else
    std::free(p);
}

}  // namespace vx
