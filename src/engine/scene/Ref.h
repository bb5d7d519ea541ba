#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/core/Prefetch.h"
#include "engine/core/Shared.h"
#include "engine/scene/EntityArena.h"

// What nodes and components have in common: a handle that dies when they are destroyed. The memory of a
// destroyed one stays until the end of the frame, so `this` is valid until the running call returns.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();
  static void* operator new(size_t size) { return EntityArena::Entities().Take(size); }
  static void operator delete(void* memory, size_t size) { EntityArena::Entities().Give(memory, size); }

  bool IsDestroyed() const { return Generations[Slot] != Generation; }
  // Where it is in the scene, for the log.
  virtual std::string DebugName() const = 0;

 protected:
  Entity();

 private:
  template <class T>
  friend class Ref;
  friend class SceneGraph;

  static constexpr uint32_t MaxSlots = 1 << 22;
  // Slot 0 is never used, and its generation matches no handle.
  static uint32_t Generations[MaxSlots];

  void KillHandles();

  uint32_t Slot;
  uint32_t Generation;
  Entity* Twin = nullptr;  // Its copy, while a tree is being copied.
};

// A weak handle to a node or component: false once the target is destroyed. Using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : Target(target) {
    if (!target) return;
    const Entity* entity = target;
    Slot = entity->Slot;
    Generation = entity->Generation;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Target(other.Get()), Slot(other.Slot), Generation(other.Generation) {}

  explicit operator bool() const { return Entity::Generations[Slot] == Generation; }
  // Asks the processor for what a use will read: the target's generation and its first `lines` cache lines. Reads
  // neither, so a dead or empty handle is as safe here as a live one.
  void Prefetch(size_t lines = 1) const {
    if (!Target) return;
    __builtin_prefetch(&Entity::Generations[Slot]);
    PrefetchLines(static_cast<const Entity*>(Target), lines * 64);
  }
  // Null when empty. The pointer is for use within one call.
  T* Get() const { return *this ? Target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowEmptyHandle("Ref");
    return Target;
  }
  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // Handles are equal when they have the same live target, or when both are empty.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return LiveSlot() == other.LiveSlot();
  }
  bool operator==(const Entity* other) const { return other ? LiveSlot() == other->Slot : !*this; }

 private:
  template <class U>
  friend class Ref;

  uint32_t LiveSlot() const { return *this ? Slot : 0; }

  T* Target = nullptr;
  uint32_t Slot = 0;
  uint32_t Generation = UINT32_MAX;
};

template <class T>
Ref(T*) -> Ref<T>;
