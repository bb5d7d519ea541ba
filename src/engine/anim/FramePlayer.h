#pragma once

#include "engine/Core.h"

// Plays named runs of sprites on the SpriteView of its node.
class FramePlayer : public Component {
 public:
  struct Clip {
    static void Describe(Schema<Clip>& schema) { FIELDS(Name, Frames, Rate, Loop); }
    float Length() const { return static_cast<float>(Frames.size()) / Rate; }

    std::string Name;
    std::vector<std::string> Frames;  // "<sheet>/<sprite>"
    float Rate = 12;                  // frames a second
    bool Loop = false;
  };

  static void Describe(Schema<FramePlayer>& schema);

  // Null when there is none.
  const Clip* FindClip(std::string_view name) const;
  // From its first frame, which is shown at once. False for an unknown clip. An unlooped clip stays on its last frame.
  bool Play(const std::string& name);
  void Stop() { Playing.clear(); }
  const Clip* CurrentClip() const { return FindClip(Playing); }
  bool IsPlaying() const { return !Playing.empty(); }

  void WhenLoaded() override;
  void WhenEnabled() override;
  void EachFrame() override;

  std::vector<Clip> Clips;
  std::string DefaultClip;  // the first when empty
  bool PlayOnEnable = true;

 private:
  void Show(const Clip& clip);

  std::string Playing;
  float Time = 0;
  int Shown = -1;
};
