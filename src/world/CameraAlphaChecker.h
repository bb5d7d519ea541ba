#pragma once

#include "foundation/Singleton.h"

class CameraAlphaObj;

// Keeps the leader in sight: every tenth frame whatever see-through stands between camera and leader fades.
class CameraAlphaChecker : public Singleton<CameraAlphaChecker> {
 public:
  static constexpr int MaxHits = 32;

  static void Describe(Schema<CameraAlphaChecker>& schema);

  void SetPlayer(Ref<SceneNode> player) { Player = player; }
  bool Contains(Ref<CameraAlphaObj> obj) const;
  void Check();

  void EachFrame() override;

  Ref<SceneNode> Player;
  std::vector<Ref<CameraAlphaObj>> Ojbs;  // on the last ray
};
