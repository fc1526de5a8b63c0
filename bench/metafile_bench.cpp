// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Metafiles, a PNG and a 1024 × 768 JPEG: decoded in this process and in the child process the game
// uses, so that the child's cost (start, limits, pixels through the pipe) reads as the difference of
// the two. The JPEG is the photograph a player picks in the settings dialog, whose preview pays it.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstring>

#include "platform/media/Metafile.h"
#include "platform/media/MetafileChild.h"
#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"
#include "platform/raster/Surface.h"

namespace {

// Args: 0 WMF (halves.wmf), 1 EMF (halves.emf), 2 PNG (400 × 300), 3 JPEG (1024 × 768, quality 90).
const char* const kFiles[] = {"halves.wmf", "halves.emf", "hostile/svg-image-beside.png", nullptr};
const vx::MetafileKind kKinds[] = {vx::MetafileKind::Wmf, vx::MetafileKind::Emf, vx::MetafileKind::Other,
                                   vx::MetafileKind::Jpeg};

QByteArray Fixture(std::size_t k) {
  if (!kFiles[k]) {
    QImage img(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    img.save(&jpeg, "jpg", 90);
    return jpeg.data();
  }
  QFile f(QString(VX_SOURCE_DIR "/tests/fixtures/") + kFiles[k]);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BM_MetafileInProcess(benchmark::State& state) {
  const auto k = static_cast<std::size_t>(state.range(0));
  const QByteArray data = Fixture(k);
  for (auto _ : state) {
    vx::Surface s;
    QImage image;
    const int e = k == 0   ? vx::DecodeWmf(data, s)
                  : k == 1 ? vx::DecodeEmf(data, s)
                  : k == 3 ? vx::DecodeJpeg(data, s)
                           : vx::RenderOtherPicture(data, image) || !vx::SurfaceFromImage(image, s);
    if (e != 0) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(s.row(0));
  }
}

void BM_MetafileChild(benchmark::State& state) {
  const auto k = static_cast<std::size_t>(state.range(0));
  const QByteArray data = Fixture(k);
  for (auto _ : state) {
    vx::Surface s;
    if (vx::DecodeMetafileIsolated(kKinds[k], data, s) != 0) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(s.row(0));
  }
}

// The same picture's pixels copied with memcpy, for the machine's memory speed in this run.
void BM_MemcpyMetafilePixels(benchmark::State& state) {
  const std::size_t bytes = state.range(0) == 0   ? 96 * 64 * 4
                            : state.range(0) == 1 ? 80 * 40 * 4
                            : state.range(0) == 2 ? 400 * 300 * 4
                                                  : 1024 * 768 * 4;
  std::vector<char> a(bytes), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_MetafileInProcess)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetafileChild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyMetafilePixels)->DenseRange(0, 3);

}  // namespace
