/*
 * Turns, names, layers and compares nodes; SetLayer and SetChildLayer call each other down to the
 * leaves.
 */
#include "foundation/Extension.Scene.h"

namespace Extension {

void SetDir(AnyNode node, Vec3 dir, Vec3 axis, bool isFlip) {
  node->SetLocalRotation(Math::TurnBetween(isFlip ? -axis : axis, dir));
  if (isFlip) node->TurnAboutOwnAxes({0, 180, 0});
}

std::string GetPath(AnyNode node, bool parent) {
  const std::string path = node->DebugName();
  // Cuts the root's name and the slash after it: "Top/Mid/Leaf" loses 4 characters. The minimum
  // keeps substr from throwing for the root itself, which gives "".
  return parent ? "/" + path : path.substr(std::min(path.size(), node->Root()->Name.size() + 1));
}

void SetLayer(AnyNode node, int layer, bool child) {
  node->SetLayer(layer);
  if (child) SetChildLayer(node, layer);
}

void SetChildLayer(AnyNode node, int layer) {
  for (SceneNode* child : node->PeekChildren()) SetLayer(*child, layer, true);
}

bool CompareTag(AnyNode node, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, node->Tag) != tags.end();
}

}  // namespace Extension
