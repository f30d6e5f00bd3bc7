// The bytes the program's heap holds now, as its allocator counts them: AddressSanitizer's
// allocator in a sanitized build (which takes every allocation), glibc's otherwise, its small
// blocks and the large ones it maps apart (whether a large block is mapped depends on what was
// allocated and freed before, so both count). For the tests and the benchmarks that state memory.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUORIN_HEAP_OF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORIN_HEAP_OF_ASAN 1
#endif
#endif

#ifdef QUORIN_HEAP_OF_ASAN
// Declared here: the compiler's sanitizer headers are not always installed beside its runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
inline size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
#include <malloc.h>
inline size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif
