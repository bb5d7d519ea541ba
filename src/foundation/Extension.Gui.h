#pragma once

#include "engine/anim/Tween.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"

class Camera;

// Sizing, flipping, measuring and fading of widgets.
namespace Extension {

// The getters read a rectangle's laid-out size, but a graphic's size delta. The setters write the size delta.
Vec2 GetSize(Ref<GuiRect> rect);
Vec2 GetSize(Ref<GuiGraphic> graphic);
float GetWidth(Ref<GuiRect> rect);
float GetWidth(Ref<GuiGraphic> graphic);
float GetHeight(Ref<GuiRect> rect);
float GetHeight(Ref<GuiGraphic> graphic);
void SetSize(Ref<GuiRect> rect, Vec2 size);
void SetSize(Ref<GuiGraphic> graphic, Vec2 size);
void SetWidth(Ref<GuiRect> rect, float width);
void SetWidth(Ref<GuiGraphic> graphic, float width);
void SetHeight(Ref<GuiRect> rect, float height);
void SetHeight(Ref<GuiGraphic> graphic, float height);

// Scales the native size so that its longer side (the height of a square) is that of the box. Ignores an empty handle.
void ClampSize(Ref<GuiGraphic> graphic, float width, float height);

void SetFlipX(Ref<GuiGraphic> graphic, bool flip);
void SetFlipX(Ref<GuiRect> rect, bool flip);
void SetFlipY(Ref<GuiRect> rect, bool flip);

// Makes the sizes at and below it right at once.
void RebuildLayoutGroups(Ref<GuiRect> rect);
// Shapes and fits the active labels at and below it at once.
void ForceMeshUpdate(Ref<GuiRect> rect);

int GetTextWidth(Ref<GuiLabel> label, std::string_view data);
// The label's lines as it wraps them, with their tags and without line feeds.
std::vector<std::string> GetLineStrings(Ref<GuiLabel> label);

// Where a world point appears in a graphic that shows the camera's texture, measured from the graphic's pivot.
Vec2 WorldToImagePoint(Ref<GuiGraphic> graphic, Ref<Camera> camera, Vec3 worldPos, Vec2 textureSize);

// 0 shows the top or the left, 1 (or more) the other end.
void SetAmount(Ref<GuiScroll> scroll, float amount);

// These take a list or an array of toggles. An index outside it does nothing.
template <class Toggles>
void SetOn(const Toggles& toggles, int index) {
  if (index >= 0 && index < std::ssize(toggles)) toggles[index]->SetOn(true);
}

// The first that is on; 0 when none is.
template <class Toggles>
int SelectedIndex(const Toggles& toggles) {
  for (int i = 0; i < std::ssize(toggles); ++i) {
    if (toggles[i]->IsOn()) return i;
  }
  return 0;
}

// The first that is on; empty when none is.
template <class Toggles>
Toggles::value_type Selected(const Toggles& toggles) {
  const int index = SelectedIndex(toggles);
  return !toggles.empty() && toggles[index]->IsOn() ? toggles[index] : nullptr;
}

// Sets the alpha to `from` at once. With `isUpdate` the fade goes on while the game is paused.
Tween DOFade(Ref<GuiGroup> group, float from, float to, float duration, bool isUpdate, Callback<> onComplete = {});

}  // namespace Extension
