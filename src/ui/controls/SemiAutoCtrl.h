#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiRect;
class LineView;

// A drag from where the finger lands: a line towards the finger, as long as the leader's mobility allows and tinted
// by it, and a direction and a power that every such control shares.
class SemiAutoCtrl : public BaseUI {
 public:
  static constexpr int NoTouch = std::numeric_limits<int>::min();

  static void Describe(Schema<SemiAutoCtrl>& schema);

  void SetEnabled(bool enabled);
  void End();
  void OnInitDrag();
  void OnEndDrag() { End(); }
  bool IsActive() const { return IsEnabled && SavedTouchId != NoTouch; }
  static float MobilityRate();
  static float MaxLen() { return MobilityRate() * 1.5f; }
  static Rgba Color();

  void EachFrame() override;

  inline static Vec2 Direction;
  inline static float Power = 0;
  Ref<GuiRect> TouchArea;
  Ref<GuiImage> Center;
  Ref<LineView> Line;
  Vec2 DefaultCenter;
  int SavedTouchId = NoTouch;
  bool IsEnabled = false;
};
