/*
 * Sizes, flips, measures and fades widgets. The graphic overloads work on the graphic's rectangle
 * or node, and the width and height setters read the whole size, change one part and write both
 * back through SetSize. ClampSize accepts an empty handle; the other functions use theirs at once
 * and need a live one.
 */
#include "foundation/Extension.Gui.h"

#include "engine/render/Camera.h"

namespace Extension {
namespace {

void SetFlip(SceneNode& node, int axis, bool flip) {
  Vec3 scale = node.LocalScale();
  // The absolute value comes first, so repeating a call changes nothing: 1.5 flipped is -1.5,
  // flipped again still -1.5, and unflipped 1.5.
  scale[axis] = std::abs(scale[axis]) * (flip ? -1.0f : 1.0f);
  node.SetLocalScale(scale);
}

}  // namespace

Vec2 GetSize(Ref<GuiRect> rect) { return rect->Size(); }
Vec2 GetSize(Ref<GuiGraphic> graphic) { return graphic->Rect()->SizeDelta(); }
float GetWidth(Ref<GuiRect> rect) { return GetSize(rect).x; }
float GetWidth(Ref<GuiGraphic> graphic) { return GetSize(graphic).x; }
float GetHeight(Ref<GuiRect> rect) { return GetSize(rect).y; }
float GetHeight(Ref<GuiGraphic> graphic) { return GetSize(graphic).y; }
void SetSize(Ref<GuiRect> rect, Vec2 size) { rect->SetSizeDelta(size); }
void SetSize(Ref<GuiGraphic> graphic, Vec2 size) { SetSize(graphic->Rect(), size); }
void SetWidth(Ref<GuiRect> rect, float width) { SetSize(rect, {width, GetHeight(rect)}); }
void SetWidth(Ref<GuiGraphic> graphic, float width) { SetSize(graphic, {width, GetHeight(graphic)}); }
void SetHeight(Ref<GuiRect> rect, float height) { SetSize(rect, {GetWidth(rect), height}); }
void SetHeight(Ref<GuiGraphic> graphic, float height) { SetSize(graphic, {GetWidth(graphic), height}); }

void ClampSize(Ref<GuiGraphic> graphic, float width, float height) {
  if (!graphic) return;
  // Starting from the native size keeps repeated calls from compounding.
  graphic->SetNativeSize();
  const Vec2 native = graphic->Rect()->Size();
  // Keeps the division below from being by zero; if just one side is zero, the other is the
  // divisor.
  if (native == Vec2(0)) return;
  // In a box of 50 x 80, a native 200 x 100 becomes 50 x 25 and 100 x 200 becomes 40 x 80. The
  // shorter side is not checked against the box: 100 x 100 becomes 80 x 80.
  SetSize(graphic, native.y >= native.x ? Vec2(Math::Round(native.x * height / native.y), height)
                                        : Vec2(width, Math::Round(native.y * width / native.x)));
}

void SetFlipX(Ref<GuiGraphic> graphic, bool flip) { SetFlip(graphic->GetNode(), 0, flip); }
void SetFlipX(Ref<GuiRect> rect, bool flip) { SetFlip(rect->GetNode(), 0, flip); }
void SetFlipY(Ref<GuiRect> rect, bool flip) { SetFlip(rect->GetNode(), 1, flip); }

void RebuildLayoutGroups(Ref<GuiRect> rect) { rect->RebuildLayout(); }

void ForceMeshUpdate(Ref<GuiRect> rect) {
  // Called for the shaping it causes; the size is dropped.
  for (const Ref<GuiLabel>& label : rect->GetNode().GetAllBelow<GuiLabel>()) label->ShownSize();
}

int GetTextWidth(Ref<GuiLabel> label, std::string_view data) { return Math::RoundToInt(label->AdvanceOf(data)); }

std::vector<std::string> GetLineStrings(Ref<GuiLabel> label) {
  const std::string_view text = label->Text;
  std::vector<int> starts = label->LineStarts();
  // The end of the text closes the last line, so each start has a successor. "ab\ncd" with starts
  // 0 and 3 gets 5 added and is cut into "ab\n" and "cd".
  starts.push_back(static_cast<int>(text.size()));
  std::vector<std::string> lines;
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    lines.push_back(Strings::Replace(text.substr(starts[i], starts[i + 1] - starts[i]), "\n", ""));
  }
  return lines;
}

Vec2 WorldToImagePoint(Ref<GuiGraphic> graphic, Ref<Camera> camera, Vec3 worldPos, Vec2 textureSize) {
  const Rect2 bounds = graphic->Rect()->Bounds();
  // The screen point as a fraction of the texture, laid over the rectangle. With bounds from
  // (-100, -50) sized 200 x 100 and a 400 x 200 texture, (100, 100) lands on (-50, 0). Neither
  // part of `textureSize` may be 0.
  return bounds.Min() + bounds.Size() * Vec2(camera->WorldToScreen(worldPos)) / textureSize;
}

void SetAmount(Ref<GuiScroll> scroll, float amount) {
  amount = std::min(amount, 1.0f);
  // The vertical position counts from the bottom, so it is reversed.
  if (scroll->Vertical) scroll->SetVerticalPosition(1 - amount);
  if (scroll->Horizontal) scroll->SetHorizontalPosition(amount);
}

Tween DOFade(Ref<GuiGroup> group, float from, float to, float duration, bool isUpdate, Callback<> onComplete) {
  // The tween is given only its end value, so its start has to be set here first.
  group->Alpha = from;
  return Tween::Alpha(group, to, duration).Unscaled(isUpdate).Then(std::move(onComplete));
}

}  // namespace Extension
