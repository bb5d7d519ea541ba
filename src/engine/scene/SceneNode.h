#pragma once

#include <span>

#include "engine/core/ClassTest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// Which descendants a search looks at. `Active` goes by their own flags, so it also works below a hidden node.
enum class Among { Active, All };
// What re-parenting leaves unchanged.
enum class Keep { World, Local };

// A place in the scene: a name, a transform, ordered children, and the components that give it looks and behaviour.
class SceneNode final : public Entity {
 public:
  static Ref<SceneNode> Create(std::string name, Ref<SceneNode> parent = {});
  // A deep copy, with the references inside the tree pointing at their copies. It keeps the local transform.
  // If it is active its creation and enable hooks have run when this returns.
  Ref<SceneNode> Instantiate(Ref<SceneNode> parent = {}) const;
  // The same, switched off: no hook runs until its first activation.
  Ref<SceneNode> InstantiateInactive(Ref<SceneNode> parent = {}) const;
  // With its whole subtree, at the end of the frame (or of the frame in which `delay` scaled seconds are over).
  void Destroy(float delay = 0);
  void DestroyNow();

  // A root so marked survives changes of scene.
  void KeepAcrossScenes() { KeptFlag = true; }
  // A pool counts up the life number when it takes the node back; see LifeRef.
  uint32_t Life() const { return LifeNumber; }
  void EndLife() { ++LifeNumber; }

  bool IsActiveSelf() const { return ActiveFlag; }
  bool IsActiveInTree() const { return InTreeFlag; }
  void SetActive(bool active);

  // Hierarchy
  Ref<SceneNode> Parent() const { return ParentNode; }
  Ref<SceneNode> Root() const;
  void SetParent(Ref<SceneNode> parent, Keep keep = Keep::World);
  // True for the node itself too.
  bool IsUnder(Ref<SceneNode> ancestor) const;
  int ChildCount() const { return static_cast<int>(ChildNodes.size()); }
  Ref<SceneNode> Child(int index) const { return ChildNodes.at(index); }
  // A copy, so the tree may change during the walk.
  std::vector<Ref<SceneNode>> Children() const { return {ChildNodes.begin(), ChildNodes.end()}; }
  // By a path of child names, "a/b"; inactive nodes count.
  Ref<SceneNode> FindChild(std::string_view path) const;
  // The first so named, depth-first; never the node itself.
  Ref<SceneNode> FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  // An index past the end means last.
  void SetSiblingIndex(int index);
  // For a holder of many interchangeable children, such as a pool: a child that leaves takes the last one's place,
  // so the others' order changes, but leaving costs the same however many stay.
  void LetChildrenReorder() { LooseOrderFlag = true; }
  void MoveToLastSibling() { SetSiblingIndex(INT32_MAX); }
  std::string DebugName() const override;

  // For walks that change nothing.
  SceneNode* PeekParent() const { return ParentNode; }
  std::span<SceneNode* const> PeekChildren() const { return ChildNodes; }
  std::span<Component* const> PeekComponents() const { return Parts; }
  // Changes whenever a component or a child joins or leaves this node or any node below it, or children change their
  // order: a list gathered from the tree stays right while this stays the same.
  uint32_t BelowRevision() const { return Rearranged; }

  // Components, found by any of their base classes
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Add(ComponentTypeOf<T>()));
  }
  Component& Add(const ComponentType& type);
  template <class T>
  Ref<T> Get() const {
    for (Component* part : Parts) {
      if constexpr (std::derived_from<T, Component>) {
        if (Is<T>(part)) return static_cast<T*>(part);
      } else if (T* found = dynamic_cast<T*>(part)) {
        return found;
      }
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // On this node or below it: depth-first, this node first.
  template <class T>
  Ref<T> GetBelow(Among among = Among::Active) const {
    return static_cast<T*>(FindBelow(&Is<T>, among));
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Among among = Among::Active) const {
    std::vector<Component*> found;
    CollectBelow(&Is<T>, among, found);
    std::vector<Ref<T>> typed;
    for (Component* part : found) typed.push_back(static_cast<T*>(part));
    return typed;
  }
  // On this node or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !ParentNode ? found : ParentNode->GetAbove<T>();
  }

  // Transform. Angles are degrees about z.
  Vec3 LocalPosition() const { return Offset; }
  Quat LocalRotation() const { return Turn; }
  Vec3 LocalScale() const { return Stretch; }
  float LocalAngle() const { return Math::ToEuler(Turn).z; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalAngle(float degrees) { SetLocalRotation(Math::TurnZ(degrees)); }
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  // The product of the scales above it: exact unless a turned node sits under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void TurnAboutOwnAxes(Vec3 degrees) { SetLocalRotation(glm::normalize(Turn * Math::FromEuler(degrees))); }

  Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  // An axis scaled to nothing gives 0.
  Vec3 PointToLocal(Vec3 world) const;
  const Mat4& WorldMatrix() const {
    if (IsStale) Refresh();
    return World;
  }
  // Whether a sorting group among its components is enabled; the drawables below it sort as one.
  bool HoldsSortingGroup() const { return SortingGroups > 0; }
  // Asks the processor to fetch what drawing reads of the node (its layer, parent, placement and sorting groups), ahead
  // of a walk over many nodes.
  void Prefetch() const {
    __builtin_prefetch(&LayerNumber);
    __builtin_prefetch(static_cast<const void*>(&ParentNode));
    __builtin_prefetch(&World[0]);
    __builtin_prefetch(&World[3]);
    __builtin_prefetch(&IsStale);
    __builtin_prefetch(&SortingGroups);
  }
  // What setting its local transform reads: its flags and links, and the transform itself.
  void PrefetchLocal() const {
    __builtin_prefetch(&IsStale);
    __builtin_prefetch(&Offset);
  }
  // What working out its world matrix reads: its flags and links, its local transform, and the matrix.
  void PrefetchWorld() const {
    __builtin_prefetch(&IsStale);
    __builtin_prefetch(&Offset);
    __builtin_prefetch(&World);
  }
  // What marking it stale goes on to read, for a walk that has its first line at hand: the part that hears its moves,
  // and the first line of its latest fresh child. With `deeper`, once that line has come too, the child's hearer and
  // the first lines of the child's next sibling and latest fresh child.
  void PrefetchBelow(bool deeper) const {
    const auto hearer = [](const SceneNode& node) {
      if (!(node.Heard & HeardMoves) || node.Hearers != 1) return;
      // A hearer keeps what it sets on a move within its first lines.
      const auto* bytes = reinterpret_cast<const char*>(node.LoneHearer);
      for (int line = 0; line < 3; ++line) __builtin_prefetch(bytes + line * 64);
    };
    if (!deeper) {
      hearer(*this);
      if (FreshChild) __builtin_prefetch(FreshChild);
    } else if (const SceneNode* child = FreshChild) {
      hearer(*child);
      if (child->NextFresh) __builtin_prefetch(child->NextFresh);
      if (child->FreshChild) __builtin_prefetch(child->FreshChild);
    }
  }
  // From now on its components get WhenMoved.
  void ReportMoves() { Heard |= HeardMoves; }
  // From now on every change of its local transform, and its destruction, set `*flag` to 1, until it is given null.
  // The flag must outlive the watch.
  void WatchLocal(uint8_t* flag) {
    LocalWatch = flag;
    Heard = flag ? Heard | HeardLocal : Heard & ~HeardLocal;
  }

  // Of Layers; a camera sees the nodes of the layers in its mask. Its components hear of a change by WhenLayerChanged.
  int Layer() const { return LayerNumber; }
  void SetLayer(int layer);

 private:
  friend class SceneGraph;
  friend class SortingGroup;
  using Matcher = bool (*)(Component*);

  SceneNode() = default;
  ~SceneNode() override;

  template <class T>
  static bool Is(Component* part) {
    return IsA<T>(part);
  }
  Component* FindBelow(Matcher matches, Among among) const;
  void CollectBelow(Matcher matches, Among among, std::vector<Component*>& found) const;
  void MarkStale();
  void LocalChanged();
  void Refresh() const;
  // Takes it out of its parent's list of fresh children, as it leaves the parent.
  void LeaveFreshList();
  // Empties its list of fresh children, whose members may go on to other parents.
  void ForgetFreshChildren();
  // After its parts changed.
  void CountHearers();

  static constexpr uint8_t HeardMoves = 1, HeardLocal = 2;

  // What a step reads comes first. Marking a tree stale reads no more of each node than its first cache line: its
  // flags, the part that hears its moves and its fresh children, which are linked through the children themselves.
  SceneNode* ParentNode = nullptr;
  mutable bool IsStale = true;
  uint8_t Heard = 0;  // HeardMoves, HeardLocal
  bool ActiveFlag = true;
  bool InTreeFlag = false;
  bool TemplateFlag = false;  // a tree outside the scene, only there to be read and copied; none of its hooks run
  bool DyingFlag = false;
  mutable bool IsFreshListed = false;  // in its parent's list of fresh children
  uint8_t Hearers = 0;                 // of its parts, those whose class hears moves: 0, 1, or 2 for more
  // The children whose world matrix may be current, the latest worked out first: the others are stale, so marking this
  // node stale walks only these. One that is made stale by itself stays listed until the walk.
  mutable SceneNode* FreshChild = nullptr;
  mutable SceneNode* NextFresh = nullptr;  // after it in its parent's list
  Component* LoneHearer = nullptr;         // the part that hears moves, when only one does
  Vec3 Offset;
  Quat Turn;
  Vec3 Stretch{1};
  mutable SceneNode** FreshLink = nullptr;  // what points at it in its parent's list, while it is listed
  uint8_t* LocalWatch = nullptr;
  uint32_t LifeNumber = 0;
  int PlaceHint = -1;  // where it was put among its siblings; checked before use, as others may have moved since
  // Starts the third cache line.
  mutable Mat4 World;
  std::vector<Component*> Parts;
  std::vector<SceneNode*> ChildNodes;
  bool KeptFlag = false;
  bool LooseOrderFlag = false;
  uint16_t SortingGroups = 0;  // enabled among its components
  uint32_t Rearranged = 0;     // BelowRevision, in what was padding before the name

 public:
  std::string Name;
  std::string Tag;

 private:
  int LayerNumber = Layers::Default;
};

// A copy of the component's whole node; returns the same component of the copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, Ref<SceneNode> parent = {}) {
  const Ref<SceneNode> copy = source->GetNode().Instantiate(parent);
  return copy ? copy->Get<T>() : nullptr;
}
