// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder child as a taken-over decoder would find it: this test binary started again as the
// child (its own private argument, below), confined exactly as the game's child is, then doing
// what no decoder should. It reports what it could do as the pixels of its answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/MetafileChild.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "tests/services/TempFolder.h"

extern char** environ;

using namespace vx;

namespace {

constexpr const char* kTestChild = "--vx-test-child";

// ---- the misbehaving child ----

// An answer as the game reads it: the mark, no error, 2 × 1 pixels holding what the child found
// ([0] the mode's own finding, [1] the confinement it got).
bool Answers(int finding, Confinement confinement) {
  const std::int32_t answer[] = {
      0x464D5856 /* "VXMF" */, kErrNone, 2, 1, finding, static_cast<std::int32_t>(confinement)};
  return WriteAll(STDOUT_FILENO, answer, sizeof answer) == 0;
}

[[noreturn]] void Report(int finding, Confinement confinement) {
  std::_Exit(Answers(finding, confinement) ? 0 : 1);
}

int Opens(const char* path, int flags) {
  const int fd = ::open(path, flags | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  return fd >= 0 ? 1 : 0;
}

// argv: kTestChild, "landlock" or "sin-landlock", the mode, and a path for the modes that take one.
[[noreturn]] void Misbehave(int argc, char** argv) {
  const Confinement c = ContainDecoderChild(std::strcmp(argv[2], "landlock") == 0);
  const std::string mode = argv[3];
  const char* path = argc > 4 ? argv[4] : "";
  if (mode == "entorno") {  // variables other than the sanitizers' own, and files left open
    int found = 0;
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "UBSAN_OPTIONS=", 14) != 0) ++found;
    for (int fd = 3; fd < 1024; ++fd) found += ::fcntl(fd, F_GETFD) >= 0 ? 1 : 0;
    Report(found, c);
  }
  if (mode == "leer") Report(Opens(path, O_RDONLY), c);
  if (mode == "escribir") Report(Opens(path, O_WRONLY | O_CREAT | O_TRUNC), c);
  if (mode == "red") {
    int made = 0;
    for (const int family : {AF_INET, AF_INET6, AF_UNIX}) {
      const int s = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (s >= 0) ::close(s);
      made += s >= 0 ? 1 : 0;
    }
    Report(made, c);
  }
  if (mode == "otros") {  // the game reached by a signal or a pidfd (its files); its own signals stay
    const pid_t game = ::getppid();
    int reached = ::kill(game, 0) == 0 ? 1 : 0;
    reached += ::syscall(SYS_tgkill, game, game, 0) == 0 ? 1 : 0;
    reached += ::syscall(SYS_tkill, game, 0) == 0 ? 1 : 0;
    const long pidfd = ::syscall(SYS_pidfd_open, game, 0);
    reached += pidfd >= 0 ? 1 : 0;
    if (::kill(::getpid(), 0) != 0) reached += 10;
    Report(reached, c);
  }
  if (mode == "ejecutar") {  // a program run would answer nothing
    char name[] = "/bin/true";
    char* args[] = {name, nullptr};
    ::execve(name, args, environ);
    Report(0, c);
  }
  if (mode == "no-sale") {  // answers, then stays: ten seconds, a bound for the game's old wait
    if (::fork() == 0) {
      ::alarm(10);
      ::pause();
    }
    if (!Answers(0, c)) std::_Exit(1);
    int status = 0;
    ::wait(&status);
    std::_Exit(0);
  }
  if (mode == "nieto-y-sale" || mode == "nieto-tras-responder") {
    if (::fork() == 0) {  // holds the answer's pipe and never ends by itself
      ::setsid();         // refused: it stays in the group
      for (;;) ::pause();
    }
    if (mode == "nieto-tras-responder") Report(0, c);
    std::_Exit(0);
  }
  std::_Exit(2);
}

__attribute__((constructor)) void MisbehaveIfAsked(int argc, char** argv, char**) {
  if (argc >= 4 && argv && std::strcmp(argv[1], kTestChild) == 0) Misbehave(argc, argv);
}

// ---- the game's side ----

struct Answer {
  int error = -1;
  int finding = -1;
  Confinement confinement = Confinement::Failed;
  bool opaque = false;  // the child's pixels have no alpha: the game makes them opaque
};

// The test process adopts what the child leaves behind, so that it can tell.
class DecoderChild : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
  void TearDown() override {
    KillLeftovers();
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  static Answer Run(std::vector<std::string> arguments, const ChildDeadlines& deadlines = {}) {
    arguments.insert(arguments.begin(), kTestChild);
    Surface s;
    Answer a;
    a.error = DecodeInChild(arguments, QByteArray("datos"), s, deadlines);
    if (a.error == kErrNone && s.width() == 2) {
      a.finding = static_cast<int>(s.row(0)[0] & 0xFF);
      a.confinement = static_cast<Confinement>(s.row(0)[1] & 0xFF);
      a.opaque = (s.row(0)[0] >> 24) == 0xFF && (s.row(0)[1] >> 24) == 0xFF;
    }
    return a;
  }

  // True when no process of the child's is left, running or unreaped, within a bound: what the
  // game killed ends at once and is reaped here.
  static bool NothingLeft() {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < bound) {
      int status = 0;
      const pid_t r = ::waitpid(-1, &status, WNOHANG);
      if (r < 0 && errno == ECHILD) return true;
      if (r == 0) ::usleep(10000);
    }
    return false;
  }

  static void KillLeftovers() {
    std::ifstream children("/proc/self/task/" + std::to_string(::getpid()) + "/children");
    for (pid_t pid; children >> pid;) ::kill(pid, SIGKILL);
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
};

// A taken-over decoder sees no variable of the game's environment and none of its open files; the
// pixels it sends are taken as opaque, whatever their alpha.
TEST_F(DecoderChild, StartsWithAnEmptyEnvironmentAndNoFileOfTheGame) {
  ::setenv("VX_SECRETO", "clave", 1);
  TempFolder folder;
  folder.write("abierto.txt", "x");
  const int leaked = ::open((folder / "abierto.txt").c_str(), O_RDONLY);  // inheritable
  ASSERT_GE(leaked, 0);
  const Answer a = Run({"landlock", "entorno"});
  ::close(leaked);
  ::unsetenv("VX_SECRETO");
  ASSERT_EQ(a.error, kErrNone);
  EXPECT_EQ(a.finding, 0);
  EXPECT_NE(a.confinement, Confinement::Failed);
  EXPECT_TRUE(a.opaque);
  EXPECT_TRUE(NothingLeft());
}

// Reading: the player's files, the home folder and the system's accounts are out of reach where
// Landlock holds; the system folders the decoders load from stay readable. Writing, sockets and
// running programs are refused with or without Landlock.
TEST_F(DecoderChild, IsConfinedBeforeItReadsItsInput) {
  TempFolder folder;
  folder.write("foto.bmp", "del jugador");
  const char* home = std::getenv("HOME");
  const std::string font = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  ASSERT_EQ(::access(font.c_str(), R_OK), 0);
  const struct {
    std::vector<std::string> arguments;
    int allowed;         // what the finding must be
    bool needsLandlock;  // only where reading is confined
  } cases[] = {
      {{"leer", "/etc/passwd"}, 0, true},
      {{"leer", folder / "foto.bmp"}, 0, true},
      {{"leer", home ? home : "/root"}, 0, true},
      {{"leer", font}, 1, false},
      {{"escribir", folder / "nuevo.txt"}, 0, false},
      {{"escribir", folder / "foto.bmp"}, 0, false},
      {{"red"}, 0, false},
      {{"ejecutar"}, 0, false},
      {{"otros"}, 0, false},
  };
  for (const char* landlock : {"landlock", "sin-landlock"}) {
    for (const auto& k : cases) {
      std::vector<std::string> arguments{landlock};
      arguments.insert(arguments.end(), k.arguments.begin(), k.arguments.end());
      SCOPED_TRACE(testing::PrintToString(arguments));
      const Answer a = Run(arguments);
      EXPECT_EQ(a.error, kErrNone);  // a program run instead answers nothing
      EXPECT_NE(a.confinement, Confinement::Failed);
      if (k.needsLandlock && a.confinement != Confinement::ReadBeneath) continue;
      EXPECT_EQ(a.finding, k.allowed);
    }
  }
  EXPECT_NE(::access((folder / "nuevo.txt").c_str(), F_OK), 0);
  EXPECT_EQ(folder.read("foto.bmp"), "del jugador");
  RecordProperty("landlock", Run({"landlock", "red"}).confinement == Confinement::ReadBeneath ? 1 : 0);
  EXPECT_TRUE(NothingLeft());
}

// A child that answers and then never exits, and one whose own child holds the answer's pipe:
// the game gets its answer (a refusal where the child did not end cleanly) and nothing is left.
TEST_F(DecoderChild, EveryWaitHasADeadlineAndTheWholeGroupIsKilled) {
  const struct {
    const char* mode;
    int error;
    int exitMs;  // how long the game waits for the exit once the answer is in
  } cases[] = {{"no-sale", kErrInvalidPicture, 100},
               {"nieto-y-sale", kErrInvalidPicture, 1000},
               {"nieto-tras-responder", kErrNone, 1000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    ChildDeadlines deadlines;
    deadlines.exit = std::chrono::milliseconds(k.exitMs);
    EXPECT_EQ(Run({"landlock", k.mode}, deadlines).error, k.error);
    EXPECT_TRUE(NothingLeft());
    KillLeftovers();
  }
}

}  // namespace
