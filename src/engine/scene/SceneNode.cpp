/*
 * Builds, rearranges and searches the node tree, and works out world matrices on demand. A new or
 * moved node goes through EnterScene, which links it and then lets SceneGraph run the hooks its
 * new place calls for. Setters write the local transform and mark the node and its current
 * descendants stale; WorldMatrix later has Refresh recompute a stale node, parents first. The two
 * meet in the list of fresh children: Refresh puts a node on its parent's list, and MarkStale
 * walks that list instead of all children.
 */
#include "engine/scene/SceneNode.h"

#include "engine/scene/SceneGraph.h"

namespace {

// An axis divided by zero gives 0, not infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vec3 DivideOrZero(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

Ref<SceneNode> EnterScene(SceneNode& node, Ref<SceneNode> parent) {
  // Taken before any hook runs: a hook may destroy the node, and the caller then gets an empty
  // handle.
  const Ref<SceneNode> handle = &node;
  SceneGraph::Link(node, parent.Get());
  SceneGraph::Settle(&node);
  return handle;
}

}  // namespace

SceneNode::~SceneNode() = default;

Ref<SceneNode> SceneNode::Create(std::string name, Ref<SceneNode> parent) {
  return EnterScene(SceneGraph::MakeDetached(std::move(name), nullptr, false), parent);
}

Ref<SceneNode> SceneNode::Instantiate(Ref<SceneNode> parent) const {
  return EnterScene(SceneGraph::CopyDetached(*this), parent);
}

Ref<SceneNode> SceneNode::InstantiateInactive(Ref<SceneNode> parent) const {
  SceneNode& copy = SceneGraph::CopyDetached(*this);
  copy.ActiveFlag = false;
  return EnterScene(copy, parent);
}

void SceneNode::Destroy(float delay) { SceneGraph::DestroyLater(this, delay); }
void SceneNode::DestroyNow() { SceneGraph::DestroyNow(*this); }

void SceneNode::SetActive(bool active) {
  if (std::exchange(ActiveFlag, active) == active) return;
  SceneGraph::TellChildrenChanged(ParentNode);
  SceneGraph::Settle(this);
}

Ref<SceneNode> SceneNode::Root() const { return ParentNode ? ParentNode->Root() : const_cast<SceneNode*>(this); }

bool SceneNode::IsUnder(Ref<SceneNode> ancestor) const {
  return ancestor == this || (ParentNode && ParentNode->IsUnder(ancestor));
}

void SceneNode::SetParent(Ref<SceneNode> parent, Keep keep) {
  if (DyingFlag || parent.Get() == ParentNode) return;
  if (TemplateFlag || (parent && parent->TemplateFlag)) throw std::logic_error("a template cannot be rearranged");
  // IsUnder is true for the node itself as well. A loop would leave walks up the parents, such as
  // Root, without an end.
  if (parent && parent->IsUnder(this)) throw std::logic_error("a node cannot go below itself");
  // Worked out while the old parent is still linked, as Position, Rotation and WorldScale go
  // through it.
  if (keep == Keep::World) {
    if (parent) {
      SetLocal(parent->PointToLocal(Position()), glm::conjugate(parent->Rotation()) * Rotation(),
               DivideOrZero(WorldScale(), parent->WorldScale()));
    } else {
      SetLocal(Position(), Rotation(), WorldScale());
    }
  }
  KeptFlag = false;
  SceneGraph::Unlink(*this);
  EnterScene(*this, parent);
}

Ref<SceneNode> SceneNode::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneNode* child : ChildNodes) {
    // For "a/b" this compares "a" and looks for "b" below it; if the first "a" holds no "b", the
    // next sibling named "a" is tried.
    if (child->Name != path.substr(0, slash)) continue;
    if (const Ref<SceneNode> found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1)))
      return found;
  }
  return {};
}

Ref<SceneNode> SceneNode::FindDescendant(std::string_view name) const {
  for (SceneNode* child : ChildNodes) {
    if (const Ref<SceneNode> found = child->Name == name ? child : child->FindDescendant(name)) return found;
  }
  return {};
}

int SceneNode::SiblingIndex() const {
  const auto& siblings = SceneGraph::SiblingsOf(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneNode::SetSiblingIndex(int index) {
  auto& siblings = SceneGraph::SiblingsOf(*this);
  if (std::erase(siblings, this) == 0) return;
  // The node is already out of the list, so its size is the last place: among three siblings,
  // INT32_MAX is clamped to 2.
  siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
  SceneGraph::TellRearranged(ParentNode);
  SceneGraph::TellChildrenChanged(ParentNode);
}

std::string SceneNode::DebugName() const { return ParentNode ? ParentNode->DebugName() + "/" + Name : Name; }

Component& SceneNode::Add(const ComponentType& type) {
  if (IsDestroyed()) throw std::logic_error("a destroyed node cannot take a component");
  Component& part = SceneGraph::Attach(*this, type);
  SceneGraph::Settle(part);
  for (Component* other : std::vector(Parts)) {
    if (other != &part) Guard(other, "WhenPartAdded", [&] { other->WhenPartAdded(part); });
  }
  return part;
}

Component* SceneNode::FindBelow(Matcher matches, Among among) const {
  for (Component* part : Parts) {
    if (matches(part)) return part;
  }
  for (const SceneNode* child : ChildNodes) {
    if (among == Among::Active && !child->ActiveFlag) continue;
    if (Component* found = child->FindBelow(matches, among)) return found;
  }
  return nullptr;
}

void SceneNode::CollectBelow(Matcher matches, Among among, std::vector<Component*>& found) const {
  for (Component* part : Parts) {
    if (matches(part)) found.push_back(part);
  }
  for (const SceneNode* child : ChildNodes) {
    if (among == Among::All || child->ActiveFlag) child->CollectBelow(matches, among, found);
  }
}

void SceneNode::SetLocalPosition(Vec3 position) {
  if (std::exchange(Offset, position) != position) LocalChanged();
}

void SceneNode::SetLocalRotation(Quat rotation) {
  if (std::exchange(Turn, rotation) != rotation) LocalChanged();
}

void SceneNode::SetLocalScale(Vec3 scale) {
  if (std::exchange(Stretch, scale) != scale) LocalChanged();
}

void SceneNode::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
  // All three are set before the change is told, and it is told once: a second telling found the node stale and its
  // watch set, and did nothing.
  const bool moved = std::exchange(Offset, position) != position;
  // Kept as separate exchanges, because joining them with || would skip the later ones after the
  // first change.
  const bool turned = std::exchange(Turn, rotation) != rotation;
  const bool stretched = std::exchange(Stretch, scale) != scale;
  if (moved || turned || stretched) LocalChanged();
}

Quat SceneNode::Rotation() const { return ParentNode ? ParentNode->Rotation() * Turn : Turn; }
Vec3 SceneNode::WorldScale() const { return ParentNode ? ParentNode->WorldScale() * Stretch : Stretch; }

void SceneNode::SetPosition(Vec3 position) {
  SetLocalPosition(ParentNode ? ParentNode->PointToLocal(position) : position);
}

void SceneNode::SetRotation(Quat rotation) {
  SetLocalRotation(ParentNode ? glm::conjugate(ParentNode->Rotation()) * rotation : rotation);
}

// Undoes the transforms from the root down, one node at a time, without the cached matrix. On a
// root with Offset.x 10, no turn and Stretch.x 2, world x 16 gives (16 - 10) / 2 = 3.
Vec3 SceneNode::PointToLocal(Vec3 world) const {
  const Vec3 inParent = (ParentNode ? ParentNode->PointToLocal(world) : world) - Offset;
  return DivideOrZero(Turn == Quat() ? inParent : glm::conjugate(Turn) * inParent, Stretch);
}

void SceneNode::SetLayer(int layer) {
  if (std::exchange(LayerNumber, layer) == layer) return;
  for (Component* part : Parts) part->WhenLayerChanged();
}

void SceneNode::LocalChanged() {
  // Set even when the node is already stale, where MarkStale would return at once.
  if (Heard & HeardLocal) *LocalWatch = 1;
  MarkStale();
}

// Everything below a stale node is stale, so the walk can stop at the first.
void SceneNode::MarkStale() {
  // So a hearer is told once, and again only after something has read the world matrix and made
  // the node fresh.
  if (std::exchange(IsStale, true)) return;
  if ((Heard & HeardMoves) && Hearers == 1) {
    LoneHearer->WhenMoved();
  } else if (Heard & HeardMoves) {
    for (Component* part : Parts) {
      if (part->GetComponentType().HearsMoves) part->WhenMoved();
    }
  }
  // The list is detached and each link cleared before the child is marked, because a WhenMoved
  // hook that reads the child's world matrix puts it back on the list.
  for (SceneNode* child = std::exchange(FreshChild, nullptr); child;) {
    SceneNode* next = std::exchange(child->NextFresh, nullptr);
    child->IsFreshListed = false;
    child->MarkStale();
    child = next;
  }
}

void SceneNode::Refresh() const {
  Mat4 local = Turn == Quat() ? Mat4() : glm::mat4_cast(Turn);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= Stretch[axis];
  local[3] = Vec4(Offset, 1);
  // WorldMatrix refreshes a stale parent first, which keeps the rule MarkStale relies on: a
  // current node has only current ancestors.
  if (ParentNode) {
    // The product of the two, term by term in the order that glm sums them, written out so that it is inlined here:
    // the local columns stay in registers and the result goes straight into World.
    const Mat4& above = ParentNode->WorldMatrix();
    for (int column = 0; column < 4; ++column) {
      World[column] = above[0] * local[column][0] + above[1] * local[column][1] + above[2] * local[column][2] +
                      above[3] * local[column][3];
    }
    if (!std::exchange(IsFreshListed, true)) {
      // The cache of a node that is never const itself.
      NextFresh = std::exchange(ParentNode->FreshChild, const_cast<SceneNode*>(this));
      // The address of whichever pointer leads here, so that LeaveFreshList can unhook the node
      // without walking the list.
      FreshLink = &ParentNode->FreshChild;
      if (NextFresh) NextFresh->FreshLink = &NextFresh;
    }
  } else {
    World = local;
  }
  IsStale = false;
}

void SceneNode::LeaveFreshList() {
  if (!std::exchange(IsFreshListed, false)) return;
  *FreshLink = NextFresh;
  if (NextFresh) NextFresh->FreshLink = FreshLink;
  NextFresh = nullptr;
}

void SceneNode::ForgetFreshChildren() {
  for (SceneNode* child = std::exchange(FreshChild, nullptr); child;) {
    // A flag left set would make LeaveFreshList write through a link into the old parent, and keep
    // Refresh from listing the child under a new one.
    child->IsFreshListed = false;
    child = std::exchange(child->NextFresh, nullptr);
  }
}

void SceneNode::CountHearers() {
  Hearers = 0;
  LoneHearer = nullptr;
  for (Component* part : Parts) {
    if (!part->GetComponentType().HearsMoves) continue;
    // Counting stops at 2, which stands for more. LoneHearer then still names the first, but it is
    // read only when Hearers is 1.
    if (++Hearers > 1) return;
    LoneHearer = part;
  }
}
