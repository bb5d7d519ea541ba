#pragma once

#include "data/TableAccessor.h"

// Anything that leaves a weapon: a bullet, a grenade, a rocket, a melee strike or a patch on the ground. Times are
// seconds; "hundredths" are of a world unit.
struct ProjectileInfo {
  std::string ProjectileID;
  eProjectileType ProjectileType{};  // Melee and Ground stay in place; Melee and Sky pass through map objects
  float ProjectileDmgRate = 0;       // times the damage of the shot
  float KnockBack_Power = 0, KnockBack_Time = 0;

  std::string Resource;  // the pooled template of its look and its collider
  float Scale = 0;
  eTracerType TracerType{};  // unless the shot sets one
  bool IsCollision = false;
  bool IsFireFixRotate = false;  // does not face where it flies
  float Rotate = 0;              // spin, in 50 degrees a second
  bool IsShadow = false;
  float ShadowScale = 0;

  eProjectileMoveType MoveType{};
  float ThrowHeight = 0;
  float Speed = 0;  // units a second
  float Accel = 0, AccelStartTime = 0, AccelEndTime = 0;
  int Piercing = 0;             // targets that it passes through
  bool IsDistanceType = false;  // flies for Distance rather than for Duration
  int Distance = 0;             // hundredths
  float Duration = 0;
  float GuidedStartTime = 0, GuidedEndTime = 0;
  float GuidedAngle = 0;  // degrees a physics step

  std::string HitFX;
  float HitFXScale = 0;
  std::string HitSound;  // one of its numbered variants is played
  std::string BloodHitFx, EndFX;
  float BloodHitFxScale = 0, EndFXScale = 0;
  std::string EndSound;  // likewise
  bool IsFireCam = false;
  float FireCamRangeMin = 0, ExploCamRangeMax = 0, ExploCamPowerMin = 0, ExploCamPowerMax = 0, ExploCamDuration = 0;

  bool IsExplosion = false;  // on touching an enemy, and at the end of its flight
  std::string ExplosionFX;
  std::string ExplosionSound;
  float ExplosionFXScale = 0;
  int ExploRangeMin = 0, ExploRangeMax = 0;  // inner and outer radius, in hundredths
  float ExploDmgMin = 0, ExploDmgMax = 0;    // damage factors of the outer ring and the inner circle
  // The camera shake; see GetExCamPower.
  float ExCamRangeMin = 0, ExCamRangeMax = 0, ExCamPowerMin = 0, ExCamPowerMax = 0, ExCamDuration = 0;

  // Fire groups that it starts: in flight after FireTime, when its explosion hits, and at its end.
  bool IsFireProjectile = false, IsLoopFIre = false, IsExFireProjectile = false, IsEndFireProjectile = false;
  float FireTime = 0;
  std::string AddFireID, ExAddFireID, EndAddFireID;

  bool IsDeBuff = false;
  std::string BuffID;
  float DeBuff1Value = 0, DeBuff2Value = 0, DeBuff3Value = 0;
  float DotDmg = 0;  // a tick of the buff, times the damage of the shot
  float DeBuffDuration = 0;
};

using ProjectileInfoTable = DataParser<std::string, ProjectileInfo>;

struct PROJECTILE_INFO : TableAccessor<ProjectileInfoTable> {
  static bool UseExplosionFX(const Row& row) { return !row->ExplosionFX.empty(); }
  static bool UseExplosionSound(const Row& row) { return !row->ExplosionSound.empty(); }
  static bool UseHitFX(const Row& row) { return !row->HitFX.empty(); }
  static bool UseHitSound(const Row& row) { return !row->HitSound.empty(); }
  static bool UseBloodHitFX(const Row& row) { return !row->BloodHitFx.empty(); }
  static bool UseEndFX(const Row& row) { return !row->EndFX.empty(); }
  static bool UseEndSound(const Row& row) { return !row->EndSound.empty(); }

  // The shake felt `distance` units from the explosion: ExCamPowerMax up to ExCamRangeMin (hundredths), falling to
  // ExCamPowerMin at ExCamRangeMax, and none beyond.
  static float GetExCamPower(const Row& row, float distance);
};
