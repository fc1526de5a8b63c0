// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog: opening it on the nine sample pictures, choosing a 1024 × 768 JPEG until its
// preview is on the screen (next to a memcpy of its pixels), and listing a folder of 5,000 files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QImage>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/Ventana.h"
#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "core/Volderix.h"
#include "pieces/Cortado.h"
#include "pieces/Medidas.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureKinds.h"
#include "platform/services/Files.h"
#include "settings/AbrirFic.h"
#include "settings/FormAbrirFic.h"

namespace {

namespace fs = std::filesystem;

const char* const kMuestras[] = {"123.BMP",    "FORMAS.BMP",   "CAMPANA.JPG", "CASA.JPG",   "CATEDRAL.JPG",
                                 "FUENTE.JPG", "PALMERAS.JPG", "PUERTA.JPG",  "TRANVIA.JPG"};

// Owns a fresh temporary folder for one benchmark and deletes it with its contents on destruction.
// Pass it by reference: a copy would remove the same folder a second time.
struct Carpeta {
  std::string ruta;
  Carpeta() {
    // mkdtemp overwrites the XXXXXX in place, so the template has to be a named, writable string.
    std::string plantilla = (fs::temp_directory_path() / "vxbench.XXXXXX").string();
    ruta = ::mkdtemp(plantilla.data());
  }
  ~Carpeta() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code e;
    fs::remove_all(ruta, e);
  }
  std::string operator/(const std::string& n) const { return ruta + "/" + n; }
};

// The game in use with the picture of the folder: quiet, at full speed.
std::unique_ptr<Volderix> Juego(const Carpeta& c, const std::string& imagen) {
  ReiniciaEstado();
  G.Tablas.SaltoLinea = kSaltoLinea;
  LlenaTablasConstantes();
  G.Entorno.DirTrabajo = c.ruta;
  // The settings below come after the defaults so that they are the values in force when the
  // window is built.
  AplicaValoresDefecto();
  G.Ajustes.Sonido = 2;
  G.Ajustes.Velocidad = 100;
  G.Entorno.AnchoPantalla = 1024;
  G.Entorno.AltoPantalla = 768;
  G.Ajustes.FicheroImagen = c / imagen;
  G.Ajustes.NombreImagen = imagen;
  G.Tablero.ImagenValida = true;
  auto v = std::make_unique<Volderix>();
  ConectaVentana(*v);
  vx::Surface s;
  vx::LoadPicture(G.Ajustes.FicheroImagen, s);
  // The canvas takes its size from the loaded picture, and the piece measures are computed from
  // the canvas, so this order matters.
  v->Pic_Origin = vx::Canvas(s.width(), s.height());
  v->Pic_Origin.bitBlt(0, 0, s.width(), s.height(), s, 0, 0);
  v->Pic_Origin.keepAsPicture();
  CalculaMedidasPiezas(v->Pic_Origin);
  return v;
}

void BM_AbreAbrirFicMuestras(benchmark::State& state) {
  Carpeta c;
  // The samples are found relative to the executable; a missing one makes copy_file throw before
  // anything is timed.
  const std::string app = QCoreApplication::applicationDirPath().toStdString() + "/../app/";
  for (const char* m : kMuestras) fs::copy_file(app + m, c / m);
  auto v = Juego(c, "CASA.JPG");
  // The hook answers the dialog from code, so the loop needs no user.
  AlMostrarAbrirFic = [](AbrirFic& d) { d.Pic_No_MouseDown(); };
  for (auto _ : state) MuestraAbrirFic(*v);
  // The hook is global and would otherwise stay set for dialogs opened later.
  AlMostrarAbrirFic = nullptr;
}
BENCHMARK(BM_AbreAbrirFicMuestras)->Unit(benchmark::kMillisecond);

// 3,145,728 bytes of 32-bit pixels, not the size of the compressed file; both benchmarks report
// with it, so their rates compare directly.
constexpr std::size_t kBytesJpeg = 1024u * 768u * 4u;

void BM_EligeJpeg1024x768(benchmark::State& state) {
  Carpeta c;
  QImage img(1024, 768, QImage::Format_RGB32);
  // Each channel wraps at 256: the pixel at x = 300, y = 2 gets red 44, green 2 and blue 88 (600 -
  // 512).
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
  img.save(QString::fromStdString(c / "FOTO.JPG"), "jpg", 90);
  auto v = Juego(c, "FOTO.JPG");
  AbrirFic d(*v);
  d.show();
  // Waits at most 100 rounds of events for the window to be exposed, outside the timing, then goes
  // on either way.
  for (int i = 0; i < 100 && !(d.windowHandle() && d.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents();
  d.File1->setListIndex(0);
  for (auto _ : state) {
    d.File1_Click();
    // Inside the loop, so that pending drawing counts in the measured time.
    vx::FlushDrawing();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytesJpeg));
  d.hide();
}
BENCHMARK(BM_EligeJpeg1024x768)->Unit(benchmark::kMillisecond);

void BM_MemcpyJpeg1024x768(benchmark::State& state) {
  std::vector<std::uint32_t> de(1024 * 768, 0xFF336699u), a(1024 * 768);
  for (auto _ : state) {
    std::memcpy(a.data(), de.data(), kBytesJpeg);
    // Makes the compiler treat the copied bytes as observed, so it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytesJpeg));
}
BENCHMARK(BM_MemcpyJpeg1024x768)->Unit(benchmark::kMillisecond);

// The file list pointed at a folder of 5,000 pictures (and as many other files it filters out).
void BM_ListaCincoMilFicheros(benchmark::State& state) {
  Carpeta c;
  for (int i = 0; i < 5000; ++i) {
    // Even numbers give foto0.PNG, odd ones foto1.jpg, so the pattern must match both cases. The
    // temporary stream leaves an empty file.
    std::ofstream(c / ("foto" + std::to_string(i) + (i % 2 ? ".jpg" : ".PNG")));
    std::ofstream(c / ("nota" + std::to_string(i) + ".txt"));
  }
  vx::FileList lista;
  lista.setPattern(vx::PictureFilePattern());
  for (auto _ : state) {
    lista.setPath(c.ruta);
    // A wrong count marks the run as failed instead of reporting a time for an incomplete or
    // unfiltered list.
    if (lista.listCount() != 5000) state.SkipWithError("the list does not hold the 5,000 pictures");
  }
}
BENCHMARK(BM_ListaCincoMilFicheros)->Unit(benchmark::kMillisecond);

}  // namespace
