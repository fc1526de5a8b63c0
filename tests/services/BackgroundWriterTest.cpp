// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background writer: the newest content wins, a caller can wait for the disk, failures come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/BackgroundWriter.h"
#include "platform/services/ErrorCodes.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

std::size_t FilesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

class Escritor : public ::testing::Test {
 protected:
  // What each answer said, in the order the writer gave them.
  std::function<void(int)> Anota(const std::string& nombre) {
    return [this, nombre](int error) {
      std::lock_guard<std::mutex> l(m);
      respuestas.push_back(nombre + ":" + std::to_string(error));
    };
  }
  std::vector<std::string> Respuestas() {
    std::lock_guard<std::mutex> l(m);
    return respuestas;
  }

  TempFolder dir;
  std::mutex m;
  std::vector<std::string> respuestas;
  BackgroundWriter w;  // last, so that it ends before the folder goes
};

TEST_F(Escritor, ManyWritesInARowLeaveTheLastWholeAndNoTemporaryFile) {
  dir.write("VOLDRIX.INI", "old session\r\n");
  for (int i = 1; i <= 50; ++i)
    w.submit(dir / "VOLDRIX.INI", "session " + std::to_string(i) + "\r\n", Anota(std::to_string(i)));
  w.wait();
  EXPECT_EQ(dir.read("VOLDRIX.INI"), "session 50\r\n");
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  const auto r = Respuestas();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), "50:0") << "the last write is always made";
}

TEST_F(Escritor, AWriteStillQueuedIsReplacedByANewerOneOfTheSameFile) {
  // The first write's answer holds the writer, so that the next ones wait in the queue.
  std::promise<void> empezado, suelta;
  std::shared_future<void> sueltaF = suelta.get_future().share();
  w.submit(dir / "VOLDRIX.INI", "1", [&, sueltaF](int error) {
    Anota("1")(error);
    empezado.set_value();
    sueltaF.wait();
  });
  empezado.get_future().wait();
  w.submit(dir / "VOLDRIX.INI", "2", Anota("2"));
  w.submit(dir / "VOLDRIX.HIS", "history", Anota("his"));
  w.submit(dir / "VOLDRIX.INI", "3", Anota("3"));
  suelta.set_value();
  w.wait();
  EXPECT_EQ(Respuestas(), (std::vector<std::string>{"1:0", "3:0", "his:0"}))
      << "the newer write keeps the older one's place in the queue; another file's write is kept";
  EXPECT_EQ(dir.read("VOLDRIX.INI"), "3");
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), "history");
}

// What the exit relies on: once wait() or the writer's end returns, the file is on the disk.
TEST_F(Escritor, WaitAndTheEndReturnOnlyOnceTheWriteIsDone) {
  const std::string grande(4 << 20, 'x');  // enough for the disk work to outlast a careless return
  w.submit(dir / "VOLDRIX.INI", grande, Anota("wait"));
  w.wait();
  EXPECT_EQ(Respuestas(), std::vector<std::string>{"wait:0"});
  EXPECT_EQ(dir.read("VOLDRIX.INI").size(), grande.size());
  {
    BackgroundWriter otro;
    otro.submit(dir / "VOLDRIX.HIS", grande, Anota("end"));
  }
  EXPECT_EQ(Respuestas().back(), "end:0");
  EXPECT_EQ(dir.read("VOLDRIX.HIS").size(), grande.size());
  w.wait();  // nothing queued: returns at once
}

TEST_F(Escritor, AFailedWriteAnswersWithItsErrorAndKeepsTheOldFile) {
  // A folder in the file's place cannot be renamed over, even by root.
  std::filesystem::create_directory(dir / "ENUSO.INI");
  dir.write("ENUSO.INI/inside", "kept");
  const struct {
    const char* caso;
    std::string destino;
    int error;  // -1: any error
  } casos[] = {{"a missing folder", dir / "missing/VOLDRIX.INI", kErrPathNotFound},
               {"a folder in the file's place", dir / "ENUSO.INI", -1}};
  for (const auto& c : casos) {
    respuestas.clear();
    w.submit(c.destino, "new", Anota("x"));
    w.wait();
    const auto r = Respuestas();
    ASSERT_EQ(r.size(), 1u) << c.caso;
    if (c.error >= 0)
      EXPECT_EQ(r[0], "x:" + std::to_string(c.error)) << c.caso;
    else
      EXPECT_NE(r[0], "x:0") << c.caso;
  }
  EXPECT_EQ(dir.read("ENUSO.INI/inside"), "kept");
  EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file is left behind";
}

}  // namespace
