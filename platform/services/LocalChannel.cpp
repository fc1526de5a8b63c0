// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The local channel: the private folder, the listener, the peer check and the bounded records.
#include "platform/services/LocalChannel.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vx {
namespace {

bool Address(const std::string& path, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.data(), path.size());
  return true;
}

// A folder of this user's alone: no link, owned by the user, no access for anyone else.
bool OwnFolder(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
         peer.uid == ::geteuid();
}

}  // namespace

std::string ChannelFolder(const std::string& program, const std::string& runtimeFolder) {
  // The runtime folder of the session is the user's own by the XDG rules; without one, /tmp, where
  // only a folder made here, by this user, for this user is trusted.
  const std::string folder = !runtimeFolder.empty() && runtimeFolder[0] == '/'
                                 ? runtimeFolder + "/" + program
                                 : "/tmp/" + program + "-" + std::to_string(::geteuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return OwnFolder(folder) ? folder : std::string();
}

int ListenOnChannel(const std::string& path) {
  sockaddr_un a;
  if (!Address(path, a)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(path.c_str());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int AcceptOnChannel(int listener) {
  for (;;) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return -1;
    }
    if (SameUser(fd)) return fd;
    ::close(fd);
  }
}

ChannelRead ReadChannelRecord(int connection, std::string& record) {
  std::vector<char> buffer(kChannelRecordMax + 1);
  iovec part{buffer.data(), buffer.size()};
  msghdr m{};
  m.msg_iov = &part;
  m.msg_iovlen = 1;
  ssize_t n;
  do n = ::recvmsg(connection, &m, MSG_DONTWAIT);
  while (n < 0 && errno == EINTR);
  if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? ChannelRead::Wait : ChannelRead::Closed;
  if (n == 0 || (m.msg_flags & MSG_TRUNC) || static_cast<std::size_t>(n) > kChannelRecordMax)
    return ChannelRead::Closed;
  record.assign(buffer.data(), static_cast<std::size_t>(n));
  return ChannelRead::Record;
}

bool SendChannelRecord(const std::string& path, const std::string& record) {
  sockaddr_un a;
  if (!Address(path, a) || record.empty() || record.size() > kChannelRecordMax) return false;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A full backlog answers EAGAIN rather than making the sender wait.
  bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 && SameUser(fd) &&
              ::send(fd, record.data(), record.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(record.size());
  ::close(fd);
  return sent;
}

}  // namespace vx
