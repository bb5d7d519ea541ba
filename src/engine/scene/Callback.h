#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Guard.h"
#include "engine/scene/Ref.h"

// Stands in the owner's place for a callback that holds only values and handles.
inline constexpr struct UnownedTag {
} Unowned;

// A stored function that is skipped once its owner is destroyed: `{this, [this](bool ok) { ... }}`, or
// `{this, &Door::Open}`. Calling an empty one does nothing, and one may be replaced or cleared while it runs.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Ref<const Entity> owner, Function function) : Callback(Unowned, std::move(function)) {
    Owner = owner;
    IsOwned = true;
  }
  Callback(UnownedTag, Function function) {
    if (function) Body = std::make_shared<const Function>(std::move(function));
  }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* owner, Method method) : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}
  // A function that captures nothing needs no owner.
  template <std::convertible_to<void (*)(Args...)> Plain>
    requires(!std::is_null_pointer_v<Plain>)
  Callback(Plain function) : Callback(Unowned, function) {}

  explicit operator bool() const { return Body && (!IsOwned || Owner); }
  bool IsOwnedBy(const Entity* owner) const { return IsOwned && Owner == owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto body = Body;
    Guard(Owner.Get(), "a callback", [&] { (*body)(args...); });
  }
  // Empties the callback and returns what it held, for one that must run only once: `Done.Take()(true)`.
  Callback Take() { return std::exchange(*this, {}); }

 private:
  std::shared_ptr<const Function> Body;
  Ref<const Entity> Owner;
  bool IsOwned = false;
};
