// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files and folders: the current folder, the program's folder, the Windows folder mapping, copy/delete.
// Functions that can fail return an error number of ErrorCodes.h (0 = done).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace vx {

std::string ProgramFolder();  // folder of the running executable, without a trailing '/'
std::string WindowsFolder();  // $XDG_DATA_HOME/voldrix/ (default ~/.local/share/voldrix/), ends in '/'
std::string CurrentFolder();
int ChangeFolder(const std::string& path);
int MakeFolder(const std::string& path);  // an existing folder is error kErrPathFileAccess
// The copy takes the target's place only once it is whole (see CreateReplacement).
int CopyFile(const std::string& from, const std::string& to);
// Opens a file for reading into *fd (closed by the caller), without blocking on a named pipe; what
// is not a regular file (a folder, a pipe, a device) is refused with kErrPathFileAccess.
int OpenForReading(const std::string& path, int* fd, struct stat* st = nullptr);
// Reads a whole file into `out`: what is no regular file is refused as OpenForReading refuses it, and a file
// of more than `maxBytes` gives kErrFileTooLarge without a byte read (what a damaged or hostile file would
// cost is bounded before it is read).
int ReadWholeFile(const std::string& path, std::string& out, std::size_t maxBytes);
int DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
// The size of a regular file in bytes, -1 when there is none at `path`.
long long FileSize(const std::string& path);
// The folder is closed to this process's writes by its permissions or by a read-only medium.
bool FolderReadOnly(const std::string& path);
// The mount points of a mounts table in the format of /proc/self/mounts, in table order; none when
// it cannot be read.
std::vector<std::string> MountPoints(const std::string& mountsFile = "/proc/self/mounts");
// The pictures folder that a user-dirs.dirs text names (XDG_PICTURES_DIR, "$HOME/…" or absolute), or
// empty where it names none, or only the home folder (the way that file turns a folder off).
std::string XdgPicturesFolder(const std::string& userDirs, const std::string& home);
// The player's own places, those that are folders: the home folder ($HOME) and the pictures folder
// of the desktop's user-dirs.dirs ("Imágenes" on a Spanish desktop).
std::vector<std::string> PlayerPlaces();
// The drives of this machine: "/" first, then the player's places, then the mount points under
// /media, /mnt and /run/media read from a mounts table in the format of /proc/self/mounts.
std::vector<std::string> ListDrives(const std::string& mountsFile = "/proc/self/mounts",
                                    const std::vector<std::string>& places = PlayerPlaces());
// The drive holding a path: the longest of those drives that prefixes it, so that a path's drive is
// always one the drive list shows.
std::string DriveOf(const std::string& path, const std::string& mountsFile = "/proc/self/mounts",
                    const std::vector<std::string>& places = PlayerPlaces());
// A file that replaces its target only once it is whole: written to a temporary file beside the
// target (with the target's permissions, or ordinary ones), synced and closed by the caller, then
// renamed over the target, and the folder synced so that the rename too survives a power cut.
int CreateReplacement(const std::string& target, std::string& tempPath, int& fd);
// Renames the closed temporary file over the target and syncs the folder; when `error` is set
// already, or the rename fails, removes the temporary file instead and the target stays as it was.
// Returns the first error.
int FinishReplacement(const std::string& tempPath, const std::string& target, int error);
// Puts `bytes` into a replacement opened by CreateReplacement, syncs and closes it, then finishes it
// as FinishReplacement does (with `error` set already, only closes and cleans up).
int CompleteReplacement(int fd, const std::string& tempPath, const std::string& target,
                        std::string_view bytes, int error = 0);
// The whole replacement for bytes already in memory: the target holds either its old content or all
// of `bytes`, on the disk when this returns 0.
int ReplaceFile(const std::string& target, std::string_view bytes);
// Removes the temporary files that CreateReplacement made beside these targets (their names and
// six more characters) and that a process killed in the middle of a replacement left in `folder`.
// Returns how many were removed.
int RemoveLeftoverReplacements(const std::string& folder, const std::vector<std::string>& targets);
// Syncs the folder that holds `path`, so that a file created or renamed there survives a power cut.
int SyncFolderOf(const std::string& path);
// An advisory lock on the file at `path` (created when missing), held while `fd` stays open; the
// kernel drops it when the process ends, however it ends. Busy: another process holds it.
// Unwritable: there is no lock file and none can be made (a read-only folder, or none at all), so
// nothing can be written there either. NotAFile: a folder, a pipe or a device stands in its place.
// Failed: the system refuses the lock itself (`*cause` receives its errno: ENOLCK on some network
// folders).
enum class LockResult { Held, Busy, Unwritable, NotAFile, Failed };
LockResult HoldLock(const std::string& path, int& fd, int* cause = nullptr);
// Writes all the bytes to an open file, as many calls as it takes.
int WriteAll(int fd, const void* data, std::size_t size);
// Maps an errno value to the platform's error number.
int ErrorFromErrno(int err);
// The same for a failure to open `path`: a missing file is 53 only where its folder exists, else 76.
int ErrorFromErrno(int err, const std::string& path);

// Test seam: the step of the file layer on a path that ends in `name` fails with errno `err` (0, or
// an empty name, removes it): a file's open or creation, its sync (or its folder's), or its lock.
enum class FileStep { Open, Sync, Lock };
void SetFileFaultForTesting(const std::string& name, FileStep step, int err);
// The errno that the seam gives this step on this path, 0 when none; errno is set to it as well.
int FileFault(const std::string& path, FileStep step);

// Test seam: replaces what WindowsFolder() and ProgramFolder() return (empty restores the real ones).
void SetFoldersForTesting(const std::string& programFolder, const std::string& windowsFolder);

}  // namespace vx
