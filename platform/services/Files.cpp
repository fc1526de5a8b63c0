// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files and folders on POSIX calls, with errno mapped onto the platform's error numbers.
#include "platform/services/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/services/ErrorCodes.h"

namespace vx {
namespace {

// Reads, copies, replaces, deletes and locks files, and works out which folders and volumes to
// offer as drives. New content goes into a temporary file beside the target, is synced, and then
// takes the target's name by a rename, so CreateReplacement comes first and CompleteReplacement or
// FinishReplacement must follow. Failed system calls are turned into the platform's numbers by
// ErrorFromErrno, which needs errno before another call changes it. Static overrides for two
// folders and one planned fault let tests steer the same paths.
std::string& programOverride() {
  static std::string s;
  return s;
}
std::string& windowsOverride() {
  static std::string s;
  return s;
}
// The one failure a test has planned: FileFault reports err at the given step for paths that end
// in name. An empty name means that none is planned.
struct Fault {
  std::string name;
  FileStep step = FileStep::Open;
  int err = 0;
};
Fault& fault() {
  static Fault f;
  return f;
}

// Decodes the octal escapes (\040 for a blank) of a /proc/self/mounts field.
std::string UnescapeMountField(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Three octal digits must follow the backslash within the string; otherwise the backslash is
    // copied as it stands.
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && s[i + 2] >= '0' &&
        s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
      // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, the blank.
      out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Compares whole path components: /mnt/a holds /mnt/a and /mnt/a/x but not /mnt/ab, because the
// character after the prefix must be a slash. The root is handled apart, since its own slash is
// already the last character of the prefix.
bool IsPrefixFolder(const std::string& mount, const std::string& path) {
  if (mount == "/") return !path.empty() && path[0] == '/';
  if (path.compare(0, mount.size(), mount) != 0) return false;
  return path.size() == mount.size() || path[mount.size()] == '/';
}

}  // namespace

// Without a path, ENOENT can only be reported as a missing file; callers that know better use the
// overload below or test for ENOENT themselves. An errno not listed counts as a file that cannot
// be opened as asked.
int ErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return kErrNone;
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case ENOMEM:
      return kErrOutOfMemory;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case EIO:
      return kErrDeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermissionDenied;
    case EEXIST:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return kErrPathFileAccess;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskFull;
    case ENAMETOOLONG:
      return kErrPathNotFound;
    default:
      return kErrPathFileAccess;
  }
}

// ENOENT does not tell whether the file or its folder is missing, so the folder is looked up: for
// /a/b.txt, the result is kErrPathNotFound if /a is no folder and kErrFileNotFound if it is.
int ErrorFromErrno(int err, const std::string& path) {
  if (err != ENOENT) return ErrorFromErrno(err);
  std::string::size_type slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  // For a path such as /b.txt the slash is at 0 and the part before it is empty, which means the
  // root.
  if (folder.empty()) folder = "/";
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kErrPathNotFound;
  return kErrFileNotFound;
}

// write may take fewer bytes than offered, so the loop moves on by what was taken until nothing is
// left. A call interrupted by a signal is repeated; size 0 writes nothing and succeeds.
int WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ErrorFromErrno(errno);
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return kErrNone;
}

std::string ProgramFolder() {
  if (!programOverride().empty()) return programOverride();
  std::vector<char> buf(PATH_MAX + 1);
  // readlink adds no terminating zero, so the string below is built from the length it returns.
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return CurrentFolder();
  std::string exe(buf.data(), static_cast<std::size_t>(n));
  std::string::size_type slash = exe.find_last_of('/');
  // A program directly in the root would otherwise give an empty folder name.
  if (slash == 0) return "/";
  return slash == std::string::npos ? CurrentFolder() : exe.substr(0, slash);
}

// Takes XDG_DATA_HOME if it is an absolute path, else .local/share beneath HOME, or beneath /tmp
// if HOME is unset or empty. The folder is named here but not created, and ends in a slash.
std::string WindowsFolder() {
  if (!windowsOverride().empty()) return windowsOverride();
  std::string base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/voldrix/";
}

std::string CurrentFolder() {
  std::vector<char> buf(PATH_MAX + 1);
  if (!::getcwd(buf.data(), buf.size())) return "/";
  return buf.data();
}

int ChangeFolder(const std::string& path) {
  if (::chdir(path.c_str()) == 0) return kErrNone;
  int err = errno;
  // For a folder, ENOENT means that some part of the path is missing, hence kErrPathNotFound
  // instead of the missing file that ErrorFromErrno would report.
  return err == ENOENT ? kErrPathNotFound : ErrorFromErrno(err);
}

int MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return kErrNone;
  int err = errno;
  return err == ENOENT ? kErrPathNotFound : ErrorFromErrno(err);
}

// On success the caller owns *fd and must close it; on failure *fd is -1. If st is given, it
// receives the attributes of the opened file, taken from the descriptor, so they belong to the
// file that will be read.
int OpenForReading(const std::string& path, int* fd, struct stat* st) {
  struct stat own {};
  if (!st) st = &own;
  // Without blocking: a named pipe would otherwise hold the open until a writer comes, for ever.
  *fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (*fd < 0) {
    const int err = errno;
    // A socket cannot be opened at all: it is something in the file's place, not a missing drive.
    if (err == ENXIO && ::stat(path.c_str(), st) == 0 && !S_ISREG(st->st_mode)) return kErrPathFileAccess;
    return ErrorFromErrno(err, path);
  }
  // Only a regular file is something the game wrote or a picture: a folder, a pipe or a device
  // (one that never ends, such as /dev/zero) is refused like a file that cannot be opened.
  if (::fstat(*fd, st) != 0 || !S_ISREG(st->st_mode)) {
    ::close(*fd);
    *fd = -1;
    return kErrPathFileAccess;
  }
  // O_NONBLOCK served only the open; the reads that follow get a descriptor with the usual
  // blocking behaviour.
  const int flags = ::fcntl(*fd, F_GETFL);
  if (flags != -1) ::fcntl(*fd, F_SETFL, flags & ~O_NONBLOCK);
  return kErrNone;
}

// The source is opened first, so a missing source fails before a temporary file exists. The
// content passes through a 64 KiB buffer, and the first failed read or write ends the loop with
// its error in result.
int CopyFile(const std::string& from, const std::string& to) {
  int in = -1;
  if (int e = OpenForReading(from, &in)) return e;
  // Copied under a temporary name and renamed when whole: a copy cut short (a full disk) leaves
  // neither a truncated file nor the temporary one behind.
  std::string temp;
  int out = -1;
  if (int e = CreateReplacement(to, temp, out)) {
    ::close(in);
    return e;
  }
  int result = kErrNone;
  std::vector<char> buf(1 << 16);
  for (;;) {
    ssize_t n = ::read(in, buf.data(), buf.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result = ErrorFromErrno(errno);
      break;
    }
    result = WriteAll(out, buf.data(), static_cast<std::size_t>(n));
    if (result) break;
  }
  ::close(in);
  // The bytes are already written, so an empty text is passed and only the sync, close and rename
  // remain. A result other than 0 skips the sync and rename and removes the temporary file.
  return CompleteReplacement(out, temp, to, {}, result);
}

// A file of exactly maxBytes is still accepted. The size is checked before reading and again with
// each block, as the file may grow between the two. On failure out is empty, never a part of the
// file.
int ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes) {
  int fd = -1;
  struct stat st {};
  if (int e = OpenForReading(path, &fd, &st)) return e;
  int e = kErrNone;
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) e = kErrFileTooLarge;
  try {
    out.clear();
    if (!e) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    while (!e) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0) {
        // After EINTR e is still 0 and the read is repeated; after another error the loop's
        // condition ends it.
        if (errno != EINTR) e = ErrorFromErrno(errno);
        continue;
      }
      if (out.size() + static_cast<std::size_t>(n) > maxBytes)
        e = kErrFileTooLarge;  // it grew meanwhile
      else
        out.append(buf, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    // Caught here so that the descriptor is still closed below and the caller gets a number, not
    // an exception.
    e = kErrOutOfMemory;
  }
  ::close(fd);
  if (e) out.clear();
  return e;
}

// Folders are turned away beforehand with kErrPathFileAccess. stat follows links, so a link to a
// folder is refused too.
int DeleteFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kErrPathFileAccess;
  if (::unlink(path.c_str()) == 0) return kErrNone;
  return ErrorFromErrno(errno, path);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Gives -1 for whatever is not a regular file or cannot be looked up, which keeps an empty file
// (0) apart from a missing one.
long long FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

// True only if writing is refused; a folder that is missing or fails for another reason gives
// false.
bool FolderReadOnly(const std::string& path) {
  return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

// A rename is an entry in the folder, so the folder itself is synced to bring the new name to the
// disk.
int SyncFolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  if (folder.empty()) folder = "/";
  if (FileFault(folder, FileStep::Sync)) return ErrorFromErrno(errno);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrorFromErrno(errno);
  // A folder that cannot be synced (some file systems) keeps its entries all the same.
  int e = ::fsync(fd) != 0 && errno != EINVAL ? ErrorFromErrno(errno) : kErrNone;
  ::close(fd);
  return e;
}

// The temporary file lies in the target's own folder, since rename works only within one file
// system. On success the caller owns fd and tempPath and must pass them on to CompleteReplacement,
// or close fd and call FinishReplacement.
int CreateReplacement(const std::string& target, std::string& tempPath, int& fd) {
  std::string tmpl = target + ".XXXXXX";
  // A planned fault sets errno just as a failed mkostemp does, so both take the same way out.
  fd = FileFault(target, FileStep::Open) ? -1 : ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    return err == ENOENT ? kErrPathNotFound : ErrorFromErrno(err);
  }
  tempPath = tmpl;
  // mkostemp makes the file private; give it the mode the target has, or an ordinary one.
  struct stat st {};
  mode_t perms;
  if (::stat(target.c_str(), &st) == 0) {
    perms = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. With mask 022 the new
    // file gets 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    perms = 0666 & ~mask;
  }
  ::fchmod(fd, perms);
  return kErrNone;
}

// Ends a replacement either way: the temporary file becomes the target, or it is removed and the
// target stays as it was. An error handed in skips the rename and is returned unchanged.
int FinishReplacement(const std::string& tempPath, const std::string& target, int error) {
  if (!error && ::rename(tempPath.c_str(), target.c_str()) != 0) error = ErrorFromErrno(errno);
  if (error)
    ::unlink(tempPath.c_str());
  else
    SyncFolderOf(target);
  return error;
}

// Writes the remaining bytes, then syncs, closes and renames, and closes fd whatever happens. The
// first error is kept, and the later steps do not overwrite it.
int CompleteReplacement(int fd, const std::string& tempPath, const std::string& target,
                        std::string_view bytes, int error) {
  int e = error ? error : WriteAll(fd, bytes.data(), bytes.size());
  // On the disk before the rename, or a crash could leave an empty file in place of the old one.
  if (!e && (FileFault(target, FileStep::Sync) || (::fsync(fd) != 0 && errno != EINVAL)))
    e = ErrorFromErrno(errno);
  // A close can report a write that failed late, so it must come before the rename and can still
  // prevent it.
  if (::close(fd) != 0 && !e) e = ErrorFromErrno(errno);
  return FinishReplacement(tempPath, target, e);
}

int ReplaceFile(const std::string& target, std::string_view bytes) {
  std::string temp;
  int fd = -1;
  if (int e = CreateReplacement(target, temp, fd)) return e;
  return CompleteReplacement(fd, temp, target, bytes);
}

namespace {
// For the target a.dat, the name a.dat.x7Qp2Z matches: 5 + 7 = 12 characters, a dot at index 5,
// then six letters or digits.
bool IsLeftoverReplacement(const std::string& name, const std::string& target) {
  // mkostemp's six characters after the target's name and a dot.
  if (name.size() != target.size() + 7 || name.compare(0, target.size(), target) != 0) return false;
  if (name[target.size()] != '.') return false;
  for (std::size_t i = target.size() + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}
}  // namespace

// The names are collected first and removed after the folder is closed, so it does not change
// while being read. A replacement still under way has a name of the same form, so call this before
// writing to these targets. Returns how many files were removed; a folder that cannot be opened
// gives 0.
int RemoveLeftoverReplacements(const std::string& folder, const std::vector<std::string>& targets) {
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return 0;
  std::vector<std::string> leftovers;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    for (const std::string& t : targets)
      if (IsLeftoverReplacement(name, t)) leftovers.push_back(name);
  }
  ::closedir(d);
  int removed = 0;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : leftovers) {
    struct stat st {};
    const std::string path = prefix + name;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

// Only Held leaves fd open, and the lock lasts as long as that descriptor; otherwise fd is -1. The
// lock is tried without waiting, so one held elsewhere gives Busy at once, with cause left at 0.
LockResult HoldLock(const std::string& path, int& fd, int* cause) {
  if (cause) *cause = 0;
  struct stat st {};
  // Not followed: a link in the lock's place is not ours to create or to hold.
  const int flags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0666);
  // A lock file another player made, or one on a folder now read-only, still takes a lock to read.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | flags);
  if (fd < 0) {
    const int err = errno;
    if (cause) *cause = err;
    // lstat looks at the entry itself, so a link refused by O_NOFOLLOW is reported as NotAFile,
    // not as what it points to.
    if (::lstat(path.c_str(), &st) == 0)
      return S_ISREG(st.st_mode) ? LockResult::Failed : LockResult::NotAFile;
    return err == ENOENT || err == EACCES || err == EPERM || err == EROFS ? LockResult::Unwritable
                                                                          : LockResult::Failed;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fd = -1;
    return LockResult::NotAFile;
  }
  if (!FileFault(path, FileStep::Lock) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockResult::Held;
  // Kept before the close, which may change errno.
  const int err = errno;
  ::close(fd);
  fd = -1;
  if (err == EWOULDBLOCK) return LockResult::Busy;
  if (cause) *cause = err;
  return LockResult::Failed;
}

// The second field of a line is the mount point. A file that cannot be opened gives an empty list.
std::vector<std::string> MountPoints(const std::string& mountsFile) {
  std::vector<std::string> mounts;
  std::ifstream in(mountsFile);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, mount;
    if (fields >> device >> mount) mounts.push_back(UnescapeMountField(mount));
  }
  return mounts;
}

namespace {
// Something must follow the root: /mnt/usb counts, /mnt does not.
bool IsExtraVolume(const std::string& mount) {
  for (const char* root : {"/media/", "/mnt/", "/run/media/"})
    if (mount.rfind(root, 0) == 0 && mount.size() > std::char_traits<char>::length(root)) return true;
  return false;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
}  // namespace

// Finds the pictures folder in the text of user-dirs.dirs, or returns an empty string if no valid
// line sets it. With home /home/u, the value "$HOME/Pictures" gives /home/u/Pictures.
std::string XdgPicturesFolder(const std::string& userDirs, const std::string& home) {
  std::istringstream lines(userDirs);
  std::string line, found;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(lines, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
      value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    // The slash test keeps a longer name such as $HOMEPAGE from being taken for $HOME.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
      value = home + value.substr(5);
    else if (value.empty() || value[0] != '/')
      continue;     // only "$HOME/…" and absolute paths are valid there
    found = value;  // the last line that sets it counts, as for the shell that reads the file
  }
  found = WithoutTrailingSlashes(found);
  // A pictures folder equal to the home folder counts as none, since it would name the same place
  // twice.
  return found == WithoutTrailingSlashes(home) ? std::string() : found;
}

// Lists the home folder and then the pictures folder, leaving out those that do not exist. Without
// an absolute HOME the list is empty. A home of / is left out because ListDrives puts the root
// first anyway.
std::vector<std::string> PlayerPlaces() {
  std::vector<std::string> places;
  const char* homeVar = std::getenv("HOME");
  const std::string home = homeVar && homeVar[0] == '/' ? WithoutTrailingSlashes(homeVar) : std::string();
  if (home.empty()) return places;
  if (home != "/" && IsFolder(home)) places.push_back(home);
  const char* configVar = std::getenv("XDG_CONFIG_HOME");
  const std::string config = configVar && configVar[0] == '/' ? std::string(configVar) : home + "/.config";
  std::string userDirs;
  // A few lines of text; anything larger is not the file the desktop writes.
  if (ReadWholeFile(config + "/user-dirs.dirs", userDirs, 64 * 1024) == 0) {
    const std::string pictures = XdgPicturesFolder(userDirs, home);
    if (!pictures.empty() && IsFolder(pictures)) places.push_back(pictures);
  }
  return places;
}

// The order is the root, the places as given, then the volumes sorted by path, whatever the order
// of the mounts file.
std::vector<std::string> ListDrives(const std::string& mountsFile, const std::vector<std::string>& places) {
  std::vector<std::string> volumes;
  for (const std::string& mount : MountPoints(mountsFile))
    if (IsExtraVolume(mount)) volumes.push_back(mount);
  std::sort(volumes.begin(), volumes.end());
  std::vector<std::string> drives{"/"};
  for (const std::string& p : places) drives.push_back(WithoutTrailingSlashes(p));
  drives.insert(drives.end(), volumes.begin(), volumes.end());
  // Each once, in its first place: a pictures folder may be a volume, a home folder "/".
  std::vector<std::string> once;
  for (const std::string& d : drives)
    if (!d.empty() && d[0] == '/' && std::find(once.begin(), once.end(), d) == once.end()) once.push_back(d);
  return once;
}

// Picks the longest drive that holds the path: /home/u/Pictures/a.bmp belongs to /home/u/Pictures,
// not to /home/u or /. The root is the answer when no other drive fits.
std::string DriveOf(const std::string& path, const std::string& mountsFile,
                    const std::vector<std::string>& places) {
  std::string abs = path;
  if (abs.empty() || abs[0] != '/') abs = CurrentFolder() + "/" + abs;
  std::string best = "/";
  for (const std::string& drive : ListDrives(mountsFile, places))
    if (drive.size() > best.size() && IsPrefixFolder(drive, abs)) best = drive;
  return best;
}

// Replaces the fault planned before; err 0 clears it.
void SetFileFaultForTesting(const std::string& name, FileStep step, int err) {
  fault() = {err ? name : std::string(), step, err};
}

// Compares the end of the path, so a test can name a file without its folder. On a match errno is
// set as well, because callers read it as after a failed system call; otherwise errno is
// untouched.
int FileFault(const std::string& path, FileStep step) {
  const Fault& f = fault();
  if (f.name.empty() || f.step != step || path.size() < f.name.size() ||
      path.compare(path.size() - f.name.size(), f.name.size(), f.name) != 0)
    return 0;
  errno = f.err;
  return f.err;
}

// An empty argument brings back the real lookup of that folder.
void SetFoldersForTesting(const std::string& programFolder, const std::string& windowsFolder) {
  programOverride() = programFolder;
  windowsOverride() = windowsFolder;
}

}  // namespace vx
