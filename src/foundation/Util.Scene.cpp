/*
 * Moves, scales, switches, finds, copies and destroys scene objects through a handle that may be
 * empty. The single-axis setters read the whole vector, replace one component and write it back,
 * so the other two axes keep their values. Lookups store their result in a cache that the caller
 * owns.
 */
#include "foundation/Util.Scene.h"

#include "engine/storage/Resources.h"

namespace {

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

void SetWorldAxis(AnyNode node, int axis, float value) {
  if (node) node->SetPosition(With(node->Position(), axis, value));
}

void SetLocalAxis(AnyNode node, int axis, float value) {
  if (node) node->SetLocalPosition(With(node->LocalPosition(), axis, value));
}

void SetScaleAxis(AnyNode node, int axis, float value) {
  if (node) node->SetLocalScale(With(node->LocalScale(), axis, value));
}

}  // namespace

namespace Util {

bool IsActive(AnyNode node) { return node && node->IsActiveSelf(); }

void SetActive(AnyNode node, bool value) {
  if (node) node->SetActive(value);
}

void SetPos(AnyNode node, Vec3 pos, bool isWorld) {
  if (node) isWorld ? node->SetPosition(pos) : node->SetLocalPosition(pos);
}

void SetXPos(AnyNode node, float x) { SetWorldAxis(node, 0, x); }
void SetYWorldPos(AnyNode node, float y) { SetWorldAxis(node, 1, y); }
void SetXLocalPos(AnyNode node, float x) { SetLocalAxis(node, 0, x); }
void SetYLocalPos(AnyNode node, float y) { SetLocalAxis(node, 1, y); }
void SetZLocalPos(AnyNode node, float z) { SetLocalAxis(node, 2, z); }
void SetXLocalScale(AnyNode node, float x) { SetScaleAxis(node, 0, x); }
void SetYLocalScale(AnyNode node, float y) { SetScaleAxis(node, 1, y); }

void AddXPos(AnyNode node, float x) {
  if (node) SetXLocalPos(node, node->LocalPosition().x + x);
}

void AddYPos(AnyNode node, float y, bool local) {
  // `local` picks the space for both the reading and the writing; SetPos takes the opposite flag,
  // hence the negation.
  if (node) SetPos(node, (local ? node->LocalPosition() : node->Position()) + Vec3(0, y, 0), !local);
}

bool Flip(AnyNode node) {
  const float before = node->LocalScale().x;
  // A scale of 2 becomes -2 and the call returns true; the next call restores 2 and returns false.
  SetXLocalScale(node, -before);
  return before > 0;
}

void Destroy(AnyNode node) {
  if (node) node->Destroy();
}

Ref<SceneNode> FindName(AnyNode node, std::string_view name) { return node ? node->FindDescendant(name) : nullptr; }

Ref<SceneNode> Find(AnyNode node, std::string_view path, Ref<SceneNode>& cache) {
  // A filled cache is returned even if `node` or `path` has changed since, so each lookup needs
  // its own. A search that finds nothing leaves it empty and is repeated on the next call.
  return node && !cache ? cache = node->FindChild(path) : cache;
}

Ref<SceneNode> LoadResource(std::string_view path, Ref<SceneNode> parent, bool active, bool reset) {
  const Ref<SceneNode> source = Templates::Find(path);
  const Ref<SceneNode> copy = source ? source->Instantiate() : nullptr;
  if (!copy) return {};
  copy->SetParent(parent);
  // Position and scale are relative to the parent, so they are set after it; the rotation is
  // passed back unchanged.
  if (reset) copy->SetLocal({}, copy->LocalRotation(), Vec3(1));
  copy->SetActive(active);
  return copy;
}

Json ReadJsonResource(std::string_view filename) {
  const auto text = Resources::Read(filename, "txt");
  return text && !text->empty() ? Json::Parse(*text) : Json();
}

Routine _StartArrayCoroutine(Ref<Component> owner, std::vector<Routine> coroutineArray) {
  // The array is a parameter by value, so it lives in the coroutine's frame while the loop is
  // suspended. Each routine is moved out of it and runs once.
  for (Routine& routine : coroutineArray) co_await owner->StartRoutine(std::move(routine));
}

void StopCroutine(Ref<Component> owner, const RoutineHandle& routine) {
  if (owner) routine.Stop();
}

}  // namespace Util
