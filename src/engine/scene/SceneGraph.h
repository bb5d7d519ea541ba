#pragma once

#include "engine/scene/SceneNode.h"

// The rules of life and death behind SceneNode, Component and Scene. Private to this folder.
class SceneGraph {
 public:
  enum TickKind { PhysicsTick, FrameTick, AfterFrameTick };

  // Detached nodes are in no scene, and no hook runs on them.
  static SceneNode& MakeDetached(std::string name, SceneNode* parent, bool isTemplate);
  static SceneNode& CopyDetached(const SceneNode& source);
  static Component& Attach(SceneNode& node, const ComponentType& type);
  static void SetOwnFlag(SceneNode& node, bool active) { node.ActiveFlag = active; }
  static Entity* TwinOf(Entity* entity) { return entity && entity->Twin ? entity->Twin : entity; }

  static void Link(SceneNode& node, SceneNode* parent);
  static void Unlink(SceneNode& node);
  static std::vector<SceneNode*>& SiblingsOf(const SceneNode& node);
  static const std::vector<SceneNode*>& Roots();
  static void TellChildrenChanged(SceneNode* parent);
  // After the node's parts or children changed: it and every node above it have a new BelowRevision.
  static void TellRearranged(SceneNode* node) {
    for (; node; node = node->ParentNode) ++node->Rearranged;
  }

  // Brings the subtrees' activity in line with their flags, running the hooks that this calls for.
  static void Settle(std::span<SceneNode* const> nodes);
  static void Settle(SceneNode* node) { Settle({&node, 1}); }
  static void Settle(Component& part);

  static void DestroyLater(Ref<Entity> entity, float delay);
  static void DestroyNow(SceneNode& node);
  static void DestroyNow(Component& part);
  static void DestroyDue();
  static void FreeDestroyed();
  static void ReplaceScene(const SceneNode* scene);

  static void RunStarts();
  // After the part's started or idle flag changed: the walks' lists learn whether it waits.
  static void TellWaits(Component& part);
  static void Tick(TickKind kind);
  static int NodeCount();

 private:
  static SceneNode& CopyShape(const SceneNode& source, SceneNode* parent, std::vector<const Entity*>& copied);
  static void Propagate(SceneNode& node, std::vector<Component*>& affected);
  static void Create(Component& part);
  static void Switch(Component& part);
  static void RunLastHooks(SceneNode& node);
  static void RunLastHook(Component& part);
  static void Bury(SceneNode& node);
  static void Bury(Component& part);
  static void PrefetchHooked(const Component& part, const ComponentType& type, int stage);

  static constexpr size_t HookAhead = 4;   // components between the stages of a hook walk's look-ahead
  static constexpr size_t HookLines = 16;  // of a component, asked for ahead of its hooks
};
