#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;
class UserPin;

// Points from the leader to one of the map's pins, with the distance in metres.
class UIItemPinArrow : public Component {
 public:
  static void Describe(Schema<UIItemPinArrow>& schema);

  // Empty when the pool gave nothing.
  static Ref<UIItemPinArrow> Create(Shared<UserPin> data, Ref<SceneNode> parent);

  void Set(Shared<UserPin> data);
  void Remove();
  // Whether it holds that very pin.
  bool IsEquals(const Shared<UserPin>& data) const;

  Shared<UserPin> Data() const { return _data; }

  void AfterFrame() override;

  Ref<GuiImage> Arrow;
  Ref<GuiLabel> Distance;
  Vec3 Target{0};  // world units

 private:
  Shared<UserPin> _data;
};
