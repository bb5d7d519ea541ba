#pragma once

#include <cstddef>
#include <vector>

// Where nodes and components live. A step walks a crowd's trees (marking them stale, working out their matrices,
// finding their triggers), so what is made together, a copied tree and what its hooks add, is carved in order from
// large blocks and lies together, not among the strings and lists of the rest of the game. Every piece starts on a
// cache line and takes whole lines; a freed piece goes, at once, to the next one made of as many lines, or is split for
// a smaller one when none of that size is free. Pieces larger than a few lines come from the general heap.
class EntityArena {
 public:
  static constexpr size_t Line = 64;
  static constexpr size_t LargestLines = 32;

  // The one that nodes and components come from. It is never destroyed, as entities may still be released while the
  // process exits; any other gives its blocks back when it is.
  static EntityArena& Entities();

  EntityArena() = default;
  EntityArena(const EntityArena&) = delete;
  EntityArena& operator=(const EntityArena&) = delete;
  ~EntityArena();

  void* Take(size_t size);
  void Give(void* memory, size_t size);
  // Bytes in blocks.
  size_t Reserved() const;

 private:
  // A freed piece, in the list of those of its size.
  struct FreePiece {
    FreePiece* Next;
  };

  FreePiece* Free[LargestLines + 1] = {};
  char* Next = nullptr;  // the uncarved rest of the newest block
  char* End = nullptr;
  std::vector<char*> Blocks;
};
