#include "engine/scene/EntityArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define DUSKWARD_ARENA_POISONS 1
#endif
#endif

namespace {

constexpr size_t BlockSize = size_t{1} << 20;

// A freed piece, in the list of those of its size.
struct FreePiece {
  FreePiece* Next;
};

struct Arena {
  FreePiece* Free[EntityArena::LargestLines + 1] = {};
  char* Next = nullptr;  // the uncarved rest of the newest block
  char* End = nullptr;
  std::vector<char*> Blocks;
};

// Never destroyed: entities may still be released while the process exits.
Arena& TheArena() {
  static auto* arena = new Arena;
  return *arena;
}

// Under the address sanitizer, memory that no live piece holds may not be touched: a read through a stale pointer,
// or past the end of a piece, is reported as it would be for the heap.
void Poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef DUSKWARD_ARENA_POISONS
  ASAN_POISON_MEMORY_REGION(memory, size);
#endif
}

void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t size) {
#ifdef DUSKWARD_ARENA_POISONS
  ASAN_UNPOISON_MEMORY_REGION(memory, size);
#endif
}

size_t LinesFor(size_t size) { return (std::max(size, size_t{1}) + EntityArena::Line - 1) / EntityArena::Line; }

}  // namespace

void* EntityArena::Take(size_t size) {
  const size_t lines = LinesFor(size);
  if (lines > LargestLines) return ::operator new(size);
  const size_t span = lines * Line;
  Arena& arena = TheArena();
  char* piece = nullptr;
  if (FreePiece* free = arena.Free[lines]) {
    Unpoison(free, sizeof(FreePiece));
    arena.Free[lines] = free->Next;
    piece = reinterpret_cast<char*>(free);
  } else {
    if (static_cast<size_t>(arena.End - arena.Next) < span) {
      auto* block = static_cast<char*>(std::aligned_alloc(Line, BlockSize));
      if (!block) throw std::bad_alloc();
      arena.Blocks.push_back(block);
      Poison(block, BlockSize);
      arena.Next = block;
      arena.End = block + BlockSize;
    }
    piece = std::exchange(arena.Next, arena.Next + span);
  }
  Unpoison(piece, size);
  Poison(piece + size, span - size);
  return piece;
}

void EntityArena::Give(void* memory, size_t size) {
  const size_t lines = LinesFor(size);
  if (lines > LargestLines) return ::operator delete(memory);
  Arena& arena = TheArena();
  Unpoison(memory, sizeof(FreePiece));
  arena.Free[lines] = new (memory) FreePiece{arena.Free[lines]};
  Poison(memory, lines * Line);
}

size_t EntityArena::Reserved() { return TheArena().Blocks.size() * BlockSize; }
