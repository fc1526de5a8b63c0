// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storage for a surface's pixels. Large pictures are asked to live in huge pages: a drawing that
// runs down a column touches a new page at every row, and the address translations would cost more
// than the pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace vx {

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(std::size_t n);
  void deallocate(T* p, std::size_t n) noexcept;
  template <typename U>
  bool operator==(const PixelAllocator<U>&) const {
    return true;
  }
};

// Allocation of at least `bytes`, in huge pages where the system gives them; FreePixels undoes it.
void* AllocatePixels(std::size_t bytes);
void FreePixels(void* p, std::size_t bytes) noexcept;

template <typename T>
T* PixelAllocator<T>::allocate(std::size_t n) {
  if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
  return static_cast<T*>(AllocatePixels(n * sizeof(T)));
}
template <typename T>
void PixelAllocator<T>::deallocate(T* p, std::size_t n) noexcept {
  FreePixels(p, n * sizeof(T));
}

using PixelStore = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

}  // namespace vx
