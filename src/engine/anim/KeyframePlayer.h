#pragma once

#include "engine/anim/NodeProperty.h"

// Plays named clips of curves on the nodes of a template:
//
//   KeyframePlayer:
//     Clips:
//       - Name: cut
//         Curves: [{Node: Banner, Property: X, Keys: [[0, -900], [0.2, 0]]}]
class KeyframePlayer : public Component {
 public:
  struct Curve {
    static void Describe(Schema<Curve>& schema) { FIELDS(Node, Property, Keys); }

    Ref<SceneNode> Node;  // the player's own when left out
    NodeProperty Property = NodeProperty::Alpha;
    KeyCurve Keys;
  };

  struct Clip {
    static void Describe(Schema<Clip>& schema) { FIELDS(Name, Loop, Curves); }
    float Length() const;

    std::string Name;
    bool Loop = false;
    std::vector<Curve> Curves;

    // Its state of play.
    bool IsPlaying = false;
    float Time = 0;
    float Weight = 0;
  };

  static void Describe(Schema<KeyframePlayer>& schema);

  // Null when there is none.
  Clip* FindClip(std::string_view name);
  // From its start, in place of the others, and shown at once. False for an unknown clip.
  bool Play(const std::string& name) { return CrossFade(name, 0); }
  bool CrossFade(const std::string& name, float seconds);
  void Stop();
  bool IsPlaying(std::string_view name);
  // Puts the playing clips, at their times and weights, on the nodes.
  void Sample();

  void WhenEnabled() override;
  void EachFrame() override;

  std::vector<Clip> Clips;
  std::string PlayOnEnable;  // a clip's name
  bool Unscaled = false;

 private:
  void Show(const Clip& clip, float weight);

  std::string Leading;
  float FadeSeconds = 0;
};
