// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A local channel between two processes of the same user: a Unix-domain socket of records
// (SOCK_SEQPACKET) in a folder only that user can enter. The listener takes only connections whose
// peer the kernel says is the same user (SO_PEERCRED), and a record longer than the bound is refused.
#pragma once
#include <cstddef>
#include <string>

namespace vx {

// The longest record a listener takes; a longer one is refused whole.
constexpr std::size_t kChannelRecordMax = 8192;

// The folder for this user's channels of `program`: "$XDG_RUNTIME_DIR/<program>", else
// "/tmp/<program>-<uid>", made with mode 0700. Empty when it cannot be made or is not this user's
// alone (another owner, a link, any access for group or others).
std::string ChannelFolder(const std::string& program, const std::string& runtimeFolder);

// Listens at `path`, replacing a socket a dead listener left (the caller makes sure no live one does).
// The descriptor is non-blocking; -1 when it cannot listen.
int ListenOnChannel(const std::string& path);
// The next waiting connection of a peer of this user, non-blocking; a connection of another user is
// closed at once and the next one tried. -1 when none is waiting.
int AcceptOnChannel(int listener);
enum class ChannelRead { Record, Wait, Closed };
// One record of an accepted connection: Record with it in `record`, Wait when none has come yet,
// Closed when the peer closed without one or sent one beyond kChannelRecordMax.
ChannelRead ReadChannelRecord(int connection, std::string& record);
// Sends one record to the listener at `path` without blocking; false when nobody listens there (or
// the record is beyond kChannelRecordMax).
bool SendChannelRecord(const std::string& path, const std::string& record);

}  // namespace vx
