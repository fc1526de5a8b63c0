// Metafiles and a PNG: sample files decoded in this process and in the child process the game uses,
// so that the child's cost (start, limits, pixels through the pipe) reads as the difference of the two.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstring>

#include "platform/media/Metafile.h"
#include "platform/media/MetafileChild.h"
#include "platform/media/QtImage.h"
#include "platform/raster/Surface.h"

namespace {

QByteArray Fixture(const char* name) {
  QFile f(QString(VX_SOURCE_DIR "/tests/fixtures/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Args: 0 WMF (halves.wmf), 1 EMF (halves.emf), 2 PNG (400 × 300).
const char* const kFiles[] = {"halves.wmf", "halves.emf", "hostile/svg-image-beside.png"};
const vx::MetafileKind kKinds[] = {vx::MetafileKind::Wmf, vx::MetafileKind::Emf, vx::MetafileKind::Other};

void BM_MetafileInProcess(benchmark::State& state) {
  const auto k = static_cast<std::size_t>(state.range(0));
  const QByteArray data = Fixture(kFiles[k]);
  for (auto _ : state) {
    vx::Surface s;
    QImage image;
    const int e = k == 0   ? vx::DecodeWmf(data, s)
                  : k == 1 ? vx::DecodeEmf(data, s)
                           : vx::RenderOtherPicture(data, image) || !vx::SurfaceFromImage(image, s);
    if (e != 0) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(s.row(0));
  }
}

void BM_MetafileChild(benchmark::State& state) {
  const auto k = static_cast<std::size_t>(state.range(0));
  const QByteArray data = Fixture(kFiles[k]);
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
                                                  : 400 * 300 * 4;
  std::vector<char> a(bytes), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

BENCHMARK(BM_MetafileInProcess)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetafileChild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyMetafilePixels)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
