/*
 * Keeps the table by which component classes are found by name, and hands changes in a component's
 * life to SceneGraph.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/SceneGraph.h"

namespace {

std::map<std::string_view, const ComponentType& (*)()>& Registry() {
  static std::map<std::string_view, const ComponentType& (*)()> registry;
  return registry;
}

}  // namespace

bool ComponentType::Register(std::string_view name, const ComponentType& (*get)()) {
  return Registry().emplace(name, get).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

void Component::Describe(Schema<Component>&) {}

Ref<SceneNode> Component::NodeRef() const { return OwningNode; }
std::string_view Component::ClassName() const { return OwnType->Class.Name; }
std::string Component::DebugName() const { return OwningNode->DebugName() + " (" + std::string(ClassName()) + ")"; }

void Component::SetComponentEnabled(bool enabled) {
  // The flag is already changed when Settle runs, and setting the same value again does nothing.
  if (std::exchange(EnabledFlag, enabled) != enabled) SceneGraph::Settle(*this);
}

void Component::DestroyComponent() { SceneGraph::DestroyLater(this, 0); }
void Component::DestroyComponentNow() { SceneGraph::DestroyNow(*this); }
