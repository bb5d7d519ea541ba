/*
 * Passes fill and colour straight through to one image; without it, reads give 0 and white, and
 * writes do nothing.
 */
#include "ui/controls/UIItemGauge.h"

#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(UIItemGauge);

void UIItemGauge::Describe(Schema<UIItemGauge>& schema) { FIELDS(Gauge); }

float UIItemGauge::Value() const { return Gauge ? Gauge->FillAmount() : 0; }

void UIItemGauge::SetValue(float value) {
  if (Gauge) Gauge->SetFillAmount(value);
}

Rgba UIItemGauge::Color() const { return Gauge ? Gauge->Color : Rgba::White; }

void UIItemGauge::SetColor(Rgba color) {
  if (Gauge) Gauge->Color = color;
}
