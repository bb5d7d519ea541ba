#pragma once

#include "monsters/Monster_PC_Aircraft.h"

class Rope;

// The helicopter that carries the squad between heliports: it hovers, slides its door open and lets a rope down,
// and its door gunner fires at monsters below it while it is there.
class Monster_PC_UH60 : public Monster_PC_Aircraft {
 public:
  static void Describe(Schema<Monster_PC_UH60>& schema);

  // Empty when the squad has none to call.
  static Ref<Monster_PC_UH60> Create();

  // `immediately` skips the slide of the door, which otherwise takes a second.
  void PlayOpen(bool open, bool immediately);
  // Down, or with `reverse` up, in half a second. The rope stays until the zone is cleared.
  void PlayRope(bool reverse);
  // One hanging at full length, for the caller to remove. Empty when the pool has none.
  Ref<Rope> MakeRope();

  float MixDuration() const override { return 0.5f; }
  using Monster_PC_Aircraft::SetByData;
  void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) override;
  void SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo) override;
  void LoadAimAxis(float height) override;
  void LoadShadow() override;
  using Monster_PC_Aircraft::UpdateBattle;
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;
  void UpdateTargetInfo() override;
  void UpdateAim() override;
  static bool ContainsAngle(Vec3 targetDir, Vec3 axis, float angleMin, float angleMax);

  KeyCurve DoorCurve;
  Ref<SceneNode> Door;  // follows the door's bone, and is moved by the code
  float DoorOpenX = 0.55f;
  float DoorCloseX = -0.1f;

 private:
  Ref<Rope> SpawnRope();
};
