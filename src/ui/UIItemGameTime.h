#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;

// The clock of the field: the sun or the moon, and the minutes left of the day or the night.
class UIItemGameTime : public Component {
 public:
  static void Describe(Schema<UIItemGameTime>& schema);

  // At each change between day and night.
  void UpdateDay();

  void EachFrame() override;

  Ref<GuiImage> DayIcon;
  Ref<GuiLabel> TimeText;
};
