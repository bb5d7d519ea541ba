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
  // while this holds, the walks pass over the part in its place without calling its hooks or asking for its lines
  // ahead, so that such a part costs them the one line that they read first. Set it only where each of the class's
  // per-frame hooks would return at once, and clear it wherever that may stop being so. It is written only when it
  // changes, so that a busy part's hook, which sets it every frame, leaves the line clean.
  void SetHooksIdle(bool idle) {
    if (IdleFlag != idle) IdleFlag = idle;
  }

 private:
  friend class SceneGraph;
  friend struct Fiber;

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
};

template <class T>
const ComponentType& ComponentTypeOf() {
  using Unchanged = void (Component::*)();
  static const ComponentType type = {ClassOf<T>(), []() -> Component* { return new T(); },
                                     {!requires {requires std::same_as<decltype(&T::EachPhysicsStep), Unchanged>;
}
, !requires { requires std::same_as<decltype(&T::EachFrame), Unchanged>; },
    !requires { requires std::same_as<decltype(&T::AfterFrame), Unchanged>; }
}
, HeardTagsOf<T>(), !requires { requires std::same_as<decltype(&T::WhenMoved), Unchanged>; }, sizeof(T)
}
;
return type;
}

// In the class's .cpp file: lets templates name the class.
#define REGISTER_COMPONENT(T) \
  [[maybe_unused]] static const bool Registered##T = ComponentType::Register(TypeName<T>(), &ComponentTypeOf<T>)
