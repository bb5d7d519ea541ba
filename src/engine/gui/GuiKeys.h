#pragma once

#include "engine/gui/GuiElement.h"

// The game needs two fingers and a desktop has one mouse, so keys can stand in for a finger. They make real touches,
// which game code cannot tell from others.
class GuiKeyFinger : public GuiElement {
 public:
  void WhenDisabled() override;

 protected:
  static bool AnyHeld(const std::vector<std::string>& keys);
  static void CheckNames(const std::vector<std::string>& keys);

  bool IsDown() const { return FingerId.has_value(); }
  void PutDown(Vec2 point);
  void MoveTo(Vec2 point) const;
  void Lift();

 private:
  std::optional<int> FingerId;
};

// Holds the control on its node while one of the keys is held, unless something covers the control's middle.
class GuiKey : public GuiKeyFinger {
 public:
  static void Describe(Schema<GuiKey>& schema);
  void WhenLoaded() override { CheckNames(Keys); }
  void EachFrame() override;

  std::vector<std::string> Keys;
};

// Works an on-screen stick: the finger lands on this node, which must stay at the stick's home, and pushes from there.
// It lets go while any control or target covers that point.
class GuiKeyStick : public GuiKeyFinger {
 public:
  static void Describe(Schema<GuiKeyStick>& schema);
  void WhenLoaded() override;
  void EachFrame() override;

  std::vector<std::string> Up{"W", "Up"}, Down{"S", "Down"}, Left{"A", "Left"}, Right{"D", "Right"};
  float Push = 100;  // canvas units; at least the stick's radius
  // The node of the component that reads the stick. While that is off the finger lifts, so that a key held all along
  // takes the stick anew.
  Ref<SceneNode> Reader;

 private:
  bool IsRead() const;
};
