// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded Liberation Sans drawn without antialiasing into surfaces.
#include "platform/media/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <vector>

#include "platform/raster/Surface.h"

namespace vx {
namespace {

// The family the embedded faces register; Debian's copy is the fallback for tools built without them.
QString EmbeddedFamily() {
  // The lambda runs once, on the first call, so the faces are registered with Qt a single time and
  // later calls return the stored name.
  static const QString family = [] {
    QString name;
    for (const char* face : {"Regular", "Bold"}) {
      int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(face));
      if (id < 0)
        id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-%1.ttf").arg(face));
      // Both faces are loaded, but the first one that registers names the family; setBold later
      // picks between them under that name.
      if (id >= 0 && name.isEmpty()) {
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) name = families.first();
      }
    }
    return name.isEmpty() ? QStringLiteral("Liberation Sans") : name;
  }();
  return family;
}

class EmbeddedSans final : public Font {
 public:
  EmbeddedSans(int pixelSize, bool bold) : font_(EmbeddedFamily()), metrics_(font_) {
    font_.setPixelSize(pixelSize);
    font_.setBold(bold);
    // The windows were laid out for crisp bitmap text: no smoothing, whole-pixel advances.
    font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font_.setHintingPreference(QFont::PreferFullHinting);
    // QFontMetrics copies the font it is given, so it is rebuilt once size, weight and hinting are
    // set; otherwise widths would be those of the default size.
    metrics_ = QFontMetrics(font_);
  }

  int textWidth(std::string_view text) const override {
    return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

  int textHeight() const override { return metrics_.height(); }

  // The point (x, y) is the top left of the text line, not its baseline.
  void draw(Surface& target, int x, int y, std::string_view text, Color color) const override {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.isEmpty()) return;
    // Glyphs may reach left of the origin or beyond the advance (italics, overhangs): leave room.
    const int pad = metrics_.height();
    // With a height of 13 and an advance of 40 the mask is 66 wide; the text starts at column 13
    // and the mask is placed at x - 13, so the origin lands on x.
    const int w = metrics_.horizontalAdvance(s) + 2 * pad;
    const int h = metrics_.height();
    if (w <= 0 || h <= 0) return;
    QImage mask(w, h, QImage::Format_Alpha8);
    if (mask.isNull()) return;
    mask.fill(0);
    {
      // The painter's scope ends before the mask's pixels are read, so drawing is finished by
      // then.
      QPainter p(&mask);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setFont(font_);
      p.setPen(QColor(0, 0, 0, 255));
      p.drawText(pad, metrics_.ascent(), s);
    }
    // QImage pads its rows to four bytes (66 become 68), so they are repacked here at a stride of
    // exactly w.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
      const uchar* src = mask.constScanLine(j);
      for (int i = 0; i < w; ++i) bits[static_cast<std::size_t>(j) * w + i] = src[i] >= 128 ? 1 : 0;
    }
    target.drawMask(x - pad, y, bits.data(), w, h, w, color);
  }

 private:
  QFont font_;
  QFontMetrics metrics_;
};

}  // namespace

const Font& EmbeddedFont(int pixelSize, bool bold) {
  static std::map<std::pair<int, bool>, std::unique_ptr<EmbeddedSans>> cache;
  // A new key yields an empty slot, filled below; entries are never erased, so returned references
  // stay valid.
  auto& slot = cache[{pixelSize, bold}];
  if (!slot) slot = std::make_unique<EmbeddedSans>(pixelSize, bold);
  return *slot;
}

}  // namespace vx
