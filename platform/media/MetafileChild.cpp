// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder child: started from here, served before main() of any executable that links this file.
#include "platform/media/MetafileChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/media/Metafile.h"
#include "platform/media/Picture.h"
#include "platform/media/QtImage.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"

extern char** environ;

namespace vx {
namespace {

// What the child writes before the pixels: a mark, its error number, the size.
struct Header {
  char mark[4];
  std::int32_t error, width, height;
};
constexpr char kMark[4] = {'V', 'X', 'M', 'F'};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// ---- the child ----

// The bytes of private writable memory the process holds (brk and anonymous mappings), which is
// what RLIMIT_DATA counts.
long long DataBytes() {
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char text[4096];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return -1;
  text[n] = 0;
  const char* at = std::strstr(text, "VmData:");
  return at ? std::atoll(at + 7) * 1024 : -1;
}

// The folders the decoders read once the child is confined: the libraries and Qt's plugins,
// loaded at their first use (/lib where it is not a link into /usr), fonts and fontconfig's
// configuration and caches. Nothing writable, no home folder.
constexpr const char* kDecoderFolders[] = {
    "/usr", "/lib", "/lib64", "/etc/fonts", "/etc/ld.so.cache", "/var/cache/fontconfig"};

[[noreturn]] void ServeChild(const char* kind) {
  // Limits first, before a byte of the metafile is looked at. The address sanitizer reserves far
  // more address space than any limit would allow; its builds keep the CPU limit and the deadline.
  rlimit cpu{kMetafileCpuSeconds, kMetafileCpuSeconds + 1};
  ::setrlimit(RLIMIT_CPU, &cpu);
  if (!kAddressSanitizer) {
    rlimit as{static_cast<rlim_t>(kMetafileAddressSpace), static_cast<rlim_t>(kMetafileAddressSpace)};
    ::setrlimit(RLIMIT_AS, &as);
    if (const long long base = DataBytes(); base >= 0) {
      rlimit data{static_cast<rlim_t>(base + kMetafileMemory), static_cast<rlim_t>(base + kMetafileMemory)};
      ::setrlimit(RLIMIT_DATA, &data);
    }
  }
  rlimit core{0, 0};
  ::setrlimit(RLIMIT_CORE, &core);
  // The child is served before the game's own initialisers have run: Qt's readers get their
  // ceiling here (see QtImage.h).
  SetReaderAllocationLimit();
  // Then confined, before a byte of the picture is looked at; a child that could not be confined
  // decodes nothing, and the game, reading no answer, refuses the picture.
  if (ContainDecoderChild() == Confinement::Failed) std::_Exit(1);

  Header c{{kMark[0], kMark[1], kMark[2], kMark[3]}, kErrInvalidPicture, 0, 0};
  QImage image;
  Surface surface;
  bool inSurface = false;
  try {
    // The picture's memory file is mapped, not copied: its pages are the parent's, and the copy
    // would take from the memory the decoder may use.
    QByteArray data;
    struct stat st {};
    void* mapped = MAP_FAILED;
    if (::fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
      mapped = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, STDIN_FILENO, 0);
    if (mapped != MAP_FAILED) {
      data = QByteArray::fromRawData(static_cast<const char*>(mapped), static_cast<qsizetype>(st.st_size));
    } else {
      char buf[1 << 16];
      for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(buf, n);
      }
    }
    // Bitmaps and JPEG are decoded straight into a surface, the others into an image.
    inSurface = std::strcmp(kind, "bmp") == 0 || std::strcmp(kind, "jpeg") == 0;
    if (inSurface) {
      c.error = kind[0] == 'b' ? DecodeBmp(data, surface) : DecodeJpeg(data, surface);
    } else {
      c.error = std::strcmp(kind, "wmf") == 0   ? RenderWmf(data, image)
                : std::strcmp(kind, "emf") == 0 ? RenderEmf(data, image)
                                                : RenderOtherPicture(data, image);
    }
  } catch (const std::bad_alloc&) {
    c.error = kErrOutOfMemory;
  }
  if (c.error == kErrNone) {
    c.width = inSurface ? surface.width() : image.width();
    c.height = inSurface ? surface.height() : image.height();
  }
  bool ok = WriteAll(STDOUT_FILENO, &c, sizeof c) == 0;
  std::vector<std::uint32_t> row(static_cast<std::size_t>(c.width));
  for (int y = 0; ok && y < c.height; ++y) {
    const std::uint32_t* pixels = row.data();
    if (inSurface)
      pixels = surface.row(y);
    else
      RowOverWhite(image, y, row.data());
    ok = WriteAll(STDOUT_FILENO, pixels, row.size() * 4) == 0;
  }
  std::_Exit(ok ? 0 : 1);
}

// glibc hands the program's arguments to the constructors of the executable's objects, so the child
// is served before main() of whichever executable links this file: the game, a test or a benchmark.
__attribute__((constructor)) void ServeChildIfAsked(int argc, char** argv, char**) {
  if (argc == 3 && argv && std::strcmp(argv[1], kMetafileChildArgument) == 0) ServeChild(argv[2]);
}

// ---- the parent ----

struct Child {
  pid_t pid = -1;   // and its process group
  int pidfd = -1;   // readable once the child has ended
  int output = -1;  // the read end of the child's standard output
};

// The child's environment: none. A sanitized build keeps its sanitizers' options.
std::vector<char*> ChildEnvironment() {
  std::vector<char*> env;
  if (kAddressSanitizer)
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "ASAN_OPTIONS=", 13) == 0 || std::strncmp(*e, "UBSAN_OPTIONS=", 14) == 0)
        env.push_back(*e);
  env.push_back(nullptr);
  return env;
}

bool StartChild(const std::vector<std::string>& arguments, const QByteArray& data, Child& h) {
  // The picture reaches the child as a memory file on its standard input: written whole before the
  // child starts, so neither side can block on the other, and the child opens no file to read it.
  const int input = ::memfd_create("vx-metafile", MFD_CLOEXEC);
  if (input < 0) return false;
  if (WriteAll(input, data.constData(), static_cast<std::size_t>(data.size())) != 0 ||
      ::lseek(input, 0, SEEK_SET) != 0) {
    ::close(input);
    return false;
  }
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ::close(input);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);  // none of the game's files
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // a group of its own, killed whole
  posix_spawnattr_setpgroup(&attributes, 0);
  static char self[] = "/proc/self/exe";
  std::vector<std::string> texts = arguments;
  std::vector<char*> argv{self};
  for (std::string& a : texts) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> env = ChildEnvironment();
  const int e = ::posix_spawn(&h.pid, self, &actions, &attributes, argv.data(), env.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input);
  ::close(pipeEnds[1]);
  if (e != 0) {
    ::close(pipeEnds[0]);
    h.pid = -1;
    return false;
  }
  h.output = pipeEnds[0];
  h.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, h.pid, 0));
  return h.pidfd >= 0;
}

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
}

// True when the child has ended before the deadline.
bool EndsBefore(const Child& h, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    pollfd pfd{h.pidfd, POLLIN, 0};
    const int r = ::poll(&pfd, 1, MillisecondsUntil(deadline));
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

// Reads exactly `size` bytes before the deadline, or until the child has ended and left nothing
// more in the pipe.
bool ReadBefore(int fd, int childEnd, void* data, std::size_t size,
                std::chrono::steady_clock::time_point deadline) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const int left = MillisecondsUntil(deadline);
    if (left <= 0) return false;
    pollfd pfd[2] = {{fd, POLLIN, 0}, {childEnd, POLLIN, 0}};
    const int r = ::poll(pfd, 2, left);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    if (!(pfd[0].revents & (POLLIN | POLLHUP | POLLERR))) return false;  // only the child's end
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Ends the child: once it has answered it has `grace` to exit by itself; then its whole process
// group is killed (it, and whatever it started), and it is reaped. True when it exited cleanly.
bool EndChild(Child& h, std::chrono::milliseconds grace, std::chrono::milliseconds reap) {
  if (h.output >= 0) ::close(h.output);
  if (h.pid < 0) return false;
  const bool ended =
      grace.count() > 0 && h.pidfd >= 0 && EndsBefore(h, std::chrono::steady_clock::now() + grace);
  // The child is not reaped yet, so its group's number cannot have passed to another process.
  ::kill(-h.pid, SIGKILL);
  // Without a pidfd the child was killed just now: waiting for it is short. With one the wait has
  // its deadline, past which a child stuck in the kernel is left rather than the game.
  const int flags = h.pidfd >= 0 ? WNOHANG : 0;
  if (h.pidfd >= 0) {
    EndsBefore(h, std::chrono::steady_clock::now() + reap);
    ::close(h.pidfd);
  }
  int status = 0;
  pid_t r;
  while ((r = ::waitpid(h.pid, &status, flags)) < 0 && errno == EINTR) {
  }
  return ended && r == h.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Confinement ContainDecoderChild(bool landlock) { return ConfineProcess(kDecoderFolders, landlock); }

int ReadChildAnswer(int fd, int childEnd, std::chrono::steady_clock::time_point deadline, Surface& out,
                    long long maxPixels) {
  Header c{};
  if (!ReadBefore(fd, childEnd, &c, sizeof c, deadline) || std::memcmp(c.mark, kMark, 4) != 0)
    return kErrInvalidPicture;
  if (c.error != kErrNone) return c.error == kErrOutOfMemory ? kErrOutOfMemory : kErrInvalidPicture;
  if (!PictureSizeAllowed(c.width, c.height, maxPixels)) return kErrInvalidPicture;
  Surface s;
  std::uint32_t* into = nullptr;
  try {
    // A new surface holds no pixels until it is written: asking for its first row allocates them.
    s = Surface(c.width, c.height);
    into = s.row(0);
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  }
  if (!ReadBefore(fd, childEnd, into, static_cast<std::size_t>(c.width) * c.height * 4, deadline))
    return kErrInvalidPicture;
  s.makeOpaque();
  out = std::move(s);
  return kErrNone;
}

int DecodeInChild(const std::vector<std::string>& arguments, const QByteArray& data, Surface& out,
                  const ChildDeadlines& deadlines) {
  const auto deadline = std::chrono::steady_clock::now() + deadlines.answer;
  Child h;
  if (!StartChild(arguments, data, h)) {
    EndChild(h, std::chrono::milliseconds(0), deadlines.exit);
    return kErrOutOfMemory;
  }
  Surface s;
  const int e = ReadChildAnswer(h.output, h.pidfd, deadline, s);
  const bool clean =
      EndChild(h, e == kErrNone ? deadlines.exit : std::chrono::milliseconds(0), deadlines.exit);
  if (e != kErrNone) return e;
  if (!clean) return kErrInvalidPicture;
  out = std::move(s);
  return kErrNone;
}

int DecodeMetafileIsolated(MetafileKind kind, const QByteArray& data, Surface& out) {
  static const char* const kinds[] = {"wmf", "emf", "other", "bmp", "jpeg"};  // in the order of MetafileKind
  return DecodeInChild({kMetafileChildArgument, kinds[static_cast<int>(kind)]}, data, out);
}

}  // namespace vx
