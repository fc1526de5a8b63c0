// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Files and folders, drives, the Windows-folder mapping, the clocks and the random numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/services/Clock.h"
#include "platform/services/ErrorCodes.h"
#include "platform/services/Files.h"
#include "platform/services/Format.h"
#include "platform/services/Random.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

TEST(Files, CopyDeleteAndFoldersWithTheirErrorNumbers) {
  TempFolder dir;
  dir.write("VOLDRIX.HIS", "history\r\n");
  EXPECT_EQ(CopyFile(dir / "VOLDRIX.HIS", dir / "copy.his"), kErrNone);
  EXPECT_EQ(dir.read("copy.his"), "history\r\n");
  EXPECT_TRUE(FileExists(dir / "copy.his"));
  EXPECT_EQ(DeleteFile(dir / "copy.his"), kErrNone);
  EXPECT_FALSE(FileExists(dir / "copy.his"));

  // A name missing from an existing folder is kErrFileNotFound, while a missing folder on the way,
  // for the source or the target, is kErrPathNotFound. The system reports ENOENT for both, so
  // errno alone cannot separate them.
  EXPECT_EQ(CopyFile(dir / "none", dir / "x"), kErrFileNotFound);
  EXPECT_EQ(CopyFile(dir / "gone/none", dir / "x"), kErrPathNotFound);
  EXPECT_EQ(CopyFile(dir / "VOLDRIX.HIS", dir / "gone/x"), kErrPathNotFound);
  EXPECT_EQ(DeleteFile(dir / "none"), kErrFileNotFound);
  EXPECT_EQ(DeleteFile(dir / "gone/none"), kErrPathNotFound);

  EXPECT_EQ(MakeFolder(dir / "Temp"), kErrNone);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Temp"));
  // An existing folder is an error, with the number that ErrnoMapping below expects for EEXIST.
  EXPECT_EQ(MakeFolder(dir / "Temp"), kErrPathFileAccess);
  EXPECT_EQ(MakeFolder(dir / "gone/Vqz"), kErrPathNotFound);
  EXPECT_FALSE(FileExists(dir / "Temp")) << "a folder is no file";
  // No particular number is asked for, only that a folder is not deleted as if it were a file.
  EXPECT_NE(DeleteFile(dir / "Temp"), kErrNone);
}

TEST(Files, CopyReplacesTheTarget) {
  TempFolder dir;
  dir.write("a", "short");
  // The old text is longer on purpose: a copy that wrote over it without truncating would leave
  // "shortger earlier file".
  dir.write("b", "a longer earlier file");
  EXPECT_EQ(CopyFile(dir / "a", dir / "b"), kErrNone);
  EXPECT_EQ(dir.read("b"), "short");
}

TEST(Files, CurrentAndChangeFolder) {
  TempFolder dir;
  // The current folder belongs to the whole process, so it is noted here and put back at the end.
  // Otherwise later tests would run inside a folder that the TempFolder destructor has removed.
  const std::string before = CurrentFolder();
  ASSERT_EQ(ChangeFolder(dir.path()), kErrNone);
  // Compares the folders on disk and not their spelling, so a symbolic link on the way to /tmp
  // does not matter.
  EXPECT_EQ(std::filesystem::equivalent(CurrentFolder(), dir.path()), true);
  EXPECT_EQ(ChangeFolder(dir / "gone"), kErrPathNotFound);
  EXPECT_TRUE(std::filesystem::equivalent(CurrentFolder(), dir.path())) << "a failed change stays";
  ChangeFolder(before);
}

TEST(Files, ProgramFolderHoldsTheRunningExecutable) {
  // Read before the override below, so that the last check can tell that the real folder is back.
  const std::string folder = ProgramFolder();
  // The program folder comes without a final slash, unlike WindowsFolder(), so callers add one
  // before a file name as the next check does.
  EXPECT_NE(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + "/test_services"));
  SetFoldersForTesting("/media/cdrom/voldrix", "/tmp/w/");
  EXPECT_EQ(ProgramFolder(), "/media/cdrom/voldrix");
  EXPECT_EQ(WindowsFolder(), "/tmp/w/");
  // Ends the override. Without this call, later tests in the process would still get the invented
  // folders.
  SetFoldersForTesting("", "");
  EXPECT_EQ(ProgramFolder(), folder);
}

// Puts one environment variable back as it was when the scope ends, also when an ASSERT leaves the
// test early.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. had_
    // keeps an unset variable apart from one set to an empty text, as the destructor must unset
    // the first and set the second.
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) value_ = v;
  }
  ~EnvironmentGuard() {
    if (had_)
      setenv(name_, value_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  bool had_;
  std::string value_;
};

TEST(Files, WindowsFolderFollowsXdgDataHome) {
  // Both guards stand before the first setenv, since they save the values found at construction.
  EnvironmentGuard xdg("XDG_DATA_HOME"), home("HOME");
  // The final slash must not be doubled: "/srv/datos/" gives "/srv/datos/voldrix/".
  setenv("XDG_DATA_HOME", "/srv/datos/", 1);
  EXPECT_EQ(WindowsFolder(), "/srv/datos/voldrix/");
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as the XDG rules say
  setenv("HOME", "/home/ana", 1);
  EXPECT_EQ(WindowsFolder(), "/home/ana/.local/share/voldrix/");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(WindowsFolder(), "/home/ana/.local/share/voldrix/");
}

// One mounts table for the drive list and for the drive of a path: a path's drive is always listed.
class Drives : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table holds the cases the tests need: an escaped space, a volume listed twice, system
    // mounts, a disk mounted at /work, outside the places where extra volumes are looked for, and
    // a line without a mount point.
    dir.write("mounts",
              "/dev/sda1 / ext4 rw 0 0\n"
              "proc /proc proc rw 0 0\n"
              "/dev/sdb1 /media/ana/FOTOS\\040NAVIDAD vfat rw 0 0\n"
              "/dev/sdc1 /mnt/usb ext4 rw 0 0\n"
              "/dev/sdd1 /run/media/luis/DISCO vfat rw 0 0\n"
              "tmpfs /run tmpfs rw 0 0\n"
              "/dev/sde1 /work ext4 rw 0 0\n"
              "/dev/sdc1 /mnt/usb ext4 rw 0 0\n"
              "garbage\n");
  }
  std::string Mounts() const { return dir / "mounts"; }
  TempFolder dir;
};

TEST_F(Drives, TheRootAndTheMountPointsOfExtraVolumesInOrder) {
  // The volumes keep the order of the table, and /mnt/usb appears once although the table has it
  // twice.
  EXPECT_EQ(ListDrives(Mounts(), {}),
            (std::vector<std::string>{"/", "/media/ana/FOTOS NAVIDAD", "/mnt/usb", "/run/media/luis/DISCO"}));
  // A table that cannot be read still leaves the root to choose.
  EXPECT_EQ(ListDrives(dir / "missing", {}), (std::vector<std::string>{"/"}));
}

// The player's home and pictures folders come right after the root, each once, before the volumes.
TEST_F(Drives, ThePlayersPlacesFollowTheRoot) {
  // "/home/ana/" loses its final slash. "/mnt/usb" moves ahead of the other volumes and is not
  // repeated among them, and "/" adds no second root.
  EXPECT_EQ(ListDrives(Mounts(), {"/home/ana/", "/home/ana/Imágenes", "/mnt/usb", "/"}),
            (std::vector<std::string>{"/", "/home/ana", "/home/ana/Imágenes", "/mnt/usb",
                                      "/media/ana/FOTOS NAVIDAD", "/run/media/luis/DISCO"}));
  const std::vector<std::string> places{"/home/ana", "/home/ana/Imágenes"};
  // Both /home/ana and its pictures folder hold this file; the longer one wins.
  EXPECT_EQ(DriveOf("/home/ana/Imágenes/viaje/playa.jpg", Mounts(), places), "/home/ana/Imágenes");
  EXPECT_EQ(DriveOf("/home/ana/Descargas/a.bmp", Mounts(), places), "/home/ana");
  // "/home/anabel" begins with the text "/home/ana" but is another folder, so only the root holds
  // it.
  EXPECT_EQ(DriveOf("/home/anabel/a.bmp", Mounts(), places), "/");
}

TEST(Files, ThePicturesFolderOfUserDirs) {
  // The key must match in full, the value must be quoted, and $HOME counts only as a whole name
  // before a slash. Leading blanks, comment lines and CR LF endings are accepted, a final slash is
  // dropped, and of two assignments the last one wins.
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n", "/home/ana/Imágenes"},
      {"# comentario\r\n  XDG_PICTURES_DIR=\"/srv/fotos/\"\r\n", "/srv/fotos"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},  // the home folder itself: turned off
      {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
      {"XDG_PICTURES_DIR=\"fotos\"\n", ""},       // neither $HOME/ nor absolute
      {"XDG_PICTURES_DIR=$HOME/Imágenes\n", ""},  // not quoted
      {"XDG_PICTURES_DIRS=\"$HOME/x\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOMEx/a\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/ana/b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(XdgPicturesFolder(c.text, "/home/ana"), c.folder) << c.text;
}

// From the environment: the folders that exist, read through XDG_CONFIG_HOME.
TEST(Files, PlayerPlacesFromTheEnvironment) {
  TempFolder dir;
  const std::string home = dir / "ana";
  std::filesystem::create_directories(home + "/Imágenes");
  std::filesystem::create_directories(home + "/cfg");
  std::ofstream(home + "/cfg/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Imágenes\"\n";
  const char* oldHome = std::getenv("HOME");
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // Copies are taken before setenv can invalidate the pointers; afterwards the pointers serve only
  // to tell whether the variable was set.
  const std::string keepHome = oldHome ? oldHome : "", keepConfig = oldConfig ? oldConfig : "";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home + "/cfg").c_str(), 1);
  EXPECT_EQ(PlayerPlaces(), (std::vector<std::string>{home, home + "/Imágenes"}));
  // The configuration still names the folder, so the next call must look at the disk again and
  // leave it out.
  std::filesystem::remove_all(home + "/Imágenes");
  EXPECT_EQ(PlayerPlaces(), (std::vector<std::string>{home})) << "a folder that is gone is not offered";
  ::setenv("HOME", "/", 1);
  EXPECT_EQ(PlayerPlaces(), (std::vector<std::string>{})) << "the root is listed already";
  // The checks above are EXPECTs, which go on after a failure, so the variables are still
  // restored. An ASSERT there would return with HOME changed.
  if (oldHome)
    ::setenv("HOME", keepHome.c_str(), 1);
  else
    ::unsetenv("HOME");
  if (oldConfig)
    ::setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Drives, APathIsOnTheLongestListedDriveThatHoldsIt) {
  const struct {
    const char* path;
    const char* drive;
  } cases[] = {
      {"/", "/"},
      {"/media/ana/FOTOS NAVIDAD/playa.jpg", "/media/ana/FOTOS NAVIDAD"},
      {"/mnt/usb", "/mnt/usb"},
      {"/mnt/usbkey/x.bmp", "/"},  // a drive holds whole folder names only
      {"/work/fotos/x.bmp", "/"},  // mounted, but not a drive the list shows
      {"/proc/self/status", "/"},
      {"/run/media/luis/DISCO/a/b.wmf", "/run/media/luis/DISCO"},
  };
  const std::vector<std::string> listed = ListDrives(Mounts(), {});
  for (const auto& c : cases) {
    const std::string drive = DriveOf(c.path, Mounts(), {});
    EXPECT_EQ(drive, c.drive) << c.path;
    // Whatever drive DriveOf gives must be an entry of the list made from the same table and
    // places.
    EXPECT_NE(std::find(listed.begin(), listed.end(), drive), listed.end()) << c.path;
  }
  // A relative path counts from the current folder. The real drives depend on the machine, so two
  // calls are compared instead of naming one.
  EXPECT_EQ(DriveOf("relative.bmp"), DriveOf(CurrentFolder() + "/relative.bmp"));
}

TEST(Files, MountPointsDecodeTheTableEscapes) {
  TempFolder dir;
  // An escape is a backslash and three octal digits: \040 is 32, a space; \011 is 9, a tab; \134
  // is 64 + 24 + 4 = 92, a backslash.
  dir.write("mounts",
            "/dev/sdb1 /media/ana/FOTOS\\040NAVIDAD vfat rw 0 0\n"
            "/dev/sdc1 /mnt/a\\011b\\134c ext4 rw 0 0\n"
            "/dev/sdd1 /mnt/x\\089 ext4 rw 0 0\n"  // not an octal escape: kept as it stands
            "garbage\n"
            "\n");
  EXPECT_EQ(MountPoints(dir / "mounts"),
            (std::vector<std::string>{"/media/ana/FOTOS NAVIDAD", "/mnt/a\tb\\c", "/mnt/x\\089"}));
  EXPECT_TRUE(MountPoints(dir / "missing").empty());
}

TEST(Files, ErrnoMapping) {
  const std::pair<int, int> cases[] = {{0, kErrNone},
                                       {ENOENT, kErrFileNotFound},
                                       {ENOTDIR, kErrPathNotFound},
                                       {ENOMEM, kErrOutOfMemory},
                                       {ENXIO, kErrDeviceUnavailable},
                                       {ENODEV, kErrDeviceUnavailable},
                                       {ENOMEDIUM, kErrDeviceUnavailable},
                                       {EACCES, kErrPermissionDenied},
                                       {EROFS, kErrPermissionDenied},
                                       {EEXIST, kErrPathFileAccess},
                                       {ENOSPC, kErrDiskFull}};
  for (auto [err, n] : cases) EXPECT_EQ(ErrorFromErrno(err), n) << err;
  // EPROTO has no row above: an errno without a number of its own must still not read as success.
  EXPECT_NE(ErrorFromErrno(EPROTO), kErrNone) << "every failure is a non-zero number";
}

TEST(Clock, RealClocksAndTexts) {
  const double s = SecondsOfDay();
  EXPECT_GE(s, 0.0);
  // 86400 is 24 x 60 x 60; midnight is 0, so the limit itself is excluded.
  EXPECT_LT(s, 86400.0);
  const double a = MonotonicSeconds(), b = MonotonicSeconds();
  // Equal readings are allowed, as both calls may fall within one tick of the clock.
  EXPECT_LE(a, b);
  EXPECT_TRUE(std::regex_match(DateText(), std::regex(R"((0[1-9]|[12]\d|3[01])/(0[1-9]|1[0-2])/\d{4})")))
      << DateText();
  EXPECT_TRUE(std::regex_match(TimeText(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << TimeText();
}

TEST(Clock, TestSeamDrivesBothClocks) {
  double day = 3600.25, mono = 10.0;
  // The lambdas hold references to day and mono, so changing mono moves the clock. They must be
  // taken out again before the test returns and the variables are gone.
  SetClockForTesting([&] { return day; }, [&] { return mono; });
  EXPECT_EQ(SecondsOfDay(), 3600.25);
  mono += 1.5;
  EXPECT_EQ(MonotonicSeconds(), 11.5);
  SetClockForTesting(nullptr, nullptr);
  EXPECT_NE(MonotonicSeconds(), 11.5);
}

TEST(Random, SeededSequencesRepeat) {
  RandomizeWith(42);
  std::vector<double> first;
  for (int i = 0; i < 50; ++i) first.push_back(Rnd());
  RandomizeWith(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Rnd(), first[i]);
  RandomizeWith(43);
  EXPECT_NE(Rnd(), first[0]);

  // While the seed is fixed, Randomize() starts the same sequence as RandomizeWith(42). The switch
  // is turned off at the end so that it does not reach other tests.
  FixRandomSeedForTesting(true, 42);
  Randomize();
  EXPECT_EQ(Rnd(), first[0]);
  FixRandomSeedForTesting(false);
}

TEST(Random, UniformInHalfOpenUnitInterval) {
  RandomizeWith(7);
  constexpr int kBuckets = 20;
  std::vector<int> counts(kBuckets);
  for (int i = 0; i < 100000; ++i) {
    const double u = Rnd();
    // These are ASSERTs because u becomes an index: a value outside the range would write beyond
    // counts.
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    // For example, u = 0.37 gives 7.4 and so bucket 7.
    const int k = static_cast<int>(Int(kBuckets * u));
    ASSERT_LT(k, kBuckets);
    ++counts[k];
  }
  for (int c : counts) {
    // 100000 numbers in 20 buckets make 5000 on average, with a standard deviation of about 69, so
    // 500 either way is wide. The fixed seed makes the counts repeatable.
    EXPECT_GT(c, 4500);
    EXPECT_LT(c, 5500);
  }
}

}  // namespace

// The one way files replace their targets: whole or not at all, with the target's permissions, no
// temporary file left either way.
TEST(Files, AReplacementTakesTheTargetsPlaceOnlyWhenFinishedWithoutError) {
  TempFolder dir;
  const std::string target = dir / "VOLDRIX.INI";
  dir.write("VOLDRIX.INI", "antes");
  ::chmod(target.c_str(), 0640);
  // The failing pass comes first, while the target still holds "antes"; after the successful pass
  // that text would be gone.
  for (int error : {kErrDiskFull, kErrNone}) {
    std::string temp;
    int fd = -1;
    ASSERT_EQ(CreateReplacement(target, temp, fd), kErrNone);
    ASSERT_EQ(WriteAll(fd, "despues", 7), kErrNone);
    ::close(fd);
    // The error of the writing is handed in and comes back unchanged: kErrDiskFull discards the
    // temporary file, kErrNone puts it in the target's place.
    EXPECT_EQ(FinishReplacement(temp, target, error), error);
    EXPECT_EQ(dir.read("VOLDRIX.INI"), error ? "antes" : "despues") << error;
    EXPECT_FALSE(std::filesystem::exists(temp)) << error;
  }
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The target is now the file that was created as a temporary one, so 0640 shows that the
  // permissions were carried over. The mask drops the file type bits.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  std::string temp;
  int fd = -1;
  // A missing folder is reported on creation, before there is anything to write or finish.
  EXPECT_EQ(CreateReplacement(dir / "missing/VOLDRIX.INI", temp, fd), kErrPathNotFound);
}
