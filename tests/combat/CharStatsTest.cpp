/*
 * Pins down how a character's figures are put together from its row, weapon, equipment, fire type,
 * buffs and hand-set bonuses. Getters are called right after a bonus is assigned, with no step
 * between, so they have to work from current values. Expected numbers follow from the small tables
 * in Dummy.cpp, where the base damage is 10 + 40 and the base mobility 4 with 10% off for the gun.
 */
#include "Dummy.h"
#include "combat/body/CharPathfinder.h"
#include "data/items/ItemData.h"

using CharStats = DummyTest;

TEST_F(CharStats, EachFormulaAndItsCap) {
  using enum eOptionType;
  struct Case {
    const char* What;
    OrderedMap<eOptionType, float> Bonus;
    std::function<float(BaseChar&)> Get;
    float Expected;
  };
  const auto hp = [](BaseChar& c) { return static_cast<float>(c.GetHP()); };
  const auto damage = [](BaseChar& c) { return static_cast<float>(c.GetDamage()); };
  const auto magazine = [](BaseChar& c) { return static_cast<float>(c.GetMagazine()); };
  // Caps apply to the summed rate, not to single sources. Mobility sums to -0.1 + 1 and is cut to
  // 0.75, so 4 x 1.75 = 7. Reload speed stops at 0.6, so 2 x 0.4 = 0.8. Fire move speed is -0.25
  // plus the bonus and stops at 0.
  const Case cases[] = {
      {"a half rounds down to even", {{Health, 2.5f}}, hp, 102},
      {"a half rounds up to even", {{Health, 3.5f}}, hp, 104},
      {"a sum out of range counts as nothing", {{Health, 1e20f}}, hp, 100},
      {"own and weapon damage", {}, damage, 50},
      {"(10 + 40 + 5) x 1.25, floored", {{Damage, 5}, {DamageBonus, 0.25f}}, damage, 68},
      {"the weapon's weight", {}, &BaseChar::GetMobility, 3.6f},
      {"mobility is capped", {{Mobility, 1}}, &BaseChar::GetMobility, 7},
      {"firing never speeds up", {{FireMoveSpeed, 0.4f}}, &BaseChar::GetFireMoveSpeed, 0},
      {"firing slows", {{FireMoveSpeed, 0.05f}}, &BaseChar::GetFireMoveSpeed, -0.2f},
      {"fire rate shortens the interval", {{FireRate, 0.25f}}, &BaseChar::GetFireRate, 0.15f},
      {"by half at most", {{FireRate, 0.7f}}, &BaseChar::GetFireRate, 0.1f},
      {"reload speed is capped", {{ReloadSpeed, 0.8f}}, &BaseChar::GetReloadTime, 0.8f},
      {"range", {{Range, 50}}, &BaseChar::GetRange, 650},
      {"magazine", {{Magazine, 4}}, magazine, 34},
      {"None sums nothing", {{None, 9}}, [](BaseChar& c) { return c.GetValue<float>(None); }, 0},
  };
  const auto c = Spawn();
  c->Give("Gun");
  for (const Case& test : cases) {
    // Replaces the whole map, so no bonus carries over from the case before.
    c->Bonus = test.Bonus;
    EXPECT_NEAR(test.Get(*c), test.Expected, 1e-5) << test.What;
  }

  c->Bonus = {{Mobility, 1}};
  c->SlowRate = 0.5f;
  c->MobilityReverseValue = 0.5f;
  // 0.75 - 0.5 - 0.5 = -0.25; capping last would give 0.9 - 1 = -0.1.
  EXPECT_FLOAT_EQ(c->GetMobilityRate(), -0.25f) << "penalties come off after the cap";
}

TEST_F(CharStats, SourcesAddUpAndCanBeLeftOut) {
  const auto c = Spawn();
  c->FireType = "Burst";
  c->UpdateFireType();
  c->Give("Vest");
  c->AddBuff("Tough", "", 10, 0, 0.1f, 0.2f);

  using enum eIgnoreValue;
  // 0.05 from the fire type, 0.25 from the vest and 0.1 + 0.2 from the buff, two of whose options
  // are both defence. Leaving out the buff, or the other two sources, gives 0.3 either way.
  EXPECT_FLOAT_EQ(c->GetDefense(), 0.6f);
  EXPECT_FLOAT_EQ(c->OptionDataDic.Get(eOptionType::Defense), 0.6f);
  EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Defense, {Buff}), 0.3f);
  EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Defense, {FireType, Equiped}), 0.3f);
}

TEST_F(CharStats, EquipmentReachesTheMagazineThePathAndTheHP) {
  const auto c = Spawn();
  EXPECT_EQ(c->GetFireRate(), 1) << "unarmed";
  c->HP = 50;
  c->Give("Gun");
  c->Give("Drum");
  c->Give("Vest");
  // The drum's grade 2 selects the magazine figure of the T3 column, 39 instead of 30. The vest's
  // 20 health raises HP along with the maximum.
  EXPECT_EQ(c->MaxAmmo(), 39);
  EXPECT_FLOAT_EQ(c->Pathfinder->Speed, 3.6f);
  EXPECT_EQ(std::pair(c->HP, c->MaxHP), std::pair(70, 120));
}

TEST_F(CharStats, ABrokenWeaponDealsThreeTenths) {
  struct BrokenItem : ItemData {
    using ItemData::ItemData;
    bool IsBroken() const override { return true; }
  };
  const auto c = Spawn();
  c->EquipItem(MakeShared<BrokenItem>("Gun"), 0);
  c->Bonus = {{eOptionType::Damage, 5}};
  // The factor covers the whole sum, not just the weapon's part: (10 + 40 + 5) x 0.3 = 16.5,
  // floored.
  EXPECT_EQ(c->GetDamage(), 16);
}
