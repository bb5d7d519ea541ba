#pragma once

#include "engine/Core.h"

// A node, given as itself or as any of its components. It may be empty.
class AnyNode : public Ref<SceneNode> {
 public:
  AnyNode(std::nullptr_t) {}
  AnyNode(Ref<SceneNode> node) : Ref(node) {}
  AnyNode(SceneNode& node) : Ref(&node) {}
  AnyNode(const Component* part) : Ref(part ? part->NodeRef() : nullptr) {}
  template <std::derived_from<Component> T>
  AnyNode(Ref<T> part) : AnyNode(part.Get()) {}
  template <class T>
  AnyNode(const LifeRef<T>& part) : AnyNode(part.Get()) {}
};

// Helpers for scene objects. Each ignores a missing object, and "active" is the object's own flag.
namespace Util {

bool IsActive(AnyNode node);
void SetActive(AnyNode node, bool value);
template <class T>
void SetActive(const std::vector<Ref<T>>& all, bool value) {
  for (const Ref<T>& one : std::vector(all)) SetActive(one, value);
}
template <class T>
void SetEnable(const std::vector<Ref<T>>& parts, bool enabled) {
  for (const Ref<T>& part : std::vector(parts)) part->SetComponentEnabled(enabled);
}

void SetPos(AnyNode node, Vec3 pos, bool isWorld);
void SetXPos(AnyNode node, float x);
void SetYWorldPos(AnyNode node, float y);
void SetXLocalPos(AnyNode node, float x);
void SetYLocalPos(AnyNode node, float y);
void SetZLocalPos(AnyNode node, float z);
void SetXLocalScale(AnyNode node, float x);
void SetYLocalScale(AnyNode node, float y);
void AddXPos(AnyNode node, float x);
void AddYPos(AnyNode node, float y, bool local);
// Mirrors the object, which must exist; true when it was unmirrored before.
bool Flip(AnyNode node);

// The whole object, at the end of the frame.
void Destroy(AnyNode node);

Ref<SceneNode> FindName(AnyNode node, std::string_view name);
// These fill `cache` on first use and then answer from it.
Ref<SceneNode> Find(AnyNode node, std::string_view path, Ref<SceneNode>& cache);
template <class T>
Ref<T> GetComponent(AnyNode node, Ref<T>& cache) {
  return node && !cache ? cache = node->Get<T>() : cache;
}
template <class T>
Ref<T> GetComponentInChildren(AnyNode node, Ref<T>& cache) {
  return node && !cache ? cache = node->GetBelow<T>(Among::All) : cache;
}
template <class T>
Ref<T> GetComponentInParent(AnyNode node, Ref<T>& cache) {
  return node && !cache ? cache = node->GetAbove<T>() : cache;
}

// The template's own root component; empty when there is none.
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
  const Ref<SceneNode> source = Templates::Find(path);
  return source ? source->Get<T>() : nullptr;
}
// A copy of the template, or empty when there is none. Its creation hooks run before it is parented and switched;
// `reset` puts it at its parent's origin with scale 1.
Ref<SceneNode> LoadResource(std::string_view path, Ref<SceneNode> parent = {}, bool active = true, bool reset = true);
template <class T>
Ref<T> LoadResource(std::string_view path, Ref<SceneNode> parent = {}, bool active = true, bool reset = true) {
  const Ref<SceneNode> copy = LoadTemplate<T>(path) ? LoadResource(path, parent, active, reset) : nullptr;
  return copy ? copy->Get<T>() : nullptr;
}

// Null for a missing or empty text resource. Throws JsonError for a malformed one.
Json ReadJsonResource(std::string_view filename);
template <class T>
Shared<T> LoadJson(std::string_view filename) {
  Shared<T> record;
  FromJson(record, ReadJsonResource(filename));
  return record;
}

// Runs the routines on `owner`, each to its end before the next.
Routine _StartArrayCoroutine(Ref<Component> owner, std::vector<Routine> coroutineArray);
void StopCroutine(Ref<Component> owner, const RoutineHandle& routine);
// Kept for timing a stretch of code by hand; they measure nothing unless filled in.
inline void StartStopwatch() {}
inline void StopStopwatch(std::string_view /*log*/) {}

}  // namespace Util
