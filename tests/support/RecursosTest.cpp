// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound effects and hand pointers compiled into the program, and PonCursor with them.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/Label.h"
#include "platform/media/Resources.h"
#include "support/PuzzBas.h"
#include "support/Recursos.h"

namespace {

// Reads four bytes without a bounds check, so Lee makes sure that they exist before each call.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Le16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// The size is tested first, so a tag that would run past the end counts as a mismatch and memcmp
// never reads outside the buffer.
bool Tag(const std::vector<std::uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// What Lee found in one sound. Fields stay at zero, and the samples empty, when their chunk is
// absent, so the test's checks fail instead of reading leftovers.
struct Onda {
  std::uint16_t formato = 0, canales = 0, bits = 0, bloque = 0;
  std::uint32_t muestrasPorSegundo = 0, bytesPorSegundo = 0;
  std::vector<std::uint8_t> muestras;
};

// Walks the chunks of a RIFF WAVE file; fails the test on any inconsistency.
Onda Lee(const std::vector<std::uint8_t>& b, int id) {
  Onda o;
  EXPECT_TRUE(Tag(b, 0, "RIFF") && Tag(b, 8, "WAVE")) << id;
  // EXPECT_TRUE does not stop the function. Without this return, a shorter buffer would be read
  // past its end by Le32, and below 8 bytes the size subtraction would wrap.
  if (b.size() < 12) return o;
  EXPECT_EQ(Le32(b, 4), b.size() - 8) << id;
  // Chunks start after "RIFF", the 32-bit size and "WAVE", 4 bytes each.
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t n = Le32(b, at + 4);
    // A chunk that claims more than the buffer holds ends the walk, because assign would otherwise
    // copy from beyond the end.
    if (at + 8 + n > b.size()) {
      ADD_FAILURE() << "chunk past the end in sound " << id;
      break;
    }
    // Sixteen bytes of content cover the last field read, the two bytes at at + 22.
    if (Tag(b, at, "fmt ") && n >= 16) {
      o.formato = Le16(b, at + 8);
      o.canales = Le16(b, at + 10);
      o.muestrasPorSegundo = Le32(b, at + 12);
      o.bytesPorSegundo = Le32(b, at + 16);
      o.bloque = Le16(b, at + 20);
      o.bits = Le16(b, at + 22);
    } else if (Tag(b, at, "data")) {
      o.muestras.assign(b.begin() + static_cast<long>(at) + 8, b.begin() + static_cast<long>(at + 8 + n));
    }
    // Chunks are padded to an even length and the pad byte is not counted in n: with n = 5 the
    // step is 8 + 5 + 1 = 14.
    at += 8 + n + (n & 1);
  }
  return o;
}

TEST(Sonidos, AreMonoEightBitWavesOfTheirLength) {
  const struct {
    int id;
    double ms;
  } tabla[] = {{kSonidoBoton, 207},   {kSonidoFlecha, 91}, {kSonidoSelector, 230}, {kSonidoSalida, 125},
               {kSonidoLevanta, 148}, {kSonidoEnCasa, 75}, {kSonidoPagina, 57},    {kSonidoSinUso, 5234},
               {kSonidoAviso, 1903},  {kSonidoDeja, 31},   {kSonidoClic, 31},      {kSonidoLista, 31}};
  for (const auto& s : tabla) {
    const std::vector<std::uint8_t> bytes = vx::LoadSoundResource(s.id);
    ASSERT_FALSE(bytes.empty()) << s.id;
    const Onda o = Lee(bytes, s.id);
    const std::uint32_t frecuencia = s.id == kSonidoAviso ? 8000 : 11025;
    EXPECT_EQ(o.formato, 1) << s.id;
    EXPECT_EQ(o.canales, 1) << s.id;
    EXPECT_EQ(o.bits, 8) << s.id;
    EXPECT_EQ(o.bloque, 1) << s.id;
    EXPECT_EQ(o.muestrasPorSegundo, frecuencia) << s.id;
    EXPECT_EQ(o.bytesPorSegundo, frecuencia) << s.id;
    // One byte is one sample here, so the byte count over the rate gives the time: 207 ms at 11025
    // Hz is about 2282 samples. The tolerance of 1.5 ms is about 16 samples.
    EXPECT_NEAR(1000.0 * o.muestras.size() / frecuencia, s.ms, 1.5) << s.id;

    // Audible, not clipped, and starting and ending at rest (no pop at either end).
    ASSERT_GE(o.muestras.size(), 2u) << s.id;
    int pico = 0;
    // Unsigned 8-bit samples rest at 128, so the peak is the largest distance from there: samples
    // 100 and 200 lie 28 and 72 away and give 72.
    for (std::uint8_t m : o.muestras) pico = std::max(pico, std::abs(m - 128));
    EXPECT_GT(pico, 40) << s.id;
    EXPECT_LT(pico, 128) << s.id;
    EXPECT_LE(std::abs(o.muestras.back() - 128), 2) << s.id;
    // The quiet start is asked only of ids below kSonidoDeja, so this check depends on the numeric
    // order of the constants. The quiet end applies to the whole table.
    if (s.id < kSonidoDeja) {
      EXPECT_LE(std::abs(o.muestras.front() - 128), 2) << s.id;
    }
  }
}

TEST(Sonidos, TheThreeClicksAreOneFile) {
  const std::vector<std::uint8_t> diez = vx::LoadSoundResource(kSonidoDeja);
  ASSERT_FALSE(diez.empty());
  EXPECT_EQ(vx::LoadSoundResource(kSonidoClic), diez);
  EXPECT_EQ(vx::LoadSoundResource(kSonidoLista), diez);
  // A different sound must differ, or a loader that returned the same bytes for every id would
  // pass.
  EXPECT_NE(vx::LoadSoundResource(kSonidoEnCasa), diez);
}

TEST(Cursores, AreHandsOfThirtyTwoPixelsWithTheTipOnTheHotSpot) {
  for (const char* nombre : {"manoindice", "manoblanca", "manoverde", "manoroja"}) {
    const QImage img(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(nombre)));
    ASSERT_FALSE(img.isNull()) << nombre;
    EXPECT_EQ(img.size(), QSize(32, 32)) << nombre;
    EXPECT_TRUE(img.hasAlphaChannel()) << nombre;
    int cubiertos = 0;
    // The nine pixels around (12, 1), columns 11 to 13 and rows 0 to 2. Three of them must be more
    // than half opaque, which leaves room for a narrow or rounded tip.
    for (int y = 0; y <= 2; ++y)
      for (int x = 11; x <= 13; ++x) cubiertos += qAlpha(img.pixel(x, y)) > 128;
    EXPECT_GE(cubiertos, 3) << nombre << ": the finger tip is at (12, 1)";
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << nombre;
    EXPECT_EQ(qAlpha(img.pixel(31, 0)), 0) << nombre;
    // A dark outline: some opaque pixels are close to black.
    bool oscuro = false;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = img.pixel(x, y);
        // Transparent pixels can also hold black, so the alpha test keeps the background from
        // passing as an outline.
        oscuro |= qAlpha(p) > 200 && qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
      }
    EXPECT_TRUE(oscuro) << nombre;
  }
}

TEST(Cursores, PonCursorGivesTheControlTheNamedHand) {
  // The last name is written in capitals, so the lookup has to find a hand for that spelling as
  // well.
  for (const char* nombre : {kManoIndice, kManoBlanca, kManoVerde, kManoRoja, "MANOROJA"}) {
    vx::PictureBox control;
    PonCursor(control, nombre);
    EXPECT_EQ(control.pointer(), vx::kPointerCustom) << nombre;
    EXPECT_EQ(control.cursor().shape(), Qt::BitmapCursor) << nombre;
    EXPECT_EQ(control.cursor().hotSpot(), QPoint(12, 1)) << nombre;
  }
}

// The default pointer is checked first, so the custom one seen afterwards must come from
// PonCursor.
TEST(Cursores, PonCursorWorksOnTheStandardControlsToo) {
  vx::Label etiqueta;
  EXPECT_EQ(etiqueta.pointer(), vx::kPointerDefault);
  PonCursor(etiqueta, kManoIndice);
  EXPECT_EQ(etiqueta.pointer(), vx::kPointerCustom);
  EXPECT_EQ(etiqueta.cursor().hotSpot(), QPoint(12, 1));
}

TEST(Cursores, UnknownCursorLeavesThePointerAlone) {
  vx::PictureBox control;
  PonCursor(control, "ManoAzul");
  EXPECT_EQ(control.pointer(), vx::kPointerDefault);
  PonCursor(control, kManoVerde);
  // The picture is kept because pointer() would still say custom if another hand had replaced this
  // one; only comparing images shows that the cursor stayed the same.
  const QImage verde = control.cursor().pixmap().toImage();
  PonCursor(control, "");
  EXPECT_EQ(control.pointer(), vx::kPointerCustom);
  EXPECT_EQ(control.cursor().pixmap().toImage(), verde);
}

}  // namespace
