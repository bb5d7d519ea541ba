/*
 * Feeds small hand-written tables to the data classes and checks how their static lookups treat
 * levels, grades, missing rows and values left out. A test hands its rows to UseRows first and
 * then asks for rows or computed values, so the numbers it expects can be worked out from the text
 * just above them. The level caps and the comparison maxima are stored between calls, so there the
 * order of the calls matters.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/chars/CharLvInfo.h"
#include "data/items/ItemData.h"
#include "data/items/ItemInfo.h"
#include "data/looks/SkinInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/skills/AbilityInfo.h"
#include "data/skills/SkillInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "data/weapons/ShellInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "data/weapons/WeaponLvInfo.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

using testing::ElementsAre;
using testing::IsEmpty;

using CombatTables = EngineTest;

TEST_F(CombatTables, LevelCapsFollowTheTableOnlyOnceAskedAndOutliveAReload) {
  UseRows("{CharLvInfo: [{CharLv: 30, Exp: 90}, {CharLv: 1}], WeaponLvInfo: [{WeaponLv: 4}, {WeaponLv: 0}]}");
  EXPECT_FALSE(CHAR_LV_INFO::Get(45));
  // The need is the row's Exp less what has been earned, 90 - 100, and is not held at zero.
  EXPECT_EQ(CHAR_LV_INFO::GetNeedExp(30, 100), -10);
  // The caps still stand at 50 and 10, although the tables end at 30 and 4.
  EXPECT_EQ(CHAR_LV_INFO::MAX_LEVEL(), 50);
  EXPECT_EQ(WEAPON_LV_INFO::MAX_LEVEL(), 10);

  // With the flag, a level above the table gives its last row, and this is also what brings the
  // cap down to 4. Level 2 is a gap inside the table and gives nothing.
  EXPECT_EQ(WEAPON_LV_INFO::Get(7, true)->WeaponLv, 4);
  EXPECT_FALSE(WEAPON_LV_INFO::Get(2, true));
  DataManager::Inst()->Load();
  EXPECT_EQ(WEAPON_LV_INFO::MAX_LEVEL(), 4);
}

TEST_F(CombatTables, AFormationServesEachOptionToItsTarget) {
  UseRows(R"(FormationInfo: [{FormationID: f, Dron1Position: [5, 1, 9], SquadM1Position: [2, 1, 9],
      Option2Target: [Leader, Defense, 1], Option3Target: [Follower, Health, 2], Option5Target: [All, Defense, 4]}])");
  const auto row = FORMATION_INFO::Get("f");
  // The leader adds his own 1 to the 4 meant for everyone; without the flag the 4 is left.
  // GetOptions likewise leaves out the leader's share.
  EXPECT_EQ(FORMATION_INFO::GetValue(row, eOptionType::Defense, true), 5);
  EXPECT_EQ(FORMATION_INFO::GetValue(row, eOptionType::Defense), 4);
  EXPECT_EQ(FORMATION_INFO::GetValue(row, eOptionType::None), 0);
  EXPECT_THAT(FORMATION_INFO::GetOptions(row),
              ElementsAre(OptionData{eOptionType::Health, 2}, OptionData{eOptionType::Defense, 4}));
  // Slot 1 is the origin the others are placed around, and slot 5 takes the Dron1 position. The
  // third coordinate, 9, is dropped.
  EXPECT_EQ(FORMATION_INFO::GetPos(row, 1), Vec2(0, 0));
  EXPECT_EQ(FORMATION_INFO::GetPos(row, 2), Vec2(2, 1));
  EXPECT_EQ(FORMATION_INFO::GetPos(row, 5), Vec2(5, 1));
}

TEST_F(CombatTables, AWeaponSkillIsShownWithoutItsWeaponButDoesNotWork) {
  UseRows(
      "SkillInfo: [{SkillID: s, ActiveCondition: SMG, Option1Type: Health, Option1Value: [5, 10],"
      " Option3Type: Health, Option3Value: [1]}]");
  const auto row = SKILL_INFO::Get("s");
  const auto health = [&](int level, eActiveCondition held) {
    return SKILL_INFO::GetValue(row, eOptionType::Health, level, held);
  };
  // Levels count from 1, and both options add up: 5 + 1 at level 1. At level 2 the second option
  // has run out of values, which leaves 10, and level 3 is past both lists.
  EXPECT_THAT((std::vector{health(0, eActiveCondition::SMG), health(1, eActiveCondition::SMG),
                           health(2, eActiveCondition::SMG), health(3, eActiveCondition::SMG)}),
              ElementsAre(0, 6, 10, 0));
  EXPECT_EQ(health(1, eActiveCondition::None), 0);
  EXPECT_THAT(SKILL_INFO::GetOptions(row, 1, eActiveCondition::AR), IsEmpty());
  // The description takes no weapon and gives each option its own line instead of a sum.
  EXPECT_EQ(SKILL_INFO::GetDesc(row, 1), "Max HP +5\nMax HP +1");
}

TEST_F(CombatTables, EveryStatIsWordedWithItsSignAndUnit) {
  for (eOptionType stat : EnumValues<eOptionType>()) {
    EXPECT_EQ(ABILITY_INFO::Valid(stat), stat != eOptionType::None) << EnumName(stat);
  }
  EXPECT_EQ(ABILITY_INFO::ToString(eOptionType::Defense, 0.1f), "Defense +10%");
  EXPECT_EQ(ABILITY_INFO::ToString(eOptionType::Mobility, -0.025f, false), "-2.5%");
  EXPECT_EQ(ABILITY_INFO::ToString(eOptionType::None, 1), "");
}

TEST_F(CombatTables, AWeaponAnswersForItsParts) {
  UseRows(R"(
    WeaponInfo: [{WeaponID: w, WeaponType: HG, Magazine: [9, 10, 11, 12, 13, 14], TuningFlashHider: true,
                  StockTuning: [wood, steel], AimPenaltyMin: [1, 5, 20%]}, {WeaponID: g, WeaponType: Grenade}]
    ItemInfo: [{ItemID: s0, ItemSubType: Stock}, {ItemID: s2, like: s0, ItemGrade: 2}, {ItemID: s3, like: s0, ItemGrade: 3}])");
  const auto row = WEAPON_INFO::Get("w");
  // The first entry is for no grade and the next five for grades 0 to 4. A grade past the end
  // falls back to the first entry, 9.
  for (const auto& [grade, rounds] : {std::pair{-1, 9}, {0, 10}, {4, 14}, {5, 9}}) {
    EXPECT_EQ(WEAPON_INFO::GetMagazine(row, grade), rounds);
  }
  // The two names belong to grades 1 and 2, so a grade 2 stock gives "steel", while no grade or
  // grade 3 gives an empty name.
  for (const auto& [part, sprite] : {std::pair{"s0", ""}, {"s2", "steel"}, {"s3", ""}}) {
    EXPECT_EQ(WEAPON_INFO::GetTuningPart(row, ITEM_INFO::Get(part)), sprite);
  }
  // Being able to take a flash hider opens the muzzle slot, but a suppressor is still refused.
  EXPECT_TRUE(WEAPON_INFO::IsPossibleTuning(row, eTuningPartSlot::Muzzle));
  EXPECT_FALSE(WEAPON_INFO::IsPossibleTuning(row, eItemSubType::Suppressor));
  // The penalty climbs from 0 at 1 to 20% at 5, so 3, halfway between, gives 10%.
  EXPECT_FLOAT_EQ(WEAPON_INFO::GetDurationPenalty(row, 3), 0.1f);
  EXPECT_EQ(WEAPON_INFO::GetDurationPenalty(WEAPON_INFO::Get("g"), 3), 0);
  EXPECT_EQ(WEAPON_INFO::GetActiveCondition(row), eActiveCondition::HG);
  EXPECT_EQ(WEAPON_INFO::GetActiveCondition(WEAPON_INFO::Get("g")), eActiveCondition::None);
}

TEST_F(CombatTables, ComparisonBarsAreScaledByThePlayersWeaponsOnly) {
  UseRows(R"(WeaponInfo: [{WeaponID: a, MasteryID: AR, DamageQ2: 40, FireRate: 0.25, Range: 600},
      {WeaponID: b, MasteryID: SR, DamageQ2: 90, FireRate: 3}, {WeaponID: boss, DamageQ2: 999, Range: 999}])");
  // The maxima are gathered here, so Init has to follow the rows. The row without a MasteryID is
  // skipped, and the best fire rate is the smallest number.
  WEAPON_INFO::Init();
  EXPECT_EQ(WEAPON_INFO::HigherDamage(), 90);
  EXPECT_EQ(WEAPON_INFO::HigherFireRate(), 0.25f);
  EXPECT_EQ(WEAPON_INFO::HigherRange(), 600);
}

TEST_F(CombatTables, ControlNarrowsAShotAndFacingLeftMirrorsIt) {
  UseRows(
      "FireInfo: [{FireID: f, Angle: [10, 1], Location: [0.5, 0.25, 0.2]}, {FireID: g}, {FireID: f, Num: 2}, {Num: "
      "1}]");
  ASSERT_EQ(FIRE_INFO::Get("f").size(), 2u);
  EXPECT_THAT(FIRE_INFO::Get(""), IsEmpty());
  const auto row = FIRE_INFO::Get("f").front();
  // The angle is divided by 1 + control, and that divisor is held at 0.2 or more: 8 to 12 becomes
  // 4 to 6 at control 1, and 40 to 60 at -0.9.
  for (const auto [control, low, high] : {std::array{0.f, 8.f, 12.f}, {1, 4, 6}, {-0.9f, 40, 60}}) {
    std::set<float> angles;
    // The angle is random, so 300 draws are taken to bring the smallest and largest close to the
    // limits.
    for (int i = 0; i < 300; ++i) angles.insert(FIRE_INFO::GetAngle(row, control, 1));
    EXPECT_NEAR(*angles.begin(), low, low / 20);
    EXPECT_NEAR(*angles.rbegin(), high, low / 20);
  }
  EXPECT_LT(glm::distance(FIRE_INFO::GetLocation(row, {1, 0, 0}), Vec3(0.5f, 0.25f, 0.2f)), 1e-5f);
  // Facing left negates x and also brings the depth of 0.2 to 0.
  EXPECT_LT(glm::distance(FIRE_INFO::GetLocation(row, {-1, 0, 0}), Vec3(-0.5f, 0.25f, 0)), 1e-5f);
}

TEST_F(CombatTables, AnExplosionShakesLessWithDistance) {
  UseRows(
      "ProjectileInfo: [{ProjectileID: p, ExCamRangeMin: [100, 500, 0.2, 1, 0.3]},"
      " {ProjectileID: sharp, like: p, ExCamRangeMax: 100}, {ProjectileID: still, like: p, ExCamDuration: 0}]");
  // Ranges of 100 and 500 are 1 and 5 world units. Between them the power falls evenly from 1 to
  // 0.2, so it is 0.6 at 3, and past 5 it drops to 0.
  for (const auto& [distance, power] : {std::pair{0.5f, 1.f}, {3, 0.6f}, {5, 0.2f}, {5.5f, 0}}) {
    EXPECT_FLOAT_EQ(PROJECTILE_INFO::GetExCamPower(PROJECTILE_INFO::Get("p"), distance), power);
  }
  // Here both ends of the range are equal, and the result must be full power rather than a
  // division by zero.
  EXPECT_EQ(PROJECTILE_INFO::GetExCamPower(PROJECTILE_INFO::Get("sharp"), 1), 1);
  EXPECT_EQ(PROJECTILE_INFO::GetExCamPower(PROJECTILE_INFO::Get("still"), 0), 0);
}

TEST_F(CombatTables, AShellIsFoundByItsIdInCapitals) {
  UseRows("ShellInfo: [{ShellID: RIFLE}, {ShellID: pistol}]");
  EXPECT_TRUE(SHELL_INFO::Get("rifle"));
  // The id asked for is put in capitals but the table's is not, so a row written in small letters
  // cannot be found.
  EXPECT_FALSE(SHELL_INFO::Get("pistol"));
}

TEST_F(CombatTables, ASkinCanDecideOnNothing) {
  UseRows("SkinInfo: [{SkinResource: s, Head: face, Gloves: mitts}]");
  std::string value;
  EXPECT_TRUE(SKIN_INFO::TryGet("s", eItemType::Gloves, value) && value == "mitts");
  // The result says whether the skin decides on the slot, and an empty value is a decision too.
  // The string still held "mitts", so this also shows that it is overwritten.
  EXPECT_TRUE(SKIN_INFO::TryGet("s", eItemType::Head, value) && value.empty());
  EXPECT_FALSE(SKIN_INFO::TryGet("s", eItemType::Weapon, value));
  EXPECT_FALSE(SKIN_INFO::TryGet("", eItemType::Gloves, value));
}

TEST_F(CombatTables, AMonsterWearsAndDropsOnlyWhatExists) {
  UseRows(R"(
    ItemInfo: [{ItemID: cap, ItemType: Head}, {ItemID: hat, like: cap}, {ItemID: ore, ItemType: Material}]
    RandItemInfo: [{RandItemID: g, Probability: 50%, ItemID: cap, ItemCountMin: [1, 1]}]
    MonsterInfo: [{MonsterID: m, WeaponIDList: gone, HelmetIDList: "cap&hat", RandItem5ID: g, RandItemBonus: -1,
                   NightItemBonus: 1, Reward1ID: [gone, 1], Reward3ID: [ore, 2]}])");
  const auto row = MONSTER_INFO::Get("m");
  std::set<std::string> worn;
  // The helmet is picked at random, and forty draws make it next to certain that both turn up. The
  // unknown weapon adds no item, hence exactly one per draw.
  for (int i = 0; i < 40; ++i) {
    const auto items = MONSTER_INFO::GetRandEquipItems(row);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Key(), 0);
    worn.insert(items[0]->ID);
  }
  EXPECT_THAT(worn, ElementsAre("cap", "hat"));
  const auto item = [](const char* id) { return testing::Field(&RewardItemData::ID, id); };
  // The bonuses push the 50% chance down to none by day and up to certain at night, which makes
  // the random drop predictable. The unknown first reward is skipped without losing the third.
  EXPECT_THAT(MONSTER_INFO::GetDropItems(row, false), ElementsAre(item("ore")));
  EXPECT_THAT(MONSTER_INFO::GetDropItems(row, true), ElementsAre(item("ore"), item("cap")));
}
