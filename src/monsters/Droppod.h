#pragma once

#include "combat/AnimObject.h"

class Shadow;

// The pod in which the night hunter lands near the leader: it falls, lands, opens and fades away.
class Droppod : public AnimObject {
 public:
  static void Describe(Schema<Droppod>& schema);

  // Loaded and unseen. Empty when the pool has none.
  static Ref<Droppod> Create(Vec3 pos);
  void LoadData();
  // Two seconds of the fall, its shadow growing.
  Routine _Drop();
  // Two seconds, and then it fades while the caller goes on.
  Routine _Open();
  void Fade(float from, float to, float duration, Callback<> callback);

  float Scale() const override { return 3.5f; }
  float ShadowScale() const override { return Scale() * 0.7f; }
  float Alpha() const override;
  void SetAlpha(float alpha) override;
  void Remove() override;

  KeyCurve ShadowDropCurve;
  Ref<SceneNode> Body;  // follows the bone of the stage, where the effects play
  Ref<Shadow> MyShadow;
};
