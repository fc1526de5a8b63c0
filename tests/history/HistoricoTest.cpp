// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file: reading with its capacity rules and notices, fixed widths, and appending that
// never damages the records already there.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Constantes.h"
#include "core/PuzzGbl.h"
#include "core/Reinicio.h"
#include "history/Historico.h"
#include "history/TextosHistorico.h"
#include "platform/services/Files.h"
#include "tests/core/Apoyo.h"
#include "tests/history/Partida.h"

namespace fs = std::filesystem;

namespace {

// Each test writes a history file into its own temporary folder, calls the reader or the appender,
// and checks the returned code, the records in G.Historia and the notices that an Avisos object
// has collected. LeeHistorico loads the file into the global table, LeeFicheroHistorico gives the
// same result as a value, and GrabaHistorico adds the game described by the globals to both table
// and file. Records count from 1, as slot 0 of the table holds none. An Avisos object has to exist
// before the call whose notices it is to collect.
const std::string kRegistro =
    "\"18/12/2026\",\"11:42:07\",\"PALMERAS.JPG\",640,480,8,1,64,80,60,43.527,125,50,\"Ana      \"";

// GoogleTest builds a new fixture object for each test, so each gets a folder of its own, but G is
// global and outlives them. SetUp therefore resets it first and sets the line end and the working
// folder afterwards, so that the reset cannot undo them.
class HistoricoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstado();
    G.Tablas.SaltoLinea = kSaltoLinea;
    G.Entorno.DirTrabajo = carpeta.ruta;
  }
  std::string Fichero() const { return carpeta / "VOLDRIX.HIS"; }
  // The table has one slot more than it can hold records: 121 elements give a capacity of 120.
  int Capacidad() const { return static_cast<int>(G.Historia.Historico.size()) - 1; }

  // The globals of a just-completed 8 × 8 puzzle.
  void PuzzleResuelto() {
    // The difficulty has more digits than the 43.527 of kRegistro, so a record that is appended
    // can be told from one written by the test.
    vxtest::PartidaTerminada(43.527363f, 125);
    G.Ajustes.FactorPegado = 50;
    // Names are nine characters wide in a record, so "Ana" is followed by six spaces.
    G.Ajustes.NombreJugador = "Ana      ";
  }

  CarpetaTemporal carpeta;
};

TEST_F(HistoricoTest, EmptyFileGivesNoRecordsAndNoNotice) {
  EscribeFichero(Fichero(), "");
  Avisos avisos;
  // An empty file is a valid history without records and returns 0, unlike a missing one, which
  // returns 53. The table still gets its smallest capacity.
  EXPECT_EQ(LeeHistorico(), 0);
  EXPECT_EQ(G.Historia.NroHistoricos, 0);
  EXPECT_EQ(Capacidad(), 120);
  EXPECT_TRUE(avisos.lista.empty());
}

// The reader only reads: the records and the notices come back in the value, the history the game
// holds stays as it was, and LeeHistorico then hands the records over and shows the notices.
TEST_F(HistoricoTest, TheReaderHandsBackRecordsAndNoticesAndLeavesTheGameAlone) {
  // The word "ancho" stands where the picture's width belongs, which makes this line unreadable
  // with error 13.
  const std::string danada = "\"1/1/2027\",\"10:00:00\",\"X.BMP\",ancho,480,8,1,64,80,60,1.5,9,50,\"Eva\"";
  EscribeFichero(Fichero(), kRegistro + "\r\n" + danada + "\r\n" + kRegistro + "\r\n");
  // A history of one record under another name is put in memory first, so that any write by the
  // reader to the game's table would show.
  G.Historia.Historico.assign(121, DatosHistorico{});
  G.Historia.Historico[1].Nombre = "Luis     ";
  G.Historia.NroHistoricos = 1;
  Avisos avisos;
  const HistoricoLeido leido = LeeFicheroHistorico();
  EXPECT_TRUE(avisos.lista.empty());
  EXPECT_EQ(G.Historia.NroHistoricos, 1);
  EXPECT_EQ(G.Historia.Historico[1].Nombre, "Luis     ");
  // An error code does not mean that nothing was read: 13 comes back together with the two good
  // records.
  EXPECT_EQ(leido.ErrorFichero, 13);
  ASSERT_EQ(leido.Historico.NroHistoricos, 2);
  EXPECT_EQ(leido.Historico.Historico[2].Nombre, "Ana      ");
  ASSERT_EQ(leido.Avisos.size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with this prefix. The prefix stops before the accented letter.
  EXPECT_EQ(leido.Avisos[0].Texto.rfind("HIS ERROR 13: Una l", 0), 0u) << leido.Avisos[0].Texto;

  EXPECT_EQ(LeeHistorico(), 13);
  EXPECT_EQ(G.Historia.NroHistoricos, 2);
  EXPECT_EQ(G.Historia.Historico[1].Nombre, "Ana      ");
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].texto, leido.Avisos[0].Texto);
}

TEST_F(HistoricoTest, RecordFieldsAreReadInOrder) {
  EscribeFichero(Fichero(), kRegistro + "\r\n");
  LeeHistorico();
  ASSERT_EQ(G.Historia.NroHistoricos, 1);
  // The ten numbers of kRegistro all differ, so two fields read in the wrong order cannot pass.
  // They also fit together: 8 × 8 gives 64 pieces, and 640 / 8 by 480 / 8 gives pieces of 80 × 60.
  const DatosHistorico& h = G.Historia.Historico[1];
  EXPECT_EQ(h.Fecha, "18/12/2026");
  EXPECT_EQ(h.Hora, "11:42:07");
  EXPECT_EQ(h.ArchivoImagen, "PALMERAS.JPG");
  EXPECT_EQ(h.AnchoPuzzle, 640);
  EXPECT_EQ(h.AltoPuzzle, 480);
  EXPECT_EQ(h.PiezasLado, 8);
  EXPECT_EQ(h.TipoPieza, 1);
  EXPECT_EQ(h.NroPiezas, 64);
  EXPECT_EQ(h.AnchoPieza, 80);
  EXPECT_EQ(h.AltoPieza, 60);
  EXPECT_FLOAT_EQ(h.Dificultad, 43.527f);
  EXPECT_EQ(h.Tiempo, 125);
  EXPECT_EQ(h.FactorPegado, 50);
  EXPECT_EQ(h.Nombre, "Ana      ");
}

TEST_F(HistoricoTest, CapacityGrowsByTwentyAndKeepsTwentyFree) {
  // The capacity is at least 120 and rises in steps of 20 until 20 slots are free. With 100
  // records 120 is just enough; 101 would leave 19 free, so it becomes 140. In the same way 120
  // records fit 140, and 121 need 160.
  const struct {
    int registros, capacidad;
  } casos[] = {{1, 120}, {100, 120}, {101, 140}, {120, 140}, {121, 160}};
  for (const auto& c : casos) {
    std::string texto;
    for (int i = 0; i < c.registros; ++i) texto += kRegistro + "\r\n";
    EscribeFichero(Fichero(), texto);
    LeeHistorico();
    EXPECT_EQ(G.Historia.NroHistoricos, c.registros);
    EXPECT_EQ(Capacidad(), c.capacidad) << c.registros << " records";
  }
}

TEST_F(HistoricoTest, FixedWidthFieldsAreCutOrPadded) {
  // The first line has fields that are too long or too short for their widths: 10 for the date, 8
  // for the time, 12 for the picture and 9 for the name. The second has spaces around its fields,
  // which are dropped, and a comma inside quotes, which belongs to the name and does not end the
  // field.
  EscribeFichero(Fichero(),
                 "\"18/12/20261\",\"9:05\",\"UNA FOTO MUY LARGA.JPG\",640,480,8,1,64,80,60,43.5,125,50,"
                 "\"Bartolomeo\"\r\n"
                 "  \"1/2/2027\" , \"10:00:00\",\"A, B.BMP\",640,480,8,1,64,80,60,43.5,125,50,\"Eva\"\r\n");
  LeeHistorico();
  ASSERT_EQ(G.Historia.NroHistoricos, 2);
  EXPECT_EQ(G.Historia.Historico[1].Fecha, "18/12/2026");
  EXPECT_EQ(G.Historia.Historico[1].Hora, "9:05    ");
  EXPECT_EQ(G.Historia.Historico[1].ArchivoImagen, "UNA FOTO MUY");
  EXPECT_EQ(G.Historia.Historico[1].Nombre, "Bartolome");
  EXPECT_EQ(G.Historia.Historico[2].Fecha, "1/2/2027  ");
  EXPECT_EQ(G.Historia.Historico[2].ArchivoImagen, "A, B.BMP    ");
  EXPECT_EQ(G.Historia.Historico[2].Nombre, "Eva      ");
}

TEST_F(HistoricoTest, MissingFileTellsThePlayerOnTwoLines) {
  Avisos avisos;
  // No file is written here, only the folder exists. The table must still come out with its 120
  // slots, because the next solve is stored in it.
  EXPECT_EQ(LeeHistorico(), 53);
  EXPECT_EQ(G.Historia.NroHistoricos, 0);
  EXPECT_EQ(Capacidad(), 120);
  ASSERT_EQ(avisos.lista.size(), 1u);
  EXPECT_EQ(avisos.lista[0].titulo, "Error leyendo el fichero hist\xC3\xB3rico");
  EXPECT_EQ(
      avisos.lista[0].texto,
      "No se encuentra el fichero Hist\xC3\xB3rico. Se crear\xC3\xA1 de nuevo la pr\xC3\xB3xima vez que "
      "termine de resolver un puzzle.");
  EXPECT_EQ(avisos.lista[0].lineas, 2);
}

TEST_F(HistoricoTest, MissingFolderAndUnreadableFileHaveOneLineNotices) {
  const struct {
    std::string dir;
    const char* texto;
  } casos[] = {
      {carpeta / "no/existe", "HIS ERROR 76: No existe el fichero Hist\xC3\xB3rico"},
      {carpeta / "dir", "HIS ERROR 75"},
      {carpeta / "tubo", "HIS ERROR 75"},     // a named pipe, refused without waiting for a writer
      {carpeta / "enchufe", "HIS ERROR 75"},  // a socket: something in the file's place, no drive
  };
  fs::create_directories(carpeta / "dir/VOLDRIX.HIS");
  fs::create_directories(carpeta / "tubo");
  ASSERT_EQ(::mkfifo((carpeta / "tubo/VOLDRIX.HIS").c_str(), 0600), 0);
  fs::create_directories(carpeta / "enchufe");
  const int enchufe = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un dir{};
  dir.sun_family = AF_UNIX;
  const std::string ruta = carpeta / "enchufe/VOLDRIX.HIS";
  ASSERT_LT(ruta.size(), sizeof dir.sun_path);
  ruta.copy(dir.sun_path, ruta.size());
  ASSERT_EQ(::bind(enchufe, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0);
  for (const auto& c : casos) {
    G.Entorno.DirTrabajo = c.dir;
    Avisos avisos;
    LeeHistorico();
    ASSERT_EQ(avisos.lista.size(), 1u) << c.dir;
    EXPECT_EQ(avisos.lista[0].texto, c.texto);
    EXPECT_EQ(avisos.lista[0].lineas, 1);
    EXPECT_EQ(G.Historia.NroHistoricos, 0);
  }
  ::close(enchufe);
}

TEST_F(HistoricoTest, NoticeTextsOfErrorsThatCannotBeProvokedHere) {
  // The text functions are called directly with the code, so no real lack of memory or absent
  // drive is needed.
  EXPECT_EQ(TextoErrorHistorico(7), "HIS ERROR 7 : Insuficiente memoria");
  // The expected drive is worked out from the test's own folder, which changes from run to run.
  EXPECT_EQ(TextoErrorHistorico(68),
            "HIS ERROR 68: Unidad " + vx::DriveOf(G.Entorno.DirTrabajo) + ": no preparada");
  // A code without a sentence of its own gives just the number.
  EXPECT_EQ(TextoErrorHistorico(61), "HIS ERROR 61");
  EXPECT_EQ(LineasErrorHistorico(7), 1);
}

// Lines with text where a number belongs are left out and told once, with their count; the good
// records around them load as if the damaged lines were not there.
TEST_F(HistoricoTest, DamagedLinesAreLeftOutAndToldOnceWithTheirCount) {
  // The two damaged lines fail at different places, one in the first number and the other in the
  // last but one, so a line is also dropped when most of it has been read.
  const std::string danada1 = "\"1/1/2027\",\"10:00:00\",\"X.BMP\",ancho,480,8,1,64,80,60,1.5,9,50,\"Eva\"";
  const std::string danada2 = "\"1/1/2027\",\"10:00:00\",\"X.BMP\",640,480,8,1,64,80,60,1.5,nada,50,\"Eva\"";
  // One damaged line and several are worded differently, and only the plural form carries the
  // count. The damaged lines lie between good ones, so the reader has to find its place again
  // after each.
  const struct {
    std::string texto;
    int registros;
    std::string aviso;
  } casos[] = {
      {kRegistro + "\r\n" + danada1 + "\r\n" + kRegistro + "\r\n", 2,
       "HIS ERROR 13: Una l\xC3\xADnea del fichero Hist\xC3\xB3rico no se ha podido leer y se ha dejado "
       "fuera. "
       "Los dem\xC3\xA1s puzzles resueltos se han cargado."},
      {kRegistro + "\r\n" + danada1 + "\r\n" + danada2 + "\r\n" + kRegistro + "\r\n", 2,
       "HIS ERROR 13: 2 l\xC3\xADneas del fichero Hist\xC3\xB3rico no se han podido leer y se han dejado "
       "fuera. Los dem\xC3\xA1s puzzles resueltos se han cargado."},
  };
  for (const auto& c : casos) {
    EscribeFichero(Fichero(), c.texto);
    Avisos avisos;
    EXPECT_EQ(LeeHistorico(), 13);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Error leyendo el fichero hist\xC3\xB3rico");
    EXPECT_EQ(avisos.lista[0].texto, c.aviso);
    EXPECT_EQ(avisos.lista[0].lineas, 3);
    ASSERT_EQ(G.Historia.NroHistoricos, c.registros);
    for (int i = 1; i <= c.registros; ++i) EXPECT_EQ(G.Historia.Historico[i].Nombre, "Ana      ") << i;
    EXPECT_EQ(Capacidad(), 120);
  }
}

// A thousand lines of text in every number field: one notice, not ten thousand, and no record.
TEST_F(HistoricoTest, FileOfDamagedLinesGivesOneNotice) {
  fs::copy_file(std::string(VX_SOURCE_DIR) + "/tests/fixtures/history-text-in-numbers.his", Fichero());
  Avisos avisos;
  LeeHistorico();
  ASSERT_EQ(avisos.lista.size(), 1u);
  // The space before the number is part of the search, so that a larger count ending in the same
  // digits, such as 11000, does not match.
  EXPECT_NE(avisos.lista[0].texto.find(" 1000 l\xC3\xADneas "), std::string::npos) << avisos.lista[0].texto;
  EXPECT_EQ(G.Historia.NroHistoricos, 0);
  EXPECT_EQ(Capacidad(), 120);
}

// Lines that give no record stop being read once they are as many as a full history, so that the
// reading of a file of damage ends soon; the lines past them are counted in the notice too.
TEST_F(HistoricoTest, DamagedLinesAreReadNoFurtherThanAFullHistory) {
  const std::string danada = "\"a\",\"b\",\"c\",x,x,x,x,x,x,x,x,x,x,\"d\"\r\n";
  const struct {
    int danadas;
    int registros, fuera;
  } casos[] = {{32766, 1, 32766}, {40000, 0, 40001}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.danadas);
    std::string texto;
    texto.reserve(static_cast<std::size_t>(c.danadas) * danada.size());
    for (int i = 0; i < c.danadas; ++i) texto += danada;
    texto += kRegistro + "\r\n";
    EscribeFichero(Fichero(), texto);
    Avisos avisos;
    LeeHistorico();
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_NE(avisos.lista[0].texto.find(" " + std::to_string(c.fuera) + " l\xC3\xADneas "),
              std::string::npos)
        << avisos.lista[0].texto;
    EXPECT_EQ(G.Historia.NroHistoricos, c.registros);
  }
}

// A full history (the 16-bit count's 32767 records) is read without a word, even when an older
// game wrote more; a solve then records nothing, in memory or in the file, and says so once.
TEST_F(HistoricoTest, AFullHistoryIsReadWholeAndRecordsNothingMore) {
  // 32767 fills the table exactly; 40000 has 7233 records more, which are passed over without an
  // error or a notice.
  for (const int registros : {32767, 40000}) {
    SCOPED_TRACE(registros);
    std::string texto;
    texto.reserve(static_cast<std::size_t>(registros) * (kRegistro.size() + 2));
    for (int i = 0; i < registros; ++i) texto += kRegistro + "\r\n";
    EscribeFichero(Fichero(), texto);
    Avisos avisos;
    EXPECT_EQ(LeeHistorico(), 0);
    EXPECT_TRUE(avisos.lista.empty()) << avisos.lista[0].texto;
    EXPECT_EQ(G.Historia.NroHistoricos, 32767);
    PuzzleResuelto();
    GrabaHistorico();
    // The second solve checks that the notice is not repeated. It is due again in the next pass of
    // the loop, after the file has been loaded anew.
    GrabaHistorico();
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Fichero hist\xC3\xB3rico lleno");
    EXPECT_EQ(avisos.lista[0].texto, TextoHistoricoLleno(32767));
    EXPECT_EQ(avisos.lista[0].lineas, 3);
    EXPECT_EQ(G.Historia.NroHistoricos, 32767);
    // The whole file is compared, so in the pass of 40000 the records that did not fit in memory
    // must have survived as well.
    EXPECT_EQ(LeeFichero(Fichero()), texto) << "the file is left as it was";
  }
}

// A file larger than any history the game writes (a sparse file just over 64 MB) is refused at once
// for its size, a link to a device that never ends as a file that cannot be opened. The
// file stays as it is: the next solve appends to it.
TEST_F(HistoricoTest, FileTooLargeToHoldIsRefusedAndKept) {
  const std::uintmax_t grande = (std::uintmax_t{64} << 20) + 1;
  Avisos avisos;
  for (const bool sinFin : {true, false}) {
    SCOPED_TRACE(sinFin ? "/dev/zero" : "sparse file");
    fs::remove(Fichero());
    if (sinFin) {
      fs::create_symlink("/dev/zero", Fichero());
    } else {
      EscribeFichero(Fichero(), kRegistro + "\r\n");
      fs::resize_file(Fichero(), grande);
    }
    avisos.lista.clear();
    // A device is no file the game wrote: it cannot be opened as one.
    EXPECT_EQ(LeeHistorico(), sinFin ? 75 : 14);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].texto, sinFin
                                         ? "HIS ERROR 75"
                                         : "HIS ERROR 14: El fichero Hist\xC3\xB3rico es m\xC3\xA1s grande "
                                           "que cualquiera que escriba el juego y no se ha le\xC3\xAD"
                                           "do");
    EXPECT_EQ(avisos.lista[0].lineas, sinFin ? 1 : 2);
    EXPECT_EQ(G.Historia.NroHistoricos, 0);
    EXPECT_EQ(Capacidad(), 120);
  }
  PuzzleResuelto();
  GrabaHistorico();
  EXPECT_GT(fs::file_size(Fichero()), grande);
  std::ifstream f(Fichero(), std::ios::binary);
  std::string inicio(kRegistro.size(), '\0');
  f.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
  EXPECT_EQ(inicio, kRegistro) << "the records already there stay";
}

TEST_F(HistoricoTest, OutOfRangeNumberIsSkippedSilently) {
  EscribeFichero(Fichero(),
                 "\"1/1/2027\",\"10:00:00\",\"X.BMP\",99999,480,8,1,64,80,60,1.5,9,50,\"Eva\"\r\n");
  Avisos avisos;
  // A number too large for its field returns 6 but, unlike text in its place, does not cost the
  // record: the line is kept and the fields after it are read.
  EXPECT_EQ(LeeHistorico(), 6);
  EXPECT_TRUE(avisos.lista.empty());
  ASSERT_EQ(G.Historia.NroHistoricos, 1);
  EXPECT_EQ(G.Historia.Historico[1].AltoPuzzle, 480);
}

TEST_F(HistoricoTest, LineCutShortIsIgnoredSilentlyWithoutTakingTheNextRecord) {
  const std::string corta = "\"1/1/2027\",\"10:00:00\",\"X.BMP\",640,480";
  for (const std::string& texto : {kRegistro + "\r\n" + corta,                                   // last line
                                   kRegistro + "\r\n" + corta + "\r\n" + kRegistro + "\r\n"}) {  // inside
    EscribeFichero(Fichero(), texto);
    Avisos avisos;
    EXPECT_EQ(LeeHistorico(), 62);
    EXPECT_TRUE(avisos.lista.empty());
    // The length tells the two texts apart. A record has 85 characters, so the limit is 170: the
    // first text has 124 and holds one good record, the second has 213 and holds two.
    const int esperados = texto.size() > kRegistro.size() * 2 ? 2 : 1;
    ASSERT_EQ(G.Historia.NroHistoricos, esperados);
    for (int i = 1; i <= esperados; ++i) EXPECT_EQ(G.Historia.Historico[i].Nombre, "Ana      ") << i;
  }
}

TEST_F(HistoricoTest, AppendedRecordReadsBackWithTheSameDifficulty) {
  // Values such as 0.1 and 1/3 have no exact binary form, so they come back unchanged only if
  // enough digits are written.
  const float dificultades[] = {43.527363f, 0.1f, 99.9f, 17.188f, 1.0f / 3.0f};
  Avisos avisos;
  for (float d : dificultades) {
    fs::remove(Fichero());
    // The reset also clears the history in memory, so each pass starts with neither file nor
    // records. The working folder is set again after it, as in SetUp.
    ReiniciaEstado();
    G.Entorno.DirTrabajo = carpeta.ruta;
    LeeHistorico();
    PuzzleResuelto();
    G.Tablero.Dificultad = d;
    GrabaHistorico();
    ASSERT_EQ(G.Historia.NroHistoricos, 1);
    // A copy and not a reference, because the next LeeHistorico fills the table again.
    const DatosHistorico enMemoria = G.Historia.Historico[1];
    LeeHistorico();
    ASSERT_EQ(G.Historia.NroHistoricos, 1);
    // The comparison is exact, with no tolerance, unlike the one for a value typed with three
    // decimals.
    EXPECT_EQ(G.Historia.Historico[1].Dificultad, d);
    EXPECT_EQ(G.Historia.Historico[1].Fecha, enMemoria.Fecha);
    EXPECT_EQ(G.Historia.Historico[1].Hora, enMemoria.Hora);
    EXPECT_EQ(G.Historia.Historico[1].Hora.size(), 8u);
    EXPECT_EQ(G.Historia.Historico[1].ArchivoImagen, "PALMERAS.JPG");
    EXPECT_EQ(G.Historia.Historico[1].Tiempo, 125);
    EXPECT_EQ(G.Historia.Historico[1].Nombre, "Ana      ");
  }
  // Each pass removed the file before writing, so it holds the single line of the last difficulty.
  const std::string linea = LeeFichero(Fichero());
  EXPECT_EQ(linea.substr(linea.size() - 2), "\r\n");
  EXPECT_NE(linea.find(",\"PALMERAS.JPG\",640,480,8,1,64,80,60,"), std::string::npos);
}

// The player's and the picture's names may hold a quote, a comma, line ends and bytes that are not
// UTF-8; the record keeps its line, the records after it read as written.
TEST_F(HistoricoTest, HostileNamesRoundTripWithoutBreakingTheRecord) {
  PuzzleResuelto();
  // Far longer than the 12 characters of the field, with quotes and a comma that could end it
  // early and a line end that could split the record.
  G.Ajustes.NombreImagen = "\"a\",b\r\n" + std::string(200, 'c');
  G.Ajustes.NombreJugador = "\xFFO\"N,\r\nxyz";
  GrabaHistorico();
  // An ordinary record follows the difficult one, to show that the reader is still in step after
  // it.
  PuzzleResuelto();
  GrabaHistorico();
  PuzzleResuelto();
  // The literal is in two parts because the "a" would otherwise be taken as another hexadecimal
  // digit of the escape.
  G.Ajustes.NombreImagen =
      "foto\xF1"
      "a.bmp";  // Latin-1, as older systems name files
  GrabaHistorico();
  const std::string texto = LeeFichero(Fichero());
  // Three records must give three line ends; one more would mean that a line end in a name had
  // reached the file.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 3);
  Avisos avisos;
  LeeHistorico();
  EXPECT_TRUE(avisos.lista.empty());
  ASSERT_EQ(G.Historia.NroHistoricos, 3);
  // Each of the two line-end characters became a space, and the cut to 12 characters leaves five
  // of the 200 letters.
  EXPECT_EQ(G.Historia.Historico[1].ArchivoImagen, "\"a\",b  ccccc");
  // The byte that is not UTF-8 became the replacement character. That takes three bytes but counts
  // as one of the nine characters, so "xy" still fits and "z" is cut.
  EXPECT_EQ(G.Historia.Historico[1].Nombre, "\xEF\xBF\xBDO\"N,  xy");
  EXPECT_EQ(G.Historia.Historico[1].Tiempo, 125);
  EXPECT_EQ(G.Historia.Historico[1].FactorPegado, 50);
  EXPECT_EQ(G.Historia.Historico[2].ArchivoImagen, "PALMERAS.JPG");
  EXPECT_EQ(G.Historia.Historico[2].Nombre, "Ana      ");
  EXPECT_EQ(G.Historia.Historico[3].ArchivoImagen, "fotoña.bmp  ") << "shown as the browser lists it";
}

TEST_F(HistoricoTest, AppendingAfterALineCutShortStartsAFreshLine) {
  // The file ends in the middle of a record, without a line end. Were the new record written
  // straight after it, the two would form one line and the new one would be lost.
  EscribeFichero(Fichero(), kRegistro + "\r\n\"1/1/2027\",\"10:0");
  LeeHistorico();
  ASSERT_EQ(G.Historia.NroHistoricos, 1);
  PuzzleResuelto();
  G.Ajustes.NombreJugador = "Eva      ";
  GrabaHistorico();
  EXPECT_EQ(G.Historia.NroHistoricos, 2);
  const std::string texto = LeeFichero(Fichero());
  EXPECT_EQ(texto.substr(0, kRegistro.size() + 2), kRegistro + "\r\n") << "earlier records stay as they were";
  LeeHistorico();
  // On reading again the cut line is still ignored, so the new record is number 2 and not 3.
  ASSERT_EQ(G.Historia.NroHistoricos, 2);
  EXPECT_EQ(G.Historia.Historico[1].Nombre, "Ana      ");
  EXPECT_EQ(G.Historia.Historico[2].Nombre, "Eva      ");
}

TEST_F(HistoricoTest, AppendingToAFullTableGrowsItByTwenty) {
  std::string texto;
  for (int i = 0; i < 120; ++i) texto += kRegistro + "\r\n";
  EscribeFichero(Fichero(), texto);
  LeeHistorico();
  ASSERT_EQ(Capacidad(), 140);
  PuzzleResuelto();
  // There are 20 free slots after the load, so the first 20 solves fill the table to 140 and the
  // 21st makes it grow to 160. Appending does not keep 20 slots free as reading does: 141 records
  // would then need 180.
  for (int i = 0; i < 21; ++i) GrabaHistorico();
  EXPECT_EQ(G.Historia.NroHistoricos, 141);
  EXPECT_EQ(Capacidad(), 160);
  LeeHistorico();
  EXPECT_EQ(G.Historia.NroHistoricos, 141);
}

TEST_F(HistoricoTest, FirstSolveCreatesTheMissingFile) {
  Avisos avisos;
  // The file is still missing, which gives the one notice expected at the end. The second read
  // finds the file that the solve created and adds none.
  LeeHistorico();
  PuzzleResuelto();
  GrabaHistorico();
  ASSERT_TRUE(fs::exists(Fichero()));
  LeeHistorico();
  EXPECT_EQ(G.Historia.NroHistoricos, 1);
  EXPECT_EQ(avisos.lista.size(), 1u) << "only the notice of the missing file";
}

// A record the notice says was not added is not in the file: a sync that fails takes the line back,
// and so does the sync of the folder when the append made the file. A link in the file's place is
// not followed: the lines never go into the file it points to.
TEST_F(HistoricoTest, AFailedAppendLeavesTheFileAsTheNoticeSays) {
  CarpetaTemporal otra;
  const std::string ajeno = otra / "ajeno";
  const struct {
    const char* caso;
    bool existe, enlace;
    std::string fallo;
    vx::FileStep paso;
    int error;
  } casos[] = {
      {"the file's sync fails", true, false, "VOLDRIX.HIS", vx::FileStep::Sync, EIO},
      {"the new file's folder sync fails", false, false, carpeta.ruta, vx::FileStep::Sync, EIO},
      {"a link in the file's place", false, true, "", vx::FileStep::Open, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    fs::remove(Fichero());
    EscribeFichero(ajeno, kRegistro + "\r\n");
    if (c.existe) EscribeFichero(Fichero(), kRegistro + "\r\n");
    if (c.enlace) fs::create_symlink(ajeno, Fichero());
    vx::SetFileFaultForTesting(c.fallo, c.paso, c.error);
    PuzzleResuelto();
    Avisos avisos;
    GrabaHistorico();
    vx::SetFileFaultForTesting("", vx::FileStep::Open, 0);
    ASSERT_EQ(avisos.lista.size(), 1u);
    EXPECT_EQ(avisos.lista[0].titulo, "Error grabando el fichero hist\xC3\xB3rico");
    EXPECT_EQ(avisos.lista[0].texto.find("HIS ERROR "), 0u) << avisos.lista[0].texto;
    EXPECT_EQ(LeeFichero(ajeno), kRegistro + "\r\n") << "another file is never written";
    if (c.enlace) {
      EXPECT_TRUE(fs::is_symlink(Fichero()));
      continue;
    }
    G.Historia = {};
    LeeHistorico();
    EXPECT_EQ(G.Historia.NroHistoricos, c.existe ? 1 : 0) << "the file holds no record that was not added";
  }
}

}  // namespace
