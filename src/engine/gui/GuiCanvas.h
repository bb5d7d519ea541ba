#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/render/ScreenOverlay.h"

// Shows the widgets at and below its node over all cameras. The outermost canvas covers the screen, scaled so that
// 1280 x 720 units always fit, and the world positions of its widgets are screen pixels. A canvas inside another, such
// as a window's, only gives its part a sort order of its own.
class GuiCanvas final : public ScreenOverlay {
 public:
  static void Describe(Schema<GuiCanvas>& schema);

  // Screen pixels to the canvas unit.
  static float ScreenScale();
  // The nodes whose controls or target graphics are under a point of the screen, front first.
  static std::vector<Ref<SceneNode>> HitsAt(Vec2 point);
  // The control that a touch at that point would go to.
  static Ref<GuiControl> ControlAt(Vec2 point);
  // Brings all widgets up to date now. It happens by itself before each frame is drawn.
  static void UpdateLayouts();

  Ref<GuiRect> Rect() const { return GetNode().GetOrAdd<GuiRect>(); }
  int OverlayOrder() const override { return SortOrder; }
  void DrawOverlay(DrawList& list) override;

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanged() override;
  void AfterFrame() override;

  int SortOrder = 0;  // the higher is in front; among equals, the one enabled later

 private:
  static void UpdateLayoutsOnce();
  void FitScreen();

  bool CoversScreen = false;
};
