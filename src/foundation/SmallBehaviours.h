#pragma once

#include "engine/Core.h"

// Shakes its node about the place where it started. A pause ends the shake.
class ObjectShaker : public Component {
 public:
  static void Describe(Schema<ObjectShaker>& schema);

  // `addX` widens the box to both sides, `addY` only upwards.
  void Play(float duration, float amount, float addX, float addY);
  void WhenStarted() override { OriginalPos = GetNode().LocalPosition(); }
  void EachFrame() override;

  Vec2 Min{-0.5f}, Max{0.5f};

 private:
  Vec3 OriginalPos;
  float Duration = 0, Amount = 0, AddX = 0, AddY = 0;
  bool Playing = false;
};

// Turns its node slowly about its up axis.
class RotateObject : public Component {
 public:
  void WhenStarted() override { rotate = true; }
  void EachFrame() override;

  bool rotate = true;
};

namespace WaitFor {

// Fails for less than one frame.
Routine Frames(int frameCount);

}  // namespace WaitFor

// Callbacks that all get the same owner. One that is given twice is kept once.
template <class T>
class EventList {
 public:
  using Action = void (*)(T);

  explicit EventList(T owner) : Owner(std::move(owner)) {}

  void Add(Action action) {
    if (action && std::ranges::find(ActionList, action) == ActionList.end()) ActionList.push_back(action);
  }
  void Clear() { ActionList.clear(); }
  void Excute() const {
    for (const Action action : std::vector(ActionList)) action(Owner);
  }

 private:
  T Owner;
  std::vector<Action> ActionList;
};
