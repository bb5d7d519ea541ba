#pragma once

#include "foundation/Util.Scene.h"

// Small operations on nodes and their subtrees.
namespace Extension {

using Util::SetXLocalPos;
using Util::SetXPos;
using Util::SetYLocalPos;
inline void SetYPos(AnyNode node, float y) { Util::SetYWorldPos(node, y); }
inline void ResetLocal(AnyNode node) { node->SetLocal({}, {}, Vec3(1)); }
// Turns `axis` onto `dir`; a flipped node is mirrored as well, so that it is not upside down.
void SetDir(AnyNode node, Vec3 dir, Vec3 axis, bool isFlip);
// "/Top/Mid/Leaf" with `parent`, else "Mid/Leaf".
std::string GetPath(AnyNode node, bool parent);

void SetLayer(AnyNode node, int layer, bool child);
// Every descendant, but not the node itself.
void SetChildLayer(AnyNode node, int layer);
bool CompareTag(AnyNode node, std::initializer_list<std::string_view> tags);
template <class T>
Ref<T> AddSingleComponent(AnyNode node) {
  return node->GetOrAdd<T>();
}

}  // namespace Extension
