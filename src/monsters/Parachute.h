#pragma once

class BaseChar;

// The canopy over a character that drops in.
class Parachute : public Component {
 public:
  static Ref<Parachute> Create(Ref<BaseChar> owner);
  void End();
};
