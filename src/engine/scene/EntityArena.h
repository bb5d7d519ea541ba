#pragma once

#include <cstddef>

// Where nodes and components live. A step walks a crowd's trees (marking them stale, working out their matrices,
// finding their triggers), so what is made together, a copied tree and what its hooks add, is carved in order from
// large blocks and lies together, not among the strings and lists of the rest of the game. Every piece starts on a
// cache line and takes whole lines; a freed piece goes, at once, to the next one made of as many lines. Blocks are kept
// for the life of the process. Pieces larger than a few lines come from the general heap.
class EntityArena {
 public:
  static constexpr size_t Line = 64;
  static constexpr size_t LargestLines = 32;

  static void* Take(size_t size);
  static void Give(void* memory, size_t size);
  // Bytes in blocks, for the tests.
  static size_t Reserved();
};
