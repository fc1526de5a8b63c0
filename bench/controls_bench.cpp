// Putting drawing on the screen: a full 1024 × 768 picture box repaint next to a memcpy of its
// pixels, a piece-sized flush, a flush with nothing drawn, and a scroll step of the work area.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWindow>
#include <cstring>
#include <vector>

#include "platform/controls/Controls.h"

namespace {

struct Screen {
  vx::Form form;
  vx::PictureBox* box;
  Screen() : box(new vx::PictureBox(&form)) {
    form.setSize(1024, 768);
    box->setSize(1024, 768);
    box->canvas().fillRect({0, 0, 1024, 768}, 0x336699);
    form.show();
    for (int i = 0; i < 100 && !form.windowHandle()->isExposed(); ++i) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
};

constexpr std::size_t kFrameBytes = 1024u * 768u * 4u;

void BM_FullRepaint1024x768(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.box->refresh();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_FullRepaint1024x768)->Unit(benchmark::kMicrosecond);

void BM_MemcpyFrame1024x768(benchmark::State& state) {
  std::vector<std::uint32_t> from(1024 * 768, 0xFF336699u), to(1024 * 768);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_MemcpyFrame1024x768)->Unit(benchmark::kMicrosecond);

// What a drag step puts on the screen: a piece-sized rectangle drawn, then flushed.
void BM_PieceFlush(benchmark::State& state) {
  Screen s;
  int x = 0;
  for (auto _ : state) {
    s.box->canvas().fillRect({x, 100, x + 120, 220}, 0x0000FF);
    vx::FlushDrawing();
    x = (x + 7) % 900;
  }
}
BENCHMARK(BM_PieceFlush)->Unit(benchmark::kMicrosecond);

void BM_FlushWithNothingDrawn(benchmark::State& state) {
  Screen s;
  for (auto _ : state) vx::FlushDrawing();
}
BENCHMARK(BM_FlushWithNothingDrawn);

// Drawing on an off-screen canvas of a hidden box must not cost any painting.
void BM_DrawOnHiddenBox(benchmark::State& state) {
  Screen s;
  s.box->hide();
  for (auto _ : state) {
    s.box->canvas().fillRect({0, 0, 8, 8}, 0x00FF00);
    vx::FlushDrawing();
  }
}
BENCHMARK(BM_DrawOnHiddenBox);

// One scroll step of a work area larger than the window. With a control lying over the work area
// (argument 1, as the scroll bar does in the game) Qt repaints all of it; without (0) only the strip.
void BM_ScrollStep(benchmark::State& state) {
  Screen s;
  s.box->setSize(1208, 952);
  s.box->canvas().fillRect({0, 0, 1208, 952}, 0x336699);
  if (state.range(0)) {
    auto* bar = new vx::ScrollBar(Qt::Vertical, &s.form);
    bar->moveTo(1008, 0);
    bar->setSize(16, 752);
    bar->show();
  }
  s.box->refresh();
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % 200;
    s.box->moveTo(-x, 0);
    vx::FlushDrawing();
  }
}
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
