// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the game's reading of the decoder child's answer, the one thing of the child's the
// game takes in. Whatever a taken-over child writes, the game gets a picture of a size it may have,
// every pixel opaque, or an error.
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>

#include "platform/media/MetafileChild.h"
#include "platform/services/Files.h"
#include "tests/fuzz/fuzz_imagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vxfuzz::Decode(data, size, [](const QByteArray& b, vx::Surface& s) -> int {
    const int fd = ::memfd_create("respuesta", MFD_CLOEXEC);
    if (fd < 0) return vx::kErrOutOfMemory;
    int e = vx::kErrOutOfMemory;
    if (vx::WriteAll(fd, b.constData(), static_cast<std::size_t>(b.size())) == 0 &&
        ::lseek(fd, 0, SEEK_SET) == 0)
      e = vx::ReadChildAnswer(fd, -1, std::chrono::steady_clock::now() + std::chrono::seconds(1), s,
                              vxfuzz::kMaxPixels);
    ::close(fd);
    return e;
  });
}
