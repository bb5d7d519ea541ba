#include "engine/scene/SceneGraph.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Prefetch.h"

namespace {

struct Doomed {
  Ref<Entity> Target;
  double DueAt;
};

std::vector<SceneNode*> roots;
std::vector<Ref<Component>> waitingToStart;
std::map<int, ActiveList<Component>> ticked[3];  // By the classes' order numbers.
std::vector<Doomed> doomed;
std::vector<Entity*> destroyed;
int nodeCount = 0;

// The components that settling goes through. Settling is re-entrant, as its hooks may switch other nodes, so each level
// borrows a list of its own; kept between uses, the lists spare the effects and monsters that come and go all the time
// an allocation at every switch. A list grown by a whole scene's worth is let go.
class BorrowedList {
 public:
  BorrowedList() {
    if (spare.empty()) return;
    Parts = std::move(spare.back());
    spare.pop_back();
  }
  ~BorrowedList() {
    if (Parts.capacity() > KeptCapacity) return;
    Parts.clear();
    spare.push_back(std::move(Parts));
  }
  BorrowedList(const BorrowedList&) = delete;
  BorrowedList& operator=(const BorrowedList&) = delete;

  std::vector<Component*> Parts;

 private:
  static constexpr size_t KeptCapacity = 1024;
  inline static std::vector<std::vector<Component*>> spare;
};

// From the back, where a node that was just made or moved will be.
template <class T>
void EraseLast(std::vector<T*>& list, T* item) {
  const auto found = std::find(list.rbegin(), list.rend(), item);
  if (found != list.rend()) list.erase(found.base() - 1);
}

}  // namespace

SceneNode& SceneGraph::MakeDetached(std::string name, SceneNode* parent, bool isTemplate) {
  auto* node = new SceneNode;
  node->Name = std::move(name);
  node->TemplateFlag = isTemplate;
  node->ParentNode = parent;
  if (parent) parent->ChildNodes.push_back(node);
  TellRearranged(parent);
  nodeCount += !isTemplate;
  return *node;
}

Component& SceneGraph::Attach(SceneNode& node, const ComponentType& type) {
  Component* part = type.Make();
  part->OwningNode = &node;
  part->OwnType = &type;
  node.Parts.push_back(part);
  node.CountHearers();
  TellRearranged(&node);
  return *part;
}

SceneNode& SceneGraph::CopyShape(const SceneNode& source, SceneNode* parent, std::vector<const Entity*>& copied) {
  const auto pair = [&](const Entity& original, Entity& twin) {
    const_cast<Entity&>(original).Twin = &twin;
    copied.push_back(&original);
  };
  SceneNode& copy = MakeDetached(source.Name, parent, false);
  copy.Tag = source.Tag;
  copy.LayerNumber = source.LayerNumber;
  copy.ActiveFlag = source.ActiveFlag;
  copy.SetLocal(source.Offset, source.Turn, source.Stretch);
  pair(source, copy);
  for (const Component* part : source.Parts) pair(*part, Attach(copy, *part->OwnType));
  copy.ChildNodes.reserve(source.ChildNodes.size());
  for (const SceneNode* child : source.ChildNodes) CopyShape(*child, &copy, copied);
  return copy;
}

SceneNode& SceneGraph::CopyDetached(const SceneNode& source) {
  std::vector<const Entity*> copied;
  SceneNode& copy = CopyShape(source, nullptr, copied);
  std::vector<Component*> originals;
  source.CollectBelow([](Component*) { return true; }, Among::All, originals);
  for (Component* original : originals) {
    auto* twin = static_cast<Component*>(original->Twin);
    original->OwnType->Class.Copy(dynamic_cast<void*>(twin), dynamic_cast<void*>(original));
    twin->EnabledFlag = original->EnabledFlag;
  }
  for (Component* original : originals) {
    auto* twin = static_cast<Component*>(original->Twin);
    Guard(twin, "WhenCopied", [&] { twin->WhenCopied(*original); });
  }
  for (const Entity* original : copied) const_cast<Entity*>(original)->Twin = nullptr;
  return copy;
}

std::vector<SceneNode*>& SceneGraph::SiblingsOf(const SceneNode& node) {
  return node.ParentNode ? node.ParentNode->ChildNodes : roots;
}

const std::vector<SceneNode*>& SceneGraph::Roots() { return roots; }
int SceneGraph::NodeCount() { return nodeCount; }

void SceneGraph::TellChildrenChanged(SceneNode* parent) {
  if (!parent) return;
  for (Component* part : parent->Parts) Guard(part, "WhenChildrenChanged", [&] { part->WhenChildrenChanged(); });
}

void SceneGraph::Link(SceneNode& node, SceneNode* parent) {
  node.ParentNode = parent;
  std::vector<SceneNode*>& siblings = SiblingsOf(node);
  node.PlaceHint = static_cast<int>(siblings.size());
  siblings.push_back(&node);
  TellRearranged(parent);
  node.MarkStale();
  for (Component* part : node.Parts) Guard(part, "WhenParentChanged", [&] { part->WhenParentChanged(); });
  TellChildrenChanged(parent);
}

void SceneGraph::Unlink(SceneNode& node) {
  node.LeaveFreshList();
  std::vector<SceneNode*>& siblings = SiblingsOf(node);
  const auto place = static_cast<size_t>(node.PlaceHint);
  if (node.ParentNode && node.ParentNode->LooseOrderFlag && place < siblings.size() && siblings[place] == &node) {
    siblings[place] = siblings.back();
    siblings[place]->PlaceHint = static_cast<int>(place);
    siblings.pop_back();
  } else {
    EraseLast(siblings, &node);
  }
  TellRearranged(node.ParentNode);
  TellChildrenChanged(std::exchange(node.ParentNode, nullptr));
}

void SceneGraph::Propagate(SceneNode& node, std::vector<Component*>& affected) {
  const bool active =
      node.ActiveFlag && !node.DyingFlag && !node.TemplateFlag && (!node.ParentNode || node.ParentNode->InTreeFlag);
  if (active == node.InTreeFlag) return;
  node.InTreeFlag = active;
  affected.insert(affected.end(), node.Parts.begin(), node.Parts.end());
  for (SceneNode* child : node.ChildNodes) Propagate(*child, affected);
}

// The flags are all set before any hook runs, and each step below looks at them afresh, so a hook may switch,
// move or destroy any node, its own included.
void SceneGraph::Settle(std::span<SceneNode* const> nodes) {
  BorrowedList borrowed;
  std::vector<Component*>& affected = borrowed.Parts;
  for (SceneNode* node : nodes) Propagate(*node, affected);
  for (Component* part : affected) {
    if (!part->OwningNode->InTreeFlag) part->StopAllRoutines();
  }
  for (Component* part : affected) Create(*part);
  for (Component* part : affected) Switch(*part);
}

void SceneGraph::Settle(Component& part) {
  Create(part);
  Switch(part);
}

void SceneGraph::Create(Component& part) {
  if (part.CreatedFlag || part.DyingFlag || !part.OwningNode->InTreeFlag) return;
  part.CreatedFlag = true;
  Guard(&part, "WhenCreated", [&] { part.WhenCreated(); });
}

void SceneGraph::Switch(Component& part) {
  const bool live = part.CreatedFlag && part.EnabledFlag && !part.DyingFlag && part.OwningNode->InTreeFlag;
  if (live == part.LiveFlag) return;
  part.LiveFlag = live;
  for (int kind = 0; kind < 3; ++kind) {
    if (!part.OwnType->Ticks[kind]) continue;
    ActiveList<Component>& list = ticked[kind][part.OwnType->Class.Order];
    live ? list.Add(part, part.TickSlots[kind]) : list.Remove(part.TickSlots[kind]);
  }
  if (live && !part.StartedFlag) waitingToStart.emplace_back(&part);
  Guard(&part, live ? "WhenEnabled" : "WhenDisabled", [&] { live ? part.WhenEnabled() : part.WhenDisabled(); });
}

void SceneGraph::RunStarts() {
  while (!waitingToStart.empty()) {
    for (const Ref<Component>& part : std::exchange(waitingToStart, {})) {
      if (!part || !part->LiveFlag || std::exchange(part->StartedFlag, true)) continue;
      Guard(part.Get(), "WhenStarted", [&] { part->WhenStarted(); });
    }
  }
}

void SceneGraph::Tick(TickKind kind) {
  static constexpr struct {
    void (Component::*Run)();
    const char* Name;
  } Hooks[] = {{&Component::EachPhysicsStep, "EachPhysicsStep"},
               {&Component::EachFrame, "EachFrame"},
               {&Component::AfterFrame, "AfterFrame"}};
  const auto& hook = Hooks[kind];
  RunStarts();
  for (auto& [order, list] : ticked[kind]) {
    list.ForEachAhead(
        HookAhead,
        [&](Component& part) {
          if (part.StartedFlag && !part.IdleFlag) Guard(&part, hook.Name, [&] { (part.*hook.Run)(); });
        },
        [](const Component& part, int stage) { PrefetchHooked(part, stage); });
  }
}

// A crowd's hooks each read a component, its node and what they point to, which lie apart in memory, and a hook is far
// too long for the processor to reach the next one's data by itself. So the walk asks for them a few components ahead,
// in three stages, each reading only lines that the stage before asked for: the component's first line, then the rest
// of it and its node's transform, then what the class's hooks read through its fields. A part whose hooks are idle is
// passed over on its first line, and nothing more of it is asked for.
void SceneGraph::PrefetchHooked(const Component& part, int stage) {
  const auto* at = reinterpret_cast<const char*>(&part);
  if (stage == 3) {
    __builtin_prefetch(at);
  } else if (part.IdleFlag) {
    return;
  } else if (stage == 2) {
    // A character is some thirty lines, but what its step reads lies mostly in the first sixteen.
    const size_t bytes = std::min(part.OwnType->Size, HookLines * 64);
    if (bytes > 64) PrefetchLines(at + 64, bytes - 64);
    const SceneNode& node = *part.OwningNode;
    node.PrefetchLocal();
    __builtin_prefetch(&node.World);
  } else {
    part.PrefetchHook();
  }
}

void SceneGraph::RunLastHook(Component& part) {
  if (std::exchange(part.DyingFlag, true)) return;
  part.StopAllRoutines();
  Switch(part);
  if (part.CreatedFlag) Guard(&part, "WhenDestroyed", [&] { part.WhenDestroyed(); });
}

// Parents go first, so that a parent's hook can still move children out of the dying tree.
void SceneGraph::RunLastHooks(SceneNode& node) {
  node.DyingFlag = true;
  for (Component* part : std::vector(node.Parts)) RunLastHook(*part);
  for (SceneNode* child : std::vector(node.ChildNodes)) {
    if (child->ParentNode == &node && !child->DyingFlag) RunLastHooks(*child);
  }
}

void SceneGraph::Bury(Component& part) {
  if (part.IsDestroyed()) return;
  RunLastHook(part);  // For one that joined the tree while it was dying.
  part.KillHandles();
  destroyed.push_back(&part);
}

void SceneGraph::Bury(SceneNode& node) {
  if (node.IsDestroyed()) return;
  node.DyingFlag = true;
  for (SceneNode* child : std::vector(node.ChildNodes)) Bury(*child);
  for (Component* part : std::vector(node.Parts)) Bury(*part);
  if (node.Heard & SceneNode::HeardLocal) *node.LocalWatch = 1;
  node.WatchLocal(nullptr);
  node.KillHandles();
  nodeCount -= !node.TemplateFlag;
  destroyed.push_back(&node);
}

void SceneGraph::DestroyNow(SceneNode& node) {
  if (std::exchange(node.DyingFlag, true)) return;
  Settle(&node);
  RunLastHooks(node);
  Unlink(node);
  Bury(node);
}

void SceneGraph::DestroyNow(Component& part) {
  if (part.DyingFlag) return;
  RunLastHook(part);
  EraseLast(part.OwningNode->Parts, &part);
  part.OwningNode->CountHearers();
  SceneGraph::TellRearranged(part.OwningNode);
  Bury(part);
}

void SceneGraph::DestroyLater(Ref<Entity> entity, float delay) {
  doomed.push_back({entity, delay > 0 ? Clock::PreciseNow() + delay : 0});
}

void SceneGraph::DestroyDue() {
  // The hooks may add to the list.
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (doomed[i].DueAt > Clock::PreciseNow()) continue;
    const Ref<Entity> target = std::exchange(doomed[i].Target, {});
    if (const auto node = target.As<SceneNode>()) DestroyNow(*node);
    if (const auto part = target.As<Component>()) DestroyNow(*part);
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.Target; });
}

void SceneGraph::FreeDestroyed() {
  while (!destroyed.empty()) {
    for (Entity* entity : std::exchange(destroyed, {})) delete entity;
  }
}

void SceneGraph::ReplaceScene(const SceneNode* scene) {
  // Destruction hooks may make or release further roots.
  const auto firstMortal = [&] {
    return std::ranges::find_if(roots, [&](SceneNode* root) { return !root->KeptFlag || !scene; });
  };
  for (auto root = firstMortal(); root != roots.end(); root = firstMortal()) DestroyNow(**root);
  if (!scene) return;

  SceneNode& holder = CopyDetached(*scene);
  holder.ForgetFreshChildren();
  const std::vector<SceneNode*> placed = std::exchange(holder.ChildNodes, {});
  for (SceneNode* node : placed) Link(*node, nullptr);
  Bury(holder);
  Settle(placed);
}
