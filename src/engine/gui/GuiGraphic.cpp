#include "engine/gui/GuiGraphic.h"

#include "engine/gui/GuiLayout.h"
#include "engine/render/Material.h"

void GuiGraphic::Describe(Schema<GuiGraphic>& schema) {
  schema.Inherit<GuiElement>();
  FIELDS(Color, RenderAlpha, IsTarget, Material);
}

void GuiGraphic::SetNativeSize() {
  // It stops stretching, so that the size delta is the size.
  const Ref<GuiRect> rect = Rect();
  const Vec2 anchor = rect->AnchorMin() + (rect->AnchorMax() - rect->AnchorMin()) * rect->Pivot();
  rect->SetAnchors(anchor, anchor);
  // Twice: the height that a text prefers depends on the width that it has.
  for (int pass = 0; pass < 2; ++pass) rect->SetSizeDelta(PreferredSize());
}

void GuiGraphic::WhenEnabled() {
  GuiElement::WhenEnabled();
  Rect()->Live.Graphic = this;
}

void GuiGraphic::ContentChanged() {
  const SceneNode* parent = GetNode().PeekParent();
  if (Rect()->Fit != GuiFit::None || (parent && parent->Get<GuiLayout>())) Rect()->MarkLayoutStale();
}
