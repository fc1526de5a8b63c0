// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture boxes: a canvas painted straight from its buffer, with border, pointer and handlers.
#include <QBackingStore>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/DrawingQueue.h"
#include "platform/controls/EventMapping.h"
#include "platform/controls/FloatingPicture.h"
#include "platform/raster/PixelOrder.h"

namespace vx {

namespace {
constexpr Color kDarkGrey = 0x808080;
// Beyond this many separate rectangles the pending drawing is kept as one region instead.
constexpr std::size_t kMaxRects = 64;
}  // namespace

// Collects what the canvas reports as drawn, while the box is on the screen.
class PictureBox::Tracker : public SurfaceObserver {
 public:
  explicit Tracker(PictureBox& box) : box_(box) {}

  void touched(const Rect& r) override {
    // Hidden boxes and boxes of windows not shown are painted whole when they appear.
    if (!box_.isVisible()) return;
    const int b = box_.borderWidth();
    add(QRect(r.left + b, r.top + b, r.width(), r.height()));
  }

  void add(const QRect& r) {
    queue();
    if (rects_.size() < kMaxRects) {
      rects_.push_back(r);
    } else {
      region_ += r;
    }
  }

  // Moving needs no drawing of ours: Qt copies what stays in view and marks what it uncovers. It
  // only has to reach the screen at the flush.
  void moved() {
    queue();
    moved_ = true;
  }
  bool wasMoved() const { return moved_; }

  QRegion pending() const {
    QRegion all = region_;
    for (const QRect& r : rects_) all += r;
    return all;
  }

  void clear() {
    rects_.clear();
    region_ = QRegion();
    queued_ = false;
    moved_ = false;
  }

  bool queued() const { return queued_; }
  // Stays listed with its drawing for a later flush.
  void keep() { QueueDrawing(&box_); }

  // Forgets the drawing that lies wholly within `area`: the screen already shows what it should there.
  void dropWithin(const QRegion& area) {
    std::erase_if(rects_, [&](const QRect& r) { return (QRegion(r) - area).isEmpty(); });
    region_ -= area;
  }

 private:
  void queue() {
    if (queued_) return;
    queued_ = true;
    QueueDrawing(&box_);
  }

  PictureBox& box_;
  std::vector<QRect> rects_;
  QRegion region_;
  bool queued_ = false;
  bool moved_ = false;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), tracker_(new Tracker(*this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  canvas_.setObserver(tracker_);
  resize(0, 0);
}

PictureBox::~PictureBox() {
  canvas_.setObserver(nullptr);
  if (tracker_->queued()) ForgetDrawing(this);
  delete tracker_;
  delete float_;
}

int PictureBox::borderWidth() const {
  switch (border_) {
    case Border::None:
      return 0;
    case Border::Single:
      return 1;
    case Border::Sunken:
      return 2;
  }
  return 0;
}

void PictureBox::moveTo(int left, int top) {
  if (QPoint(left, top) == pos()) return;
  move(left, top);
  if (isVisible()) tracker_->moved();
}

void PictureBox::setSize(int width, int height) {
  resize(std::max(0, width), std::max(0, height));
  resizeCanvas();
}

void PictureBox::resizeCanvas() {
  const int b = borderWidth();
  const int w = std::max(0, width() - 2 * b), h = std::max(0, height() - 2 * b);
  if (w != canvas_.width() || h != canvas_.height()) canvas_.resize(w, h, canvas_.backColor);
  if (isVisible()) tracker_->add(rect());
}

void PictureBox::setBorder(Border b) {
  if (b == border_) return;
  border_ = b;
  resizeCanvas();
}

void PictureBox::setPointer(int kind) { SetWidgetPointer(*this, kind); }
int PictureBox::pointer() const { return WidgetPointer(*this); }
void PictureBox::setCustomPointer(const std::string& cursorName) {
  SetWidgetCustomPointer(*this, cursorName);
}

void PictureBox::setToolTipText(const std::string& text) { setToolTip(ToQt(text)); }

void PictureBox::refresh() {
  // Whoever replaced the canvas wholesale may have dropped its observer.
  canvas_.setObserver(tracker_);
  if (!isVisible()) return;
  tracker_->add(rect());
  flush();
}

QRegion PictureBox::pendingDrawing() const { return tracker_->pending(); }

void PictureBox::flush() {
  if (!tracker_->queued()) return;
  if (paced_ && isVisible()) {
    // Painted when the window is due for its next frame (eventFilter), not at every event.
    tracker_->keep();
    window()->windowHandle()->requestUpdate();
    return;
  }
  const QRegion region = tracker_->pending();
  const bool moved = tracker_->wasMoved();
  tracker_->clear();
  ForgetDrawing(this);
  if (!isVisible()) return;
  // A repaint brings what a move left to paint along with it; a move alone asks for just that.
  if (!region.isEmpty())
    repaint(region);
  else if (moved)
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  // A floating piece's move goes to the screen with what was painted beneath it, not before.
  if (under_) float_->commit();
}

// The window's own pixels, when Qt paints this widget straight into them: then the canvas goes there
// in one pass, with nothing of ours for Qt to copy again. Only inside the clip Qt itself keeps to.
struct PictureBox::DirectTarget {
  QImage* image = nullptr;
  QPoint origin;  // the widget's (0, 0) in the image
  QRegion clip;
};

PictureBox::DirectTarget PictureBox::directTarget(QPainter& p) {
  DirectTarget d;
  QPaintEngine* engine = p.paintEngine();
  QBackingStore* store = backingStore();
  if (!engine || !store || devicePixelRatioF() != 1.0) return d;
  auto* image = dynamic_cast<QImage*>(store->paintDevice());
  // A grab paints the widget elsewhere: only the window's own buffer is written straight.
  if (!image || engine->paintDevice() != image || !image->isDetached()) return d;
  const QImage::Format f = image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied) return d;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || engine->systemClip().isEmpty()) return d;
  d.image = image;
  d.origin = QPoint(qRound(t.dx()), qRound(t.dy()));
  d.clip = engine->systemClip() & image->rect();
  return d;
}

void PictureBox::paintFrom(QPainter& p, const Surface& source, const QRect& target,
                           const DirectTarget* direct) {
  const int b = borderWidth();
  const QRect r = target & QRect(b, b, source.width(), source.height());
  if (r.isEmpty()) return;
  if (const std::optional<Color> one = source.uniformColor()) {
    // A sheet of one colour has no pixels to copy.
    p.fillRect(r, ToQColor(*one));
    return;
  }
  if (direct && direct->image) {
    uchar* bits = direct->image->bits();
    const qsizetype stride = direct->image->bytesPerLine();
    for (const QRect& d : direct->clip& r.translated(direct->origin)) {
      const int left = d.left() - direct->origin.x() - b, w = d.width();
      for (int y = d.top(); y <= d.bottom(); ++y) {
        // A narrow strip reads and writes one new line of memory per row: ask for the coming rows early.
        if (y + 4 <= d.bottom()) {
          __builtin_prefetch(source.row(y + 4 - direct->origin.y() - b) + left);
          __builtin_prefetch(bits + (y + 4) * stride + 4 * d.left(), 1);
        }
        const std::uint32_t* in = source.row(y - direct->origin.y() - b) + left;
        RowToRgb32(reinterpret_cast<std::uint32_t*>(bits + y * stride) + d.left(), in, w);
      }
    }
    return;
  }
  // In bands of few rows: Qt hands a taller image to helper threads, whose wake-ups cost more than
  // they save. Each band is turned into the window's own RGB32 here, so that Qt copies it as it is
  // instead of converting it.
  // At a scale of no whole number (large text) the bands' edges fall between the screen's pixels and
  // would show as lines: one band then.
  const qreal scale = devicePixelRatioF();
  const int rowsABand = scale == std::floor(scale) ? 32 : r.height();
  static std::vector<std::uint32_t> band;  // painting happens on the GUI thread only
  const int w = r.width();
  for (int top = r.top(); top <= r.bottom(); top += rowsABand) {
    const int rows = std::min(rowsABand, r.bottom() + 1 - top);
    band.resize(std::max(band.size(), static_cast<std::size_t>(w) * rows));
    for (int y = 0; y < rows; ++y)
      RowToRgb32(band.data() + static_cast<std::size_t>(y) * w, source.row(top + y - b) + (r.left() - b), w);
    const QImage part(reinterpret_cast<const uchar*>(band.data()), w, rows, w * 4, QImage::Format_RGB32);
    p.drawImage(QPoint(r.left(), top), part);
  }
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const int b = borderWidth();
  const int cw = canvas_.width(), ch = canvas_.height();
  const QRect inside(b, b, cw, ch);
  if (cw > 0 && ch > 0) {
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Under a floating piece the screen keeps what lies beneath it, for when the piece moves on.
    const QRegion beneath =
        floatShown_ ? (QRegion(floatBox_) + takeOffBox_) & QRect(b, b, under_->width(), under_->height())
                    : QRegion();
    const DirectTarget direct = directTarget(p);
    for (const QRect& r : e->region()) {
      const QRect target = r & inside;
      if (beneath.intersects(target)) {
        for (const QRect& part : beneath& target) paintFrom(p, *under_, part, &direct);
        for (const QRect& rest : QRegion(target) - beneath) paintFrom(p, canvas_, rest, &direct);
      } else {
        paintFrom(p, canvas_, target, &direct);
      }
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  if (b > 0 && !e->region().subtracted(QRegion(inside)).isEmpty()) {
    const int w = width(), h = height();
    if (border_ == Border::Single) {
      p.setPen(Qt::black);
      p.drawRect(0, 0, w - 1, h - 1);
    } else {
      // Sunken 3-D edge: dark at top and left, light at bottom and right.
      p.setPen(ToQColor(kDarkGrey));
      p.drawLine(0, 0, w - 2, 0);
      p.drawLine(0, 0, 0, h - 2);
      p.setPen(Qt::white);
      p.drawLine(0, h - 1, w - 1, h - 1);
      p.drawLine(w - 1, 0, w - 1, h - 1);
      p.setPen(Qt::black);
      p.drawLine(1, 1, w - 3, 1);
      p.drawLine(1, 1, 1, h - 3);
      p.setPen(ToQColor(kFaceGrey));
      p.drawLine(1, h - 2, w - 2, h - 2);
      p.drawLine(w - 2, 1, w - 2, h - 2);
    }
  }
  p.end();
  if (Paint) Paint();
}

QRegion PictureBox::visibleArea() const {
  // Inside every frame it lies in, less whatever lies over it: its own children and the siblings
  // stacked above it or above any frame it lies in.
  // In the window's pixels, worked out here: asking the window system would wait for its answer.
  const QWidget* top = window();
  auto global = [top](const QWidget* w) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); };
  const int b = borderWidth();
  QRegion area(QRect(mapTo(top, QPoint(b, b)), QSize(canvas_.width(), canvas_.height())));
  auto subtract = [&](const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && !w->isWindow() && w->isVisible()) area -= global(w);
  };
  for (const QObject* o : children()) subtract(o);
  for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    area &= global(parent);
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) subtract(siblings[i]);
  }
  return area;
}

bool PictureBox::beginFloat(const Surface& under, const Rect& box, const Surface& picture, int sx, int sy,
                            const Surface* mask) {
  endFloat();
  if (!isVisible() || devicePixelRatioF() != 1.0 || !window()->windowHandle()) return false;
  if (!FloatingPicture::Available()) {
    paceDrawing();
    return false;
  }
  if (!float_) float_ = new FloatingPicture(window()->windowHandle());
  if (!float_->take(picture, sx, sy, box.width(), box.height(), mask)) {
    paceDrawing();
    return false;
  }
  under_ = &under;
  const int b = borderWidth();
  floatBox_ = QRect(box.left + b, box.top + b, box.width(), box.height());
  float_->place(mapTo(window(), floatBox_.topLeft()), visibleArea());
  return true;
}

void PictureBox::moveFloat(const Rect& box) {
  if (!under_) return;
  const int b = borderWidth();
  const QRect next(box.left + b, box.top + b, box.width(), box.height());
  if (floatShown_) {
    // Whatever the canvas drew within the piece's boxes, the screen shows what lies beneath there
    // already, and the window shows the piece.
    tracker_->dropWithin(QRegion(floatBox_) + next + takeOffBox_);
  } else if (float_->ready()) {
    // From now on the window shows the piece: beneath it goes what it covers.
    floatShown_ = true;
    takeOffBox_ = next;
    tracker_->add(next);
  }
  floatBox_ = next;
  float_->place(mapTo(window(), floatBox_.topLeft()), visibleArea());
  if (!tracker_->queued()) float_->commit();
}

void PictureBox::paceDrawing() {
  if (!FloatingPicture::FramePaced()) return;
  paced_ = true;
  window()->windowHandle()->installEventFilter(this);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* e) {
  if (paced_ && e->type() == QEvent::UpdateRequest && watched == window()->windowHandle()) {
    paced_ = false;
    flush();
    paced_ = true;
  }
  return QWidget::eventFilter(watched, e);
}

void PictureBox::endFloat() {
  if (paced_) {
    // The screen catches up at once.
    paced_ = false;
    if (QWindow* w = window()->windowHandle()) w->removeEventFilter(this);
    flush();
  }
  if (!under_) return;
  if (floatShown_) {
    floatShown_ = false;
    tracker_->add(floatBox_);
    flush();
  }
  under_ = nullptr;
  float_->land();
}

const FloatingPicture* PictureBox::floating() const { return floatShown_ ? float_ : nullptr; }

namespace {
void Dispatch(const MouseHandler& handler, int button, QMouseEvent* e, int border) {
  if (handler) {
    const QPoint pos = e->position().toPoint();
    handler(button, ShiftOf(e->modifiers()), pos.x() - border, pos.y() - border);
  }
  FlushDrawing();
}
}  // namespace

void PictureBox::mousePressEvent(QMouseEvent* e) {
  const int button = ButtonOf(e->button());
  if (button == 0) return;
  Dispatch(MouseDown, button, e, borderWidth());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  Dispatch(MouseMove, ButtonsHeld(e->buttons()), e, borderWidth());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const int button = ButtonOf(e->button());
  if (button == 0) return;
  Dispatch(MouseUp, button, e, borderWidth());
}

void PictureBox::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Appearing is drawing too: it must reach the screen at the next flush, not at the next loop.
  tracker_->add(rect());
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  if (!KeyDown && !KeyPress) {
    e->ignore();  // the form receives keys its controls do not take
    return;
  }
  RunKeyHandlers(*e, KeyDown, KeyPress);
  FlushDrawing();
}

}  // namespace vx
