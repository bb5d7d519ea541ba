#pragma once

#include "engine/scene/SceneNode.h"

// A handle to a pooled component that is also empty once that has gone back to its pool: for a target, a
// lock-on or a pending effect, which must not follow it into its next life.
template <class T>
class LifeRef {
 public:
  LifeRef() = default;
  LifeRef(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  LifeRef(Ref<U> target) : Target(target) {
    if (!target) return;
    Node = target->NodeRef();
    Life = Node->Life();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  LifeRef(U* target) : LifeRef(Ref<U>(target)) {}

  explicit operator bool() const { return Target && Node->Life() == Life; }
  Ref<T> Lock() const { return *this ? Target : nullptr; }
  template <class U>
    requires std::convertible_to<T*, U*>
  operator Ref<U>() const {
    return Lock();
  }
  T* Get() const { return Lock().Get(); }
  // What a use reads: see Ref::Prefetch.
  void Prefetch(size_t lines = 1) const {
    Target.Prefetch(lines);
    Node.Prefetch(2);
  }
  T* operator->() const { return Lock().operator->(); }
  T& operator*() const { return *Lock(); }

  bool operator==(const LifeRef& other) const { return Lock() == other.Lock(); }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Lock() == other;
  }
  bool operator==(const Entity* other) const { return Lock() == other; }

 private:
  Ref<T> Target;
  Ref<SceneNode> Node;
  uint32_t Life = 0;
};
