#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;

// Counts down to a time of the server's clock, and says when it is there.
class UIItemTimer : public Component {
 public:
  static void Describe(Schema<UIItemTimer>& schema);

  // `endTime` in milliseconds of the server's UTC clock.
  void Set(int64_t endTime, Callback<> endCallback);
  void Clear();
  void EachFrame() override;

  Ref<GuiLabel> Timer;  // optional
  Callback<> EndCallback;
  int64_t EndTime = 0;
  float RemainTime = 0;

 private:
  void UpdateRemain();
};

// A gauge that fills over and over while something is awaited. It runs while the game is paused.
class UIItemWait : public Component {
 public:
  static void Describe(Schema<UIItemWait>& schema);

  void Set(bool value);

  Ref<GuiImage> Fill;  // optional
  bool Value = false;

 private:
  Routine Loop();
};
