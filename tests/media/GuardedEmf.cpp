// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The EMF converter of this test binary reads its input where the input ends a page, the next page
// unreadable: a read past the metafile's bytes, which happens inside the system's library where no
// sanitizer sees it, crashes here every time instead of now and then.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

extern "C" {
#include <emf2svg.h>
}

extern "C" int emf2svg(char* contents, size_t length, char** out, size_t* outLength,
                       generatorOptions* options) {
  using Converter = int (*)(char*, size_t, char**, size_t*, generatorOptions*);
  // The library itself, opened by name: the linker drops it from this binary, which defines the
  // one function the game calls in it.
  static void* const library = ::dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
  static const auto real = library ? reinterpret_cast<Converter>(::dlsym(library, "emf2svg")) : nullptr;
  if (!real) return 0;
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t span = (length + page - 1) / page * page;
  void* mapped = ::mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return 0;
  char* guarded = static_cast<char*>(mapped);
  ::mprotect(guarded + span, page, PROT_NONE);
  char* at = guarded + span - length;
  std::memcpy(at, contents, length);
  const int ok = real(at, length, out, outLength, options);
  ::munmap(mapped, span + page);
  return ok;
}
