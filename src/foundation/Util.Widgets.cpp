/*
 * Changes the colour, material and size of widgets, and reads canvas order and line counts. Shader
 * effects go through a material made for the one image, so others that shared it keep their look.
 * Labels are measured unwrapped first and narrowed only if that reaches the width limit.
 */
#include "foundation/Util.Widgets.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/render/Material.h"

namespace {

Shared<Material> GiveMaterial(GuiImage& image, std::string_view shaderName) {
  // Copied before the shader is set, because the old material may be shared. Each call makes a new
  // one, and an image without any starts from a default.
  image.Material = image.Material ? MakeShared<Material>(*image.Material) : MakeShared<Material>();
  image.Material->SetShader(shaderName);
  return image.Material;
}

}  // namespace

namespace Util {

void SetEnable(Ref<GuiControl> btn, bool enabled) {
  if (btn) btn->Interactable = enabled;
}

void SetColor(Ref<GuiGraphic> graphic, Rgba c, bool child) {
  if (!graphic) return;
  graphic->Color = c;
  if (!child) return;
  for (const auto& below : graphic->GetNode().GetAllBelow<GuiGraphic>()) below->Color = c;
}

void SetAlpha(Ref<GuiGraphic> graphic, float a) {
  if (graphic) graphic->Color.a = a;
}

void SetGrayScale(Ref<GuiImage> image, float value, std::string_view shaderName) {
  if (image) GiveMaterial(*image, shaderName)->SetFloat("_GrayscaleAmount", value);
}

void SetOnlyColor(Ref<GuiImage> image, Rgba c) {
  // This replaces the shader, so it does not add to SetGrayScale: the later call decides the look.
  if (image) GiveMaterial(*image, "Unlit/Transparent Colored (OnlyColor)")->SetColor("_Color", c);
}

int GetUIParentDepth(AnyNode trans) {
  const Ref<GuiCanvas> canvas = trans ? trans->GetAbove<GuiCanvas>() : nullptr;
  return canvas ? canvas->SortOrder : 0;
}

int GetLabelLine(Ref<GuiLabel> label) { return label ? label->LineCount() : 1; }

// No finite size reaches an infinite limit, so the label keeps its full preferred width.
void ResizeFreely(Ref<GuiLabel> label) { UpdateResizeFreelyLabel(label, Math::Infinity, true); }

void UpdateResizeFreelyLabel(Ref<GuiLabel> label, float width, bool flexibleHeight) {
  if (!label) return;
  const Ref<GuiRect> rect = label->Rect();
  const auto fit = [&](float toWidth, bool withHeight) {
    // The width is applied before the preferred height is read, since wrapping at that width
    // decides the height.
    rect->SetSize({toWidth, rect->Size().y});
    if (withHeight) rect->SetSize({toWidth, label->PreferredHeight()});
  };
  fit(label->PreferredWidth(), true);
  // Text 300 wide is cut to a limit of 200 but left alone by one of 400. Without `flexibleHeight`
  // the height stays that of the unwrapped text.
  if (width <= rect->Size().x) fit(width, flexibleHeight);
}

void SetResizeFreelyLabel(Ref<GuiLabel> label, std::string text, float width, bool flexibleHeight) {
  if (label) label->Text = std::move(text);
  UpdateResizeFreelyLabel(label, width, flexibleHeight);
}

void SetSpriteSize(Ref<GuiImage> image, float rate) {
  if (image) image->Rect()->SetSize(image->Rect()->Size() * rate);
}

void SetSpriteSize(Ref<GuiImage> image, float maxWidth, float maxHeight) {
  if (!image) return;
  Vec2 size = image->Rect()->Size();
  if (size.x > maxWidth) size = {maxWidth, Math::Round(size.y * maxWidth / size.x)};
  // Tests the height left by the first step: 400 x 300 in 200 x 100 becomes 200 x 150, then 133 x
  // 100.
  if (size.y > maxHeight) size = {Math::Round(size.x * maxHeight / size.y), maxHeight};
  image->Rect()->SetSize(size);
}

}  // namespace Util
