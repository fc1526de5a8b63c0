// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Putting drawing on the screen: a full 1024 × 768 picture box repaint next to a memcpy of its
// pixels, a piece-sized flush, a flush with nothing drawn, and a scroll step of the work area.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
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
    // A picture, not a sheet of one colour (which is painted without its pixels), as the game's are.
    box->canvas().setPixel(0, 0, 0x000000);
    form.show();
    // A real display maps the window a while later; offscreen at once.
    QElapsedTimer waited;
    waited.start();
    while (!form.windowHandle()->isExposed() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents();
      QThread::msleep(1);
    }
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
// Pixels the work area is asked to paint, to tell a shift in place from a whole repaint.
struct PaintedPixels : QObject {
  double pixels = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
    return false;
  }
};

// CPU seconds the process `pid` has used so far (user and system), from /proc; 0 when unknown.
double CpuSecondsOf(const char* pid) {
  std::ifstream in(std::string("/proc/") + pid + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto name = stat.rfind(')');  // the name in parentheses may hold blanks
  if (name == std::string::npos) return 0;
  std::istringstream fields(stat.substr(name + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)  // utime and stime are fields 14 and 15
    if (i >= 14) ticks += std::stoll(field);
  return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

// A scroll step of the game's layout: a 1208 x 952 work area, the scroll bars and the corner at the
// right and bottom edges, the button bar over the view's top right. Arg 0: the work area straight on
// the form, under the bars; 1: inside a view beside the bars, no button bar; 2: as the game has it.
void BM_ScrollStep(benchmark::State& state) {
  Screen s;
  vx::Viewport* view = nullptr;
  if (state.range(0) > 0) {
    view = new vx::Viewport(&s.form, vx::kFaceGrey);
    view->setSize(1008, 752);
    view->show();
  }
  s.box->setParent(view ? static_cast<QWidget*>(view) : &s.form);
  s.box->setSize(1208, 952);
  s.box->canvas().fillRect({0, 0, 1208, 952}, 0x336699);
  s.box->canvas().setPixel(0, 0, 0x000000);
  s.box->show();
  auto* ver = new vx::ScrollBar(Qt::Vertical, &s.form);
  ver->moveTo(1008, 0);
  ver->setSize(16, 752);
  auto* hor = new vx::ScrollBar(Qt::Horizontal, &s.form);
  hor->moveTo(0, 752);
  hor->setSize(1008, 16);
  auto* corner = new vx::PictureBox(&s.form);
  corner->moveTo(1008, 752);
  corner->setSize(16, 16);
  for (QWidget* w : {static_cast<QWidget*>(ver), static_cast<QWidget*>(hor), static_cast<QWidget*>(corner)})
    w->show();
  if (state.range(0) != 1) {
    auto* botones = new vx::PictureBox(&s.form);
    botones->moveTo(954, 0);
    botones->setSize(54, 560);
    botones->show();
  }
  s.box->refresh();
  QCoreApplication::processEvents();
  PaintedPixels painted, paintedAll;
  s.box->installEventFilter(&painted);
  QCoreApplication::instance()->installEventFilter(&paintedAll);
  // On a real display the X server does part of the work (bench/scroll_xcb.sh names its process).
  const char* server = std::getenv("VX_XSERVER_PID");
  const double serverFrom = server ? CpuSecondsOf(server) : 0;
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % 200;
    if (view) {
      const vx::Viewport::Shift shift(*view, *s.box);
      s.box->moveTo(-x, 0);
    } else {
      s.box->moveTo(-x, 0);
    }
    vx::FlushDrawing();
  }
  state.counters["painted_px"] = benchmark::Counter(painted.pixels / double(state.iterations()));
  state.counters["all_painted_px"] = benchmark::Counter(paintedAll.pixels / double(state.iterations()));
  if (server) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the server catches up
    state.counters["server_us"] =
        benchmark::Counter(1e6 * (CpuSecondsOf(server) - serverFrom) / double(state.iterations()));
  }
}
// The CPU of the whole process: on a real display Qt's event thread takes part.
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
