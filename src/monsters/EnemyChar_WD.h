#pragma once

#include "monsters/EnemyChar.h"

// A Wilder creature, which changes its looks and grows stronger by night. Night is asked of the clock at each use,
// so the damage and speed bonuses end with the dawn, while the raised maximum HP stays until the stats are next
// applied.
class EnemyChar_WD : public EnemyChar {
 public:
  static constexpr const char* NIGHT_HP = "WilderNightHP";
  static constexpr const char* NIGHT_DMG = "WilderNightDmg";
  static constexpr const char* NIGHT_SPEED = "WilderNightSpeed";

  // Whether it shows the night head and clips; the night stats come either way.
  virtual bool UseNightAnim() const { return true; }

  using EnemyChar::SetByData;
  void SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) override;
  // At set-up and whenever day turns to night or back.
  void UpdateDayNight();
  // Roars at nightfall, and thinks again only when the roar is over.
  void PlayDayNight();

  eAnimClipType GetClip_Idle() const override;
  eAnimClipType GetClip_Run() const override;
  float GetHPRatio() const override;
  float GetDamageBonus() const override;
  float GetMobilityRate() const override;

 protected:
  // Walks towards a point near the target: `angle` degrees to either side of it, `offset` units off its distance.
  void Approach(float targetLen, Vec3 targetDir, float angle, float offset);
  // A taunt that does no harm: Provoke_02 on a 60 % roll, else Provoke_01.
  void Taunt();
  // The step at the end of which it blows itself up. It cannot go off twice, even when shot dead on its way.
  void Detonate(const KeyCurve& curve, Vec3 dir, Shared<FireData> weapon, float eventTime);
};

// Also the one-shot spawns and the pod charger, which have no night form: the rush, and its end.
namespace WilderRush {

// Queues a plain play of `Shoot` that carries `self` along the curve; when the move ends it dies without a death
// clip, unless it has died already.
void Launch(EnemyChar& self, const KeyCurve& curve, Vec3 dir, Shared<FireData> weapon, float eventTime);

}  // namespace WilderRush
