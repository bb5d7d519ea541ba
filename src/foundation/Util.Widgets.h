#pragma once

#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"

// Colours and sizes of widgets. Each ignores a missing one.
namespace Util {

void SetEnable(Ref<GuiControl> btn, bool enabled);
// With `child`, every active graphic below it too.
void SetColor(Ref<GuiGraphic> graphic, Rgba c, bool child = false);
// The alpha of its colour.
void SetAlpha(Ref<GuiGraphic> graphic, float a);
// 1 is grey, 0 full colour.
void SetGrayScale(Ref<GuiImage> image, float value, std::string_view shaderName = "UI/Grayscale");
// Draws the image's shape in one flat colour.
void SetOnlyColor(Ref<GuiImage> image, Rgba c);

// The sort order of the nearest canvas at or above it.
int GetUIParentDepth(AnyNode trans);
int GetLabelLine(Ref<GuiLabel> label);
void ResizeFreely(Ref<GuiLabel> label);
// The label grows with its text up to `width`, and then wraps.
void UpdateResizeFreelyLabel(Ref<GuiLabel> label, float width, bool flexibleHeight);
void SetResizeFreelyLabel(Ref<GuiLabel> label, std::string text, float width, bool flexibleHeight);
void SetSpriteSize(Ref<GuiImage> image, float rate);
// Shrinks it to fit, keeping its aspect.
void SetSpriteSize(Ref<GuiImage> image, float maxWidth, float maxHeight);

}  // namespace Util
