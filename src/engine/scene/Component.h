#pragma once

#include "engine/core/ActiveList.h"
#include "engine/scene/Codecs.h"
#include "engine/scene/Routine.h"

class SceneNode;
class TriggerShape;
struct ComponentType;

// A piece of behaviour or looks on a SceneNode, which owns it. The engine calls the hooks, catches what they
// throw, and visits each frame only the active components whose class overrides a per-frame hook.
class Component : public Entity {
 public:
  static void Describe(Schema<Component>& schema);

  // Also valid after destruction, for the rest of that frame. Not yet valid in the constructor.
  SceneNode& GetNode() const { return *OwningNode; }
  Ref<SceneNode> NodeRef() const;
  const ComponentType& GetComponentType() const { return *OwnType; }
  std::string_view ClassName() const;
  std::string DebugName() const override;

  // The component's own switch (`Enabled` in a template). Switching it off does not stop its routines.
  bool IsComponentEnabled() const { return EnabledFlag; }
  void SetComponentEnabled(bool enabled);
  // True between WhenEnabled and WhenDisabled.
  bool IsActiveAndEnabled() const { return LiveFlag; }

  // Does nothing on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Removes this component alone, at the end of the frame or at once.
  void DestroyComponent();
  void DestroyComponentNow();

  // Once, when its node is first active. Within one activation every creation comes before any WhenEnabled.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  // Once, before its first per-frame hook.
  virtual void WhenStarted() {}
  virtual void EachPhysicsStep() {}
  virtual void EachFrame() {}
  virtual void AfterFrame() {}
  virtual void WhenDisabled() {}
  // Only if it was created. Handles into the destroyed tree still work here.
  virtual void WhenDestroyed() {}
  // Asks the processor for what the per-frame hooks will read through the component's fields, a few components ahead
  // of a walk over many: its own lines and its node's first ones are on their way. Read nothing through a pointer here.
  virtual void PrefetchHook() const {}

  // A trigger on this node began, or ceased, to touch another. A class whose hooks act only on triggers of some tags
  // names them in `static constexpr std::array ContactTags`: then no contact is looked for between two triggers unless
  // a part on one of the two nodes hears the other's tag (and the hooks may still hear of others).
  virtual void WhenTouched(Ref<TriggerShape> /*other*/) {}
  virtual void WhenParted(Ref<TriggerShape> /*other*/) {}
  virtual void WhenAppPaused(bool /*paused*/) {}
  virtual void WhenAppQuits() {}

  // These run whether or not the node is active, and must not change the tree.
  // On a template's component, once its fields are read. Throw to reject them: the packer reports file and line.
  virtual void WhenLoaded() {}
  // On a copy, once its described fields are in, for state that Describe does not list.
  virtual void WhenCopied(const Component& /*source*/) {}
  virtual void WhenParentChanged() {}
  virtual void WhenChildrenChanged() {}
  // Another part was added to the node by SceneNode::Add.
  virtual void WhenPartAdded(const Component& /*part*/) {}
  // After SceneNode::ReportMoves: the world transform has changed since it was last read. Only take note here.
  virtual void WhenMoved() {}
  // Its node's layer has changed. Only take note here.
  virtual void WhenLayerChanged() {}

 protected:
  // For a class whose per-frame hooks can tell that they would do nothing until a call of its own gives them work:
  // while this holds, the walks pass over the part in its place by their lists' entries, which say so, and read
  // nothing of the part itself. Set it only where each of the class's per-frame hooks would return at once, and
  // clear it wherever that may stop being so. A change is also written into those entries, so set it only as it
  // changes where a busy hook would otherwise read the part's first line for nothing else (ParticleView::Advance).
  void SetHooksIdle(bool idle) {
    if (IdleFlag != idle) ChangeHooksIdle(idle);
  }

 private:
  friend class SceneGraph;
  friend struct Fiber;

  void ChangeHooksIdle(bool idle);  // tells the walks' lists too

  SceneNode* OwningNode = nullptr;
  const ComponentType* OwnType = nullptr;
  bool EnabledFlag = true;
  bool CreatedFlag = false;
  bool LiveFlag = false;
  bool StartedFlag = false;
  bool DyingFlag = false;
  bool IdleFlag = false;  // see SetHooksIdle
  ActiveSlot TickSlots[3];
  std::vector<Fiber*> HostedFibers;
};

// Tags fall into 64 classes by a hash of their text, so that a set of them is one word. Two tags may share a class,
// which only costs a test that finds nothing.
constexpr uint64_t TagClass(std::string_view tag) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char c : tag) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return uint64_t{1} << (hash >> 58);
}

// The classes of the tags whose contacts the class's hooks act on: none without those hooks, all without ContactTags.
template <class T>
constexpr uint64_t HeardTagsOf() {
  using Unchanged = void (Component::*)(Ref<TriggerShape>);
  if constexpr (
      requires { requires std::same_as<decltype(&T::WhenTouched), Unchanged>; } &&
      requires { requires std::same_as<decltype(&T::WhenParted), Unchanged>; }) {
    return 0;
  } else if constexpr (requires { T::ContactTags; }) {
    uint64_t classes = 0;
    for (const std::string_view tag : T::ContactTags) classes |= TagClass(tag);
    return classes;
  } else {
    return ~uint64_t{0};
  }
}

// What the engine knows of one concrete component class.
struct ComponentType {
  // Null when no registered class has that name.
  static const ComponentType* Find(std::string_view name);
  static bool Register(std::string_view name, const ComponentType& (*get)());

  const ClassInfo& Class;
  Component* (*Make)();
  std::array<bool, 3> Ticks;  // Whether it overrides EachPhysicsStep, EachFrame and AfterFrame.
  uint64_t HeardTags;         // see HeardTagsOf
  bool HearsMoves;            // Whether it overrides WhenMoved: the others' would do nothing.
  size_t Size;                // of an object of the class
  // Its EachPhysicsStep, EachFrame and AfterFrame, and its PrefetchHook, called without reading the part's class from
  // the part, which lies on the part's first line.
  std::array<void (*)(Component&), 3> RunHook;
  void (*PrefetchHookOf)(const Component&);
  // The first of the part's cache lines that its per-frame hooks read (`static constexpr size_t HookFirstLine`), for a
  // class whose hooks read neither its first line nor its node while they have work: 0 for the others.
  size_t HookFirstLine;
  mutable uint16_t HookNumber = 0;  // given by the walks' lists when the first of its parts joins one
};

// Calls the hook of that kind, or PrefetchHook for 3, on a part of the class T, without its class's table.
template <class T, int Kind>
void CallHookOf(Component& part) {
  T& self = static_cast<T&>(part);
  if constexpr (Kind == 0) {
    if constexpr (requires(T& t) { t.T::EachPhysicsStep(); }) {
      self.T::EachPhysicsStep();
    } else {
      part.EachPhysicsStep();
    }
  } else if constexpr (Kind == 1) {
    if constexpr (requires(T& t) { t.T::EachFrame(); }) {
      self.T::EachFrame();
    } else {
      part.EachFrame();
    }
  } else {
    if constexpr (requires(T& t) { t.T::AfterFrame(); }) {
      self.T::AfterFrame();
    } else {
      part.AfterFrame();
    }
  }
}
template <class T>
void CallPrefetchHookOf(const Component& part) {
  const T& self = static_cast<const T&>(part);
  if constexpr (requires(const T& t) { t.T::PrefetchHook(); }) {
    self.T::PrefetchHook();
  } else {
    part.PrefetchHook();
  }
}

// Whether the class T has its own version of each per-frame hook, and of WhenMoved, by the type of its member pointer
// (a version that is not public counts as its own).
template <class T>
constexpr std::array<bool, 4> OwnHooksOf() {
  using Unchanged = void (Component::*)();
  constexpr bool physics = requires { requires std::same_as<decltype(&T::EachPhysicsStep), Unchanged>; };
  constexpr bool frame = requires { requires std::same_as<decltype(&T::EachFrame), Unchanged>; };
  constexpr bool after = requires { requires std::same_as<decltype(&T::AfterFrame), Unchanged>; };
  constexpr bool moved = requires { requires std::same_as<decltype(&T::WhenMoved), Unchanged>; };
  return {!physics, !frame, !after, !moved};
}

// A class whose hooks start further in than its first line says which line in `static constexpr size_t
// HookFirstLine`.
template <class T>
constexpr size_t HookFirstLineOf() {
  if constexpr (requires { T::HookFirstLine; }) {
    return T::HookFirstLine;
  } else {
    return 0;
  }
}

template <class T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type = {
      .Class = ClassOf<T>(),
      .Make = []() -> Component* { return new T(); },
      .Ticks = {OwnHooksOf<T>()[0], OwnHooksOf<T>()[1], OwnHooksOf<T>()[2]},
      .HeardTags = HeardTagsOf<T>(),
      .HearsMoves = OwnHooksOf<T>()[3],
      .Size = sizeof(T),
      .RunHook = {&CallHookOf<T, 0>, &CallHookOf<T, 1>, &CallHookOf<T, 2>},
      .PrefetchHookOf = &CallPrefetchHookOf<T>,
      .HookFirstLine = HookFirstLineOf<T>(),
  };
  return type;
}

// In the class's .cpp file: lets templates name the class.
#define REGISTER_COMPONENT(T) \
  [[maybe_unused]] static const bool Registered##T = ComponentType::Register(TypeName<T>(), &ComponentTypeOf<T>)
