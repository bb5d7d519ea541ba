#include "engine/scene/EntityArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define DUSKWARD_ARENA_POISONS 1
#endif
#endif

namespace {

// A block is one huge page of the processor's, and lies on one once it is full: a step walks the nodes and parts of a
// crowd, tens of megabytes, and with small pages nearly every one of them also cost a walk of the page tables.
constexpr size_t BlockSize = size_t{2} << 20;

// The advice that has the system gather a range onto huge pages at once, where after the hint alone it would do so only
// in its own time. The C library's headers do not name it yet; a system that lacks it refuses it.
constexpr int CollapseAdvice = 25;

// The block that pieces are carved from is kept on small pages, so that the process holds only what has been carved of
// it: on a huge page the whole block is resident from its first piece, and memory would grow by a block whenever what
// the arena holds crossed a multiple of it. Freed pieces are reused wherever they lie, so only the newest block can be
// partly carved.
void KeepOnSmallPages(char* block) { madvise(block, BlockSize, MADV_NOHUGEPAGE); }

// A block that has been carved to its end goes onto one huge page. Both are hints: without them it stays on small
// pages.
void GatherOntoAHugePage(char* block) {
  madvise(block, BlockSize, MADV_HUGEPAGE);
  madvise(block, BlockSize, CollapseAdvice);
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

EntityArena& EntityArena::Entities() {
  static auto* arena = new EntityArena;
  return *arena;
}

EntityArena::~EntityArena() {
  for (char* block : Blocks) {
    Unpoison(block, BlockSize);
    std::free(block);
  }
}

void* EntityArena::Take(size_t size) {
  const size_t lines = LinesFor(size);
  if (lines > LargestLines) return ::operator new(size);
  const size_t span = lines * Line;
  char* piece = nullptr;
  // A freed piece of the same size, else the smallest larger one, whose rest is freed in turn: a scene that is
  // replaced by one of other sizes takes the old one's memory and not new blocks.
  size_t found = lines;
  while (found <= LargestLines && !Free[found]) ++found;
  if (found <= LargestLines) {
    FreePiece* free = Free[found];
    Unpoison(free, sizeof(FreePiece));
    Free[found] = free->Next;
    piece = reinterpret_cast<char*>(free);
    if (found > lines) Give(piece + span, (found - lines) * Line);
  } else {
    if (static_cast<size_t>(End - Next) < span) {
      auto* block = static_cast<char*>(std::aligned_alloc(BlockSize, BlockSize));
      if (!block) throw std::bad_alloc();
      KeepOnSmallPages(block);
      if (!Blocks.empty()) GatherOntoAHugePage(Blocks.back());
      Blocks.push_back(block);
      Poison(block, BlockSize);
      Next = block;
      End = block + BlockSize;
    }
    piece = std::exchange(Next, Next + span);
  }
  Unpoison(piece, size);
  Poison(piece + size, span - size);
  return piece;
}

void EntityArena::Give(void* memory, size_t size) {
  const size_t lines = LinesFor(size);
  if (lines > LargestLines) return ::operator delete(memory);
  Unpoison(memory, sizeof(FreePiece));
  Free[lines] = new (memory) FreePiece{Free[lines]};
  Poison(memory, lines * Line);
}

size_t EntityArena::Reserved() const { return Blocks.size() * BlockSize; }
