/*
 * Carries each animatable property of a node in a Vec4, so that players can read, blend and write
 * them all alike. Positions go to the anchored position of a GuiRect if there is one, otherwise to
 * the local position. Colour and alpha go to a component that Coloured picks, through TintOf and
 * SetTint.
 */
#include "engine/anim/NodeProperty.h"

#include "engine/anim/SkeletonView.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"

namespace {

// Returns a pointer into the component, which serves both reading and writing; null lets Coloured
// go on to the next component.
Rgba* FindColor(Component& component) {
  if (auto* graphic = dynamic_cast<GuiGraphic*>(&component)) return &graphic->Color;
  if (auto* sprite = dynamic_cast<SpriteView*>(&component)) return &sprite->Color;
  if (auto* skeleton = dynamic_cast<SkeletonView*>(&component)) return &skeleton->Color;
  if (auto* text = dynamic_cast<WorldText*>(&component)) return &text->Color;
  return nullptr;
}

Rgba& ColorOf(Component& component) {
  if (Rgba* color = FindColor(component)) return *color;
  throw std::runtime_error(component.DebugName() + " has no colour to animate");
}

Component& Coloured(const SceneNode& node, NodeProperty property) {
  // A group has an alpha but no colour, so Color passes it by and looks for a coloured component.
  if (const auto group = node.Get<GuiGroup>(); group && property == NodeProperty::Alpha) return *group;
  for (Component* part : node.PeekComponents()) {
    // The first match wins: of two coloured components on a node, only one is animated.
    if (FindColor(*part)) return *part;
  }
  throw std::runtime_error(node.DebugName() + " has no colour to animate");
}

Vec2 PlaceOf(const SceneNode& node) {
  const auto rect = node.Get<GuiRect>();
  return rect ? rect->AnchoredPosition() : Vec2(node.LocalPosition());
}

void Place(SceneNode& node, Vec2 at) {
  if (const auto rect = node.Get<GuiRect>()) return rect->SetAnchoredPosition(at);
  // Keeps the node's z, which a Vec2 cannot carry.
  node.SetLocalPosition(ToVec3(at, node.LocalPosition().z));
}

}  // namespace

Rgba TintOf(Component& component) {
  const auto* group = dynamic_cast<GuiGroup*>(&component);
  // White stands in for the colour that a group lacks, so its alpha travels in an ordinary tint.
  return group ? Rgba::White.WithAlpha(group->Alpha) : ColorOf(component);
}

void SetTint(Component& component, Rgba tint) {
  if (auto* group = dynamic_cast<GuiGroup*>(&component)) {
    group->Alpha = tint.a;
  } else {
    ColorOf(component) = tint;
  }
}

Vec4 ReadProperty(const SceneNode& node, NodeProperty property) {
  using enum NodeProperty;
  switch (property) {
    case Position:
      return {PlaceOf(node), 0, 0};
    case X:
      // The number fills all four components, and WriteProperty takes it back from x.
      return Vec4(PlaceOf(node).x);
    case Y:
      return Vec4(PlaceOf(node).y);
    case Scale:
      return {node.LocalScale(), 0};
    case ScaleX:
      return Vec4(node.LocalScale().x);
    case ScaleY:
      return Vec4(node.LocalScale().y);
    case Angle:
      return Vec4(Math::AngleDelta(0, node.LocalAngle()));
    case Alpha:
      return Vec4(TintOf(Coloured(node, property)).a);
    case Fill:
      return Vec4(node.Get<GuiImage>()->FillAmount());
    case Color:
      break;
  }
  const Rgba tint = TintOf(Coloured(node, property));
  return {tint.r, tint.g, tint.b, tint.a};
}

void WriteProperty(SceneNode& node, NodeProperty property, Vec4 value) {
  using enum NodeProperty;
  // A write replaces all three axes, so those not animated must come from the current scale:
  // ScaleX of 2 on (1, 3, 1) gives (2, 3, 1).
  const Vec3 scale = node.LocalScale();
  switch (property) {
    case Position:
      return Place(node, value);
    case X:
      // Taking y as it is now lets separate animations of X and Y run on one node without undoing
      // each other.
      return Place(node, {value.x, PlaceOf(node).y});
    case Y:
      return Place(node, {PlaceOf(node).x, value.x});
    case Scale:
      return node.SetLocalScale({value.x, value.y, scale.z});
    case ScaleX:
      return node.SetLocalScale({value.x, scale.y, scale.z});
    case ScaleY:
      return node.SetLocalScale({scale.x, value.x, scale.z});
    case Angle:
      return node.SetLocalAngle(value.x);
    case Fill:
      return node.Get<GuiImage>()->SetFillAmount(value.x);
    case Color:
      return SetTint(Coloured(node, property), {value.x, value.y, value.z, value.w});
    case Alpha:
      break;
  }
  // The same component is read and written, so only its alpha changes and its colour stays.
  Component& coloured = Coloured(node, property);
  SetTint(coloured, TintOf(coloured).WithAlpha(value.x));
}

Vec4 PropertyFromJson(const Json& json, NodeProperty property) {
  if (property == NodeProperty::Color) {
    Rgba color;
    FromJson(color, json);
    return {color.r, color.g, color.b, color.a};
  }
  // A lone 0.5 becomes (0.5, 0.5, 0, 0), which scales both axes evenly, while properties of one
  // number use just x.
  Vec2 value;
  FromJson(value, json);
  return {value, 0, 0};
}
