// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files that are not what the game wrote: pipes and devices in a file's place, files too large,
// items too long, a disk that fills during a write, a process killed mid-way, two games at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"
#include "tests/services/TempFolder.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

// Runs `open` on a named pipe with no writer. Should it block, a writer is opened to set it free,
// so that the failure is reported rather than a test that never ends.
int OpenOfPipe(const std::string& fifo, const std::function<int()>& open) {
  auto hecho = std::async(std::launch::async, open);
  if (hecho.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return hecho.get();
  const int w = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (w >= 0) ::close(w);
  ADD_FAILURE() << "the open of a named pipe blocked";
  return hecho.get();
}

TEST(HostileFiles, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo((dir / "VOLDRIX.INI").c_str(), 0600), 0);
  fs::create_directory(dir / "carpeta");
  fs::create_symlink("/dev/zero", dir / "cero");
  for (const std::string nombre : {"VOLDRIX.INI", "carpeta", "cero"}) {
    SCOPED_TRACE(nombre);
    const std::string ruta = dir / nombre;
    EXPECT_EQ(OpenOfPipe(ruta,
                         [&] {
                           int fd = -1;
                           const int e = OpenForReading(ruta, &fd);
                           if (fd >= 0) ::close(fd);
                           return e;
                         }),
              kErrPathFileAccess);
    EXPECT_EQ(OpenOfPipe(ruta,
                         [&] {
                           std::string bytes;
                           return ReadWholeFile(ruta, bytes, 1 << 20);
                         }),
              kErrPathFileAccess);
  }
  // Not tried on the device: reading or copying one that never ends without a bound would exhaust
  // the memory or the disk of the machine that runs the test.
  for (const std::string nombre : {"VOLDRIX.INI", "carpeta"})
    EXPECT_EQ(OpenOfPipe(dir / nombre, [&] { return RecordReader().open(dir / nombre); }), kErrPathFileAccess)
        << nombre;
  EXPECT_EQ(OpenOfPipe(dir / "VOLDRIX.INI", [&] { return CopyFile(dir / "VOLDRIX.INI", dir / "copia"); }),
            kErrPathFileAccess);
  EXPECT_FALSE(fs::exists(dir / "copia"));
  // Appending to a pipe in the history's place does not wait for a reader either.
  EXPECT_NE(OpenOfPipe(dir / "VOLDRIX.INI",
                       [&] { return RecordWriter().open(dir / "VOLDRIX.INI", RecordWriter::Mode::Append); }),
            kErrNone);
}

// A record file larger than any the game writes is refused before a byte is read.
TEST(HostileFiles, RecordFileAboveTheLimitIsRefusedForItsSize) {
  TempFolder dir;
  dir.write("VOLDRIX.INI", "\"FOTO.BMP\",50\r\n");
  RecordReader r;
  fs::resize_file(dir / "VOLDRIX.INI", kMaxRecordFileBytes);
  EXPECT_EQ(r.open(dir / "VOLDRIX.INI"), kErrNone) << "the limit itself is admitted";
  fs::resize_file(dir / "VOLDRIX.INI", kMaxRecordFileBytes + 1);  // sparse: costs no disk
  EXPECT_EQ(r.open(dir / "VOLDRIX.INI"), kErrFileTooLarge);
}

// An item longer than the limit is damaged: skipped whole, not copied, and the next item is read.
TEST(HostileFiles, ItemLongerThanTheLimitIsDamagedAndTheNextOneRead) {
  const std::string largo(5000, 'x');
  for (const std::string& item : {"\"" + largo + "\"", largo, "\"" + largo + "\"\"" + largo + "\""}) {
    SCOPED_TRACE(item.substr(0, 3));
    RecordReader r;
    r.openText("\"corto\"," + item + ",\"" + std::string(4095, 'y') + "\",7\r\n");
    r.limitItems(4095);
    std::string s = "antes";
    EXPECT_EQ(r.readString(s), kErrNone);
    EXPECT_EQ(s, "corto");
    s = "antes";
    EXPECT_EQ(r.readString(s), kErrTypeMismatch);
    EXPECT_EQ(s, "antes") << "a damaged item leaves the variable as it was";
    EXPECT_EQ(r.readString(s), kErrNone);
    EXPECT_EQ(s.size(), 4095u);
    std::int16_t n = 0;
    EXPECT_EQ(r.readInt16(n), kErrNone);
    EXPECT_EQ(n, 7);
  }
}

// Runs `paso` in a child process whose files may not grow beyond `limite` bytes (a disk that fills),
// and returns its exit status.
int ConDiscoLleno(rlim_t limite, const std::function<int()>& paso) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    rlimit l{limite, limite};
    ::setrlimit(RLIMIT_FSIZE, &l);
    ::_exit(paso());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t FilesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(HostileFiles, AnAppendCutShortByAFullDiskIsTakenBack) {
  TempFolder dir;
  const std::string antes = "\"18/12/2026\",\"11:42:07\",\"PALMERAS.JPG\",640\r\n";
  dir.write("VOLDRIX.HIS", antes);
  const int e = ConDiscoLleno(antes.size() + 20, [&] {
    RecordWriter w;
    if (w.open(dir / "VOLDRIX.HIS", RecordWriter::Mode::Append)) return 100;
    w.writeString("19/12/2026");
    w.writeString("09:00:00");
    w.writeString("CASA.JPG");
    w.writeInt(640);
    w.endLine();
    return w.commit();
  });
  EXPECT_NE(e, kErrNone) << "the full disk is reported";
  EXPECT_NE(e, 100);
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), antes) << "no torn record stays behind";
}

TEST(HostileFiles, ACopyCutShortByAFullDiskLeavesNothingBehind) {
  TempFolder dir;
  dir.write("FORMAS.BMP", std::string(200000, 'b'));
  for (const bool habia : {false, true}) {
    SCOPED_TRACE(habia ? "over an earlier copy" : "a first copy");
    fs::create_directory(dir / "trabajo");
    if (habia) dir.write("trabajo/FORMAS.BMP", "antes");
    const int e =
        ConDiscoLleno(65536, [&] { return CopyFile(dir / "FORMAS.BMP", dir / "trabajo/FORMAS.BMP"); });
    EXPECT_NE(e, kErrNone);
    if (habia) {
      EXPECT_EQ(dir.read("trabajo/FORMAS.BMP"), "antes");
      EXPECT_EQ(FilesIn(dir / "trabajo"), 1u) << "no temporary copy is left";
    } else {
      EXPECT_EQ(FilesIn(dir / "trabajo"), 0u) << "neither a truncated copy nor a temporary one";
    }
    fs::remove_all(dir / "trabajo");
  }
}

// What a replacement killed half-way leaves is the target's name, a dot and six letters or digits.
TEST(HostileFiles, LeftoversOfAKilledReplacementAreRemovedAndNothingElse) {
  TempFolder dir;
  const char* const quedan[] = {"VOLDRIX.INI",        "VOLDRIX.INI.bad",    "VOLDRIX.INI.1234567",
                                "VOLDRIX.INI.ab-cd1", "VOLDRIX.HIS.a1B2c3", "OTRO.INI.a1B2c3"};
  const char* const van[] = {"VOLDRIX.INI.a1B2c3", "VOLDRIX.INI.ZZZZZZ", "CASA.JPG.000000"};
  for (const char* n : quedan) dir.write(n, n);
  for (const char* n : van) dir.write(n, n);
  fs::create_directory(dir / "VOLDRIX.INI.carpet");  // a folder of that form is not ours
  EXPECT_EQ(RemoveLeftoverReplacements(dir.path(), {"VOLDRIX.INI", "CASA.JPG"}), 3);
  for (const char* n : quedan) EXPECT_TRUE(fs::exists(dir / n)) << n;
  for (const char* n : van) EXPECT_FALSE(fs::exists(dir / n)) << n;
  EXPECT_TRUE(fs::is_directory(dir / "VOLDRIX.INI.carpet"));
}

TEST(HostileFiles, ALockIsHeldUntilItsHolderEndsHoweverItEnds) {
  TempFolder dir;
  const std::string cerrojo = dir / "VOLDRIX.LCK";
  int primero = -1, segundo = -1;
  ASSERT_EQ(HoldLock(cerrojo, primero), LockResult::Held);
  EXPECT_EQ(HoldLock(cerrojo, segundo), LockResult::Busy);
  EXPECT_EQ(segundo, -1);
  ::close(primero);
  ASSERT_EQ(HoldLock(cerrojo, segundo), LockResult::Held);
  ::close(segundo);

  // A game killed while it holds the lock does not keep the next one out.
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int fd = -1;
    const char listo = HoldLock(cerrojo, fd) == LockResult::Held ? '1' : '0';
    [[maybe_unused]] const ssize_t n = ::write(tubo[1], &listo, 1);
    for (;;) ::pause();
  }
  char listo = 0;
  ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
  EXPECT_EQ(listo, '1');
  EXPECT_EQ(HoldLock(cerrojo, segundo), LockResult::Busy);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(HoldLock(cerrojo, segundo), LockResult::Held);
  ::close(segundo);
  ::close(tubo[0]);
  ::close(tubo[1]);
}

}  // namespace
