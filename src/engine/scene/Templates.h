#pragma once

#include "engine/scene/SceneNode.h"

// Stored trees of nodes, made from `content/templates/<path>.yaml`; docs/architecture.md gives the format.
namespace Templates {

bool Exists(std::string_view path);
// Empty when there is none. The tree is built on first use and then kept.
Ref<SceneNode> Find(std::string_view path);
// A copy of the template. A missing one is logged as an error and gives an empty handle.
Ref<SceneNode> Instantiate(std::string_view path, Ref<SceneNode> parent = {});
// Builds a template from a tree in which `use` is already resolved. Throws JsonError.
Ref<SceneNode> Build(const Json& tree, std::string name);
void Clear();

}  // namespace Templates
