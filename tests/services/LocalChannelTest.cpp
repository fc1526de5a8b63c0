// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The local channel: its folder is this user's alone or none, a record arrives whole, a record beyond
// the bound and a peer of another user are refused.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/services/LocalChannel.h"

namespace fs = std::filesystem;

namespace {

class LocalChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "vxcanal.XXXXXX").string();
    base = ::mkdtemp(plantilla.data());
  }
  void TearDown() override {
    std::error_code e;
    fs::remove_all(base, e);
  }
  mode_t Modo(const std::string& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
  }
  std::string base;
};

TEST_F(LocalChannelTest, TheFolderIsMadePrivateAndAnyOtherIsRefused) {
  const std::string hecha = vx::ChannelFolder("voldrix", base);
  EXPECT_EQ(hecha, base + "/voldrix");
  EXPECT_EQ(Modo(hecha), 0700u);
  EXPECT_EQ(vx::ChannelFolder("voldrix", base), hecha) << "found again";

  ASSERT_EQ(::mkdir((base + "/abierta").c_str(), 0700), 0);
  ASSERT_EQ(::chmod((base + "/abierta").c_str(), 0755), 0);
  EXPECT_EQ(vx::ChannelFolder("abierta", base), "") << "others may enter it";
  ASSERT_EQ(::symlink(hecha.c_str(), (base + "/enlace").c_str()), 0);
  EXPECT_EQ(vx::ChannelFolder("enlace", base), "") << "a link may lead anywhere";
  const std::string enTmp = "/tmp/voldrix-" + std::to_string(::geteuid());
  const bool habia = ::access(enTmp.c_str(), F_OK) == 0;
  EXPECT_EQ(vx::ChannelFolder("voldrix", "relativa"), enTmp)
      << "without a runtime folder, one of this user's in /tmp";
  if (!habia) ::rmdir(enTmp.c_str());  // the machine is left as it was
}

TEST_F(LocalChannelTest, ARecordArrivesWholeAndOneBeyondTheBoundIsRefused) {
  const std::string canal = base + "/c.sock";
  const int oyente = vx::ListenOnChannel(canal);
  ASSERT_GE(oyente, 0);
  EXPECT_EQ(vx::AcceptOnChannel(oyente), -1) << "nobody has called";
  EXPECT_FALSE(vx::SendChannelRecord(base + "/nadie.sock", "hola"));

  const std::string largo(vx::kChannelRecordMax, 'x');
  ASSERT_TRUE(vx::SendChannelRecord(canal, largo));
  int c = vx::AcceptOnChannel(oyente);
  ASSERT_GE(c, 0);
  std::string leido;
  ASSERT_EQ(vx::ReadChannelRecord(c, leido), vx::ChannelRead::Record);
  EXPECT_EQ(leido, largo);
  ::close(c);

  // Beyond the bound: the sender refuses it, and so does the listener when a raw peer sends it.
  EXPECT_FALSE(vx::SendChannelRecord(canal, largo + "x"));
  const int crudo = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strcpy(a.sun_path, canal.c_str());
  ASSERT_EQ(::connect(crudo, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::send(crudo, (largo + "x").data(), largo.size() + 1, 0), static_cast<ssize_t>(largo.size() + 1));
  c = vx::AcceptOnChannel(oyente);
  ASSERT_GE(c, 0);
  EXPECT_EQ(vx::ReadChannelRecord(c, leido), vx::ChannelRead::Closed);
  ::close(c);
  ::close(crudo);

  // A listener of a game that died left its socket: the next one takes its place.
  ::close(oyente);
  const int siguiente = vx::ListenOnChannel(canal);
  EXPECT_GE(siguiente, 0);
  EXPECT_TRUE(vx::SendChannelRecord(canal, "otra vez"));
  ::close(siguiente);
}

TEST_F(LocalChannelTest, APeerOfAnotherUserIsNotHeard) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can start a peer of another user";
  ASSERT_EQ(::chmod(base.c_str(), 0777), 0);  // so that the other user reaches the socket at all
  const std::string canal = base + "/c.sock";
  const int oyente = vx::ListenOnChannel(canal);
  ASSERT_GE(oyente, 0);
  ASSERT_EQ(::chmod(canal.c_str(), 0777), 0);
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, canal.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) ::_exit(4);
    ::_exit(::send(fd, "/etc/shadow", 11, 0) == 11 ? 0 : 5);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the other user's peer could not send";
  EXPECT_EQ(vx::AcceptOnChannel(oyente), -1) << "its connection is closed unread";
  ::close(oyente);
}

}  // namespace
