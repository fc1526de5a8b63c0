// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Raster core timings, each next to a memcpy of the same bytes so the ratio to memory speed can be read.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/raster/Surface.h"

namespace {

using vx::Rop;
using vx::Surface;

constexpr int kScreenW = 1024, kScreenH = 768;

Surface patterned() {
  Surface s(kScreenW, kScreenH);
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x)
      s.row(y)[x] = Surface::kOpaque | ((x * 2654435761u + y * 40503u) & 0xFFFFFF);
  return s;
}

void setBytes(benchmark::State& state, std::int64_t perIteration) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * perIteration);
}

// Box args: raster operation, width, height.
void BM_BitBlt(benchmark::State& state) {
  const Rop rop = static_cast<Rop>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
  Surface dst = patterned();
  const Surface src = patterned();
  for (auto _ : state) {
    dst.bitBlt(101, 67, w, h, src, 203, 131, rop);
    benchmark::ClobberMemory();
  }
  setBytes(state, std::int64_t{w} * h * 4);
}

// The same rows copied with memcpy between two screen-sized buffers.
void BM_MemcpyBox(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface dst = patterned();
  const Surface src = patterned();
  for (auto _ : state) {
    for (int y = 0; y < h; ++y)
      std::memcpy(dst.row(67 + y) + 101, src.row(131 + y) + 203, std::size_t(w) * 4);
    benchmark::ClobberMemory();
  }
  setBytes(state, std::int64_t{w} * h * 4);
}

void BitBltArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rop", "w", "h"});
  for (int rop = 0; rop <= static_cast<int>(Rop::AndNot); ++rop) {
    b->Args({rop, 64, 64});
    b->Args({rop, 450, 330});
  }
}
BENCHMARK(BM_BitBlt)->Apply(BitBltArgs);
BENCHMARK(BM_MemcpyBox)->ArgNames({"w", "h"})->Args({64, 64})->Args({450, 330});

void BM_StretchBltHalf(benchmark::State& state) {
  const Surface src = patterned();
  Surface dst(kScreenW / 2, kScreenH / 2);
  for (auto _ : state) {
    dst.stretchBlt(0, 0, kScreenW / 2, kScreenH / 2, src, 0, 0, kScreenW, kScreenH);
    benchmark::ClobberMemory();
  }
  setBytes(state, std::int64_t{kScreenW / 2} * (kScreenH / 2) * 4);
}
BENCHMARK(BM_StretchBltHalf);

void BM_MemcpyHalfScreen(benchmark::State& state) {
  const Surface src = patterned();
  Surface dst(kScreenW / 2, kScreenH / 2);
  for (auto _ : state) {
    for (int y = 0; y < kScreenH / 2; ++y)
      std::memcpy(dst.row(y), src.row(2 * y), std::size_t(kScreenW / 2) * 4);
    benchmark::ClobberMemory();
  }
  setBytes(state, std::int64_t{kScreenW / 2} * (kScreenH / 2) * 4);
}
BENCHMARK(BM_MemcpyHalfScreen);

// A 70 × 60 ellipse outline filled from its centre. The surface fill goes there and back again;
// the fill bounded by black paints black, as the piece templates do, so each iteration starts from a
// copy of the outline (an 80 × 70 copy, included in the time).
void BM_FloodFill70x60(benchmark::State& state) {
  const bool byBorder = state.range(0) != 0;
  Surface outline(80, 70, vx::kWhite);
  outline.ellipse(40, 35, 35, 30.0 / 35.0, vx::kBlack);
  Surface s = outline;
  const vx::Color colours[2] = {0x0000FF, vx::kWhite};
  int k = 0;
  for (auto _ : state) {
    if (byBorder) {
      s = outline;
      s.floodFill(40, 35, vx::kBlack, vx::kBlack);
    } else {
      s.floodFillSurface(40, 35, colours[k ^ 1], colours[k]);
      k ^= 1;
    }
    benchmark::ClobberMemory();
  }
  setBytes(state, 70 * 60 * 4);
}
BENCHMARK(BM_FloodFill70x60)->ArgName("byBorder")->Arg(0)->Arg(1);

void BM_Memcpy70x60(benchmark::State& state) {
  Surface a(80, 70), b(80, 70);
  for (auto _ : state) {
    for (int y = 0; y < 60; ++y) std::memcpy(b.row(y + 5), a.row(y + 5) + 5, 70 * 4);
    benchmark::ClobberMemory();
  }
  setBytes(state, 70 * 60 * 4);
}
BENCHMARK(BM_Memcpy70x60);

}  // namespace
