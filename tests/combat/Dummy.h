#pragma once

#include "combat/BaseChar.h"
#include "support/EngineTest.h"

// The bare character core with the least that a subclass adds: a camp, block points and a think step. Its bonuses are
// set by hand.
class Dummy : public BaseChar {
 public:
  eMonsterCamp Camp() const override { return Side; }
  std::string FireTypeID() const override { return FireType; }
  float GetBlockPoint() const override { return BlockPoint; }
  void SetBlockPoint(float point) override { BlockPoint = point; }
  float GetEtcValue(eOptionType type, IgnoreValues) const override { return Bonus.Get(type); }
  void UpdateBattle(float, Vec3, Vec3) override { ++Thoughts; }
  void OnKilled(Ref<BaseObject>) override { ++Kills; }
  void OnUpdate() override;

  // Takes the item in hand, or puts it on.
  Shared<ItemData> Give(const std::string& itemID);

  eMonsterCamp Side = eMonsterCamp::Scavenger;
  std::string FireType;
  float BlockPoint = 0;
  OrderedMap<eOptionType, float> Bonus;
  int Thoughts = 0;
  int Kills = 0;

 private:
  int64_t NextKey = 0;
};

// Dummies from the world's pool, with round-numbered rows that do not follow the game's balance.
class DummyTest : public EngineTest {
 protected:
  void SetUp() override;

  // An unarmed human with 100 HP and 10 damage, facing right.
  Ref<Dummy> Spawn(Vec2 pos = {}, eMonsterCamp side = eMonsterCamp::Scavenger);
  // Steps the game and the world's clock together.
  void Pass(double seconds);
  // One shot, and the time for it to land.
  void Shoot(Ref<Dummy> shooter, Ref<Dummy> target);
};
