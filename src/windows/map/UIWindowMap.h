#pragma once

#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiRawImage;
class Texture;
class UIItemMinimapIcon;
class UIMinimapIconNode;
class UIString;

// The map of the whole zone, with its icons, titled with the zone's name. Outdoors a press on the picture sets a
// numbered pin, three at most, and a press on a pin deletes it.
class UIWindowMap : public UIWindow {
 public:
  static void Describe(Schema<UIWindowMap>& schema);

  using UIWindow::Show;
  void Show() override;
  // Fits the picture into 1100 x 630, keeping its shape.
  void UpdateSize();
  void UpdateIcon();
  // A screen point on the 1280 x 720 reference.
  static Vec2 ToScreenSize(Vec2 source);
  void OnAddPin();
  void OnIconClick(Ref<UIItemMinimapIcon> item);

  Ref<GuiRect> Body;
  Ref<GuiRawImage> Tex;
  Ref<GuiRect> PinDescRect;
  Ref<GuiButton> AddPinBtn;
  Ref<UIMinimapIconNode> IconNode;
  Ref<UIString> Title;  // the zone's name, or the map's where there is none

 private:
  void OnScreenShot(Shared<Texture> picture);
  Routine _UpdateIcon();
};
