#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"

class Component;
class SceneNode;
struct OperationInfo;

// A call that a template has bound to a signal. `OnClick: OnClose` calls that operation on the nearest component,
// at or above the node, that has it. `OnClick: OnTab(2)` passes a value, `OnClick: List.OnPick` looks from another
// node, and a list binds several. An operation given no value gets the signal's own, or the sending node.
struct Binding {
  void Invoke(const Json& signalValue) const;

  Ref<Component> Target;
  Ref<SceneNode> Sender;
  const OperationInfo* Operation = nullptr;
  Json Argument;
};

struct SignalBindings {
  std::vector<Binding> Bindings;
};

// An event with any number of listeners: first what its template bound, then the subscribers in their order.
// Listeners may come and go while it is sent.
template <class... Args>
class Signal : public SignalBindings {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(Listeners, [](const auto& other) { return !other; });
    Listeners.push_back(std::move(listener));
  }
  void Remove(const Entity* owner) {
    std::erase_if(Listeners, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
  }
  // Drops the subscribers and keeps the template's bindings.
  void Clear() { Listeners.clear(); }
  bool IsHeard() const { return !Bindings.empty() || !Listeners.empty(); }

  void operator()(Args... args) const {
    const auto listeners = Listeners;
    for (const Binding& binding : std::vector(Bindings)) binding.Invoke(ValueOf(args...));
    for (const auto& listener : listeners) listener(args...);
  }

 private:
  static Json ValueOf(const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::constructible_from<Json, Args> && ...)) return Json(args...);
    return {};
  }

  std::vector<Callback<Args...>> Listeners;
};
