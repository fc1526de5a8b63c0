// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Confinement of a process that handles hostile input, set up by the process on itself and kept
// for the rest of its life: no new privileges; reading only beneath the folders it is given, through
// Landlock where the kernel has it; and a seccomp filter that refuses, on every kernel, opening a
// file for writing, changing the file system, sockets, running a program, leaving its process
// group and tracing other processes.
#pragma once
#include <span>

namespace vx {

enum class Confinement {
  Failed,       // no_new_privs or the seccomp filter could not be set: nothing is guaranteed
  ReadOnly,     // no Landlock here: the filter holds, any file the user may read can still be read
  ReadBeneath,  // the filter, and reading only beneath the folders given
};

// `readable`: folders and files that may be read and mapped for execution (libraries, plugins,
// fonts). Without `landlock` the kernel's Landlock is left unused, as where it is missing.
Confinement ConfineProcess(std::span<const char* const> readable, bool landlock = true);

}  // namespace vx
