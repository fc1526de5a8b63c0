// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Landlock by hand (Debian's headers know only its first versions), seccomp through libseccomp.
#include "platform/services/Confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace vx {
namespace {

// Rights of later Landlock versions, by the kernel's numbering.
constexpr std::uint64_t kFsRefer = 1ULL << 13;     // version 2
constexpr std::uint64_t kFsTruncate = 1ULL << 14;  // version 3
constexpr std::uint64_t kFsIoctlDev = 1ULL << 15;  // version 5
constexpr std::uint64_t kNetBindTcp = 1ULL << 0;   // version 4
constexpr std::uint64_t kNetConnectTcp = 1ULL << 1;

// The ruleset's attributes as version 4 reads them; older kernels read the first field alone.
struct RulesetAttr {
  std::uint64_t fs;
  std::uint64_t net;
};

bool RestrictReading(std::span<const char* const> readable) {
  const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 1) return false;
  // Every right the kernel knows is handled, so every one not granted below is refused.
  RulesetAttr attr{(LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1, 0};
  if (abi >= 2) attr.fs |= kFsRefer;
  if (abi >= 3) attr.fs |= kFsTruncate;
  if (abi >= 5) attr.fs |= kFsIoctlDev;
  if (abi >= 4) attr.net = kNetBindTcp | kNetConnectTcp;  // no rule: no TCP at all
  const int ruleset = static_cast<int>(
      ::syscall(SYS_landlock_create_ruleset, &attr, abi >= 4 ? sizeof attr : sizeof attr.fs, 0));
  if (ruleset < 0) return false;
  bool ok = true;
  for (const char* path : readable) {
    const int fd = ::open(path, O_PATH | O_CLOEXEC);
    if (fd < 0) continue;  // a folder this system lacks
    struct stat st {};
    landlock_path_beneath_attr beneath{};
    beneath.parent_fd = fd;
    beneath.allowed_access = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_READ_FILE;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) beneath.allowed_access |= LANDLOCK_ACCESS_FS_READ_DIR;
    ok = ok && ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
    ::close(fd);
  }
  ok = ok && ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  ::close(ruleset);
  return ok;
}

bool Refuse(scmp_filter_ctx filter, int call, std::initializer_list<scmp_arg_cmp> args = {},
            int error = EACCES) {
  return seccomp_rule_add_array(filter, SCMP_ACT_ERRNO(error), call, static_cast<unsigned>(args.size()),
                                args.size() ? args.begin() : nullptr) == 0;
}

// Calls that change the file system.
constexpr int kChanges[] = {
    SCMP_SYS(creat),        SCMP_SYS(unlink),    SCMP_SYS(unlinkat),    SCMP_SYS(rmdir),
    SCMP_SYS(rename),       SCMP_SYS(renameat),  SCMP_SYS(renameat2),   SCMP_SYS(mkdir),
    SCMP_SYS(mkdirat),      SCMP_SYS(link),      SCMP_SYS(linkat),      SCMP_SYS(symlink),
    SCMP_SYS(symlinkat),    SCMP_SYS(mknod),     SCMP_SYS(mknodat),     SCMP_SYS(chmod),
    SCMP_SYS(fchmod),       SCMP_SYS(fchmodat),  SCMP_SYS(chown),       SCMP_SYS(fchown),
    SCMP_SYS(lchown),       SCMP_SYS(fchownat),  SCMP_SYS(truncate),    SCMP_SYS(setxattr),
    SCMP_SYS(lsetxattr),    SCMP_SYS(fsetxattr), SCMP_SYS(removexattr), SCMP_SYS(lremovexattr),
    SCMP_SYS(fremovexattr), SCMP_SYS(utime),     SCMP_SYS(utimes),      SCMP_SYS(utimensat),
    SCMP_SYS(futimesat)};
// And the ways out: sockets, programs, a process group of another's, other processes: their memory,
// their open files (a pidfd) and signals to them (the game is the same user's, and would end).
constexpr int kWaysOut[] = {SCMP_SYS(socket),
                            SCMP_SYS(execve),
                            SCMP_SYS(execveat),
                            SCMP_SYS(setsid),
                            SCMP_SYS(setpgid),
                            SCMP_SYS(ptrace),
                            SCMP_SYS(process_vm_readv),
                            SCMP_SYS(process_vm_writev),
                            SCMP_SYS(pidfd_open),
                            SCMP_SYS(pidfd_getfd),
                            SCMP_SYS(pidfd_send_signal),
                            SCMP_SYS(rt_sigqueueinfo),
                            SCMP_SYS(rt_tgsigqueueinfo),
                            SCMP_SYS(tkill)};

// Whatever Landlock does: no file opened for writing, created or cut, nothing on the file system
// changed, no socket, no program run, no way out of the process group, no other process traced.
bool Filter() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) return false;
  bool ok = true;
  for (const unsigned flag : {unsigned{O_WRONLY}, unsigned{O_RDWR}, unsigned{O_CREAT}, unsigned{O_TRUNC}}) {
    ok = ok && Refuse(filter, SCMP_SYS(open), {SCMP_A1(SCMP_CMP_MASKED_EQ, flag, flag)});
    ok = ok && Refuse(filter, SCMP_SYS(openat), {SCMP_A2(SCMP_CMP_MASKED_EQ, flag, flag)});
  }
  // openat2 keeps its flags where a filter cannot read them; the C library then falls back to openat.
  ok = ok && Refuse(filter, SCMP_SYS(openat2), {}, ENOSYS);
  for (const int call : kChanges) ok = ok && Refuse(filter, call);
  for (const int call : kWaysOut) ok = ok && Refuse(filter, call);
  // A signal to itself only: raise() and abort() still work.
  const auto self = static_cast<scmp_datum_t>(::getpid());
  ok = ok && Refuse(filter, SCMP_SYS(kill), {SCMP_A0(SCMP_CMP_NE, self, 0)}, EPERM);
  ok = ok && Refuse(filter, SCMP_SYS(tgkill), {SCMP_A0(SCMP_CMP_NE, self, 0)}, EPERM);
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}

}  // namespace

Confinement ConfineProcess(std::span<const char* const> readable, bool landlock) {
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return Confinement::Failed;
  const bool beneath = landlock && RestrictReading(readable);
  if (!Filter()) return Confinement::Failed;
  return beneath ? Confinement::ReadBeneath : Confinement::ReadOnly;
}

}  // namespace vx
