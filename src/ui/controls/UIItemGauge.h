#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;

// A bare gauge: a fill and its colour.
class UIItemGauge : public BaseUI {
 public:
  static void Describe(Schema<UIItemGauge>& schema);

  float Value() const;
  void SetValue(float value);
  Rgba Color() const;
  void SetColor(Rgba color);

  Ref<GuiImage> Gauge;
};
