#pragma once

#include <cstddef>
#include <cstdint>

// Asks the processor for every cache line that the bytes from `from` on touch, ahead of a walk that will read them.
// Reads nothing, so any address is safe.
inline void PrefetchLines(const void* from, size_t bytes) {
  constexpr uintptr_t Line = 64;
  const auto start = reinterpret_cast<uintptr_t>(from);
  for (uintptr_t line = start & ~(Line - 1); line < start + bytes; line += Line) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}
