// Pins the file order of the widest tables, apart from their own column statements. Wherever its type allows, a cell
// holds its own column number.

#include <gmock/gmock.h>

#include "data/maps/DoorInfo.h"
#include "data/missions/GoalInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/story/DialogueInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "data/weapons/WeaponInfo.h"

using testing::ElementsAre;

namespace {

// Also makes sure that the line's last cell is needed.
template <class Table>
typename Table::Row Read(std::string_view line) {
  // The same line is loaded whole and without its last cell. The cut one must give no row and a
  // warning, so a column dropped from the table's statement fails here even if the fields checked
  // by the caller still agree. The row returned is shared and outlives both tables.
  Table whole, cut;
  whole.LoadText(line);
  cut.LoadText(line.substr(0, line.rfind('|')));
  EXPECT_EQ(cut.Total(), 0);
  EXPECT_THAT(Log::TakeWarnings(), testing::Contains(testing::HasSubstr("too few cells")));
  return whole.DataList().at(0);
}

// Turns fields into one line of text, so that a whole group is compared at once. A field read from
// the wrong column then shows that column's number in the failure. Enums appear by name and flags
// as True or False.
template <class... Fields>
std::string Cells(const Fields&... fields) {
  return Strings::Join({FormatValue(fields)...}, " ");
}

}  // namespace

TEST(WideRows, Weapon) {
  // The row is copied, because the pointer returned by Read is gone at the end of this statement
  // and a reference would dangle.
  const WeaponInfo w = *Read<WeaponInfoTable>(
      "1|SG|Gun_UH|4|5|6|Reload_03|Reload_04|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|True|25|26|27|28|False|30|"
      "31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49|50|51|52|53|54|55|56|57|58|59|60|61|62|63|64|65|66|"
      "67|68|69|True|False|False|True|True|False|True|False|True|79&x|80|81|82|83|84|85|86|(87, 0)|(88, 0)|(89, 0)|"
      "(90, 0)|(91, 0)|(92, 0)|(93, 0)|(94, 0)|(95, 0)|(96, 0)");
  // Cells 6, 8 and 10 are not compared, but must be there to keep the later ones in place.
  EXPECT_EQ(Cells(w.WeaponType, w.WeaponHandType, w.MasteryID, w.ShellID, w.ReloadAni, w.ReloadSound, w.AttackFX,
                  w.AttackSound, w.AttackFX2, w.AttackFX2Timing, w.AttackSound2, w.AttackSound2Timing),
            "SG Gun_UH 4 5 Reload_03 9 11 12 13 14 15 16");
  EXPECT_EQ(Cells(w.MuzzleFX, w.MuzzleLowFX, w.SuppressorFX, w.FireSound, w.SuppressorSound, w.CamShakePower,
                  w.CamShakeDuration, w.IsChamber, w.TargetingRange, w.FireFailRate, w.ReloadFailRate),
            "17 18 19 20 21 22 23 True 26 27 28");
  // Of a run of like columns only some are compared: DamageQ0 at 31 and DamageQ2 at 33 leave
  // exactly one cell between them.
  EXPECT_EQ(Cells(w.DamageQ0, w.DamageQ2, w.ShieldDmgRate, w.VehicleDmgRate, w.FurryDmgRate, w.HumanDmgRate,
                  w.WilderDmgRate, w.TitanDmgRate, w.FireCount, w.FireRate, w.ReloadTime, w.Control, w.Range),
            "31 33 35 36 37 38 39 40 41 42 43 44 45");
  EXPECT_EQ(
      Cells(w.HeadDmgRate, w.UpperBodyDmgRate, w.LowerBodyDmgRate, w.Mobility, w.FireID, w.FireMoveSpeed, w.Magazine,
            w.MagazineT1, w.MagazineT5, w.AimPenaltyFire, w.AimPenaltyMove, w.AimPenaltyMin, w.AimPenaltyMax,
            w.DurationPenaltyMax, w.AimPenaltyDecrease, w.BaseMag, w.BaseStock, w.BaseFlashHider),
      "46 47 48 49 50 53 55 56 60 61 62 63 64 65 66 67 68 69");
  // These are columns 70 to 78. Their pattern is uneven, so reading the run from one column
  // further on would change it.
  EXPECT_EQ(Cells(w.TuningMag, w.TuningGrip, w.TuningStock, w.TuningLaser, w.TuningLight, w.TuningSight,
                  w.TuningSuppressor, w.TuningFlashHider, w.TuningBullet),
            "True False False True True False True False True");
  // An ampersand splits one cell into a list, so 79&x is a single column with two entries.
  EXPECT_THAT(w.MagTuning, ElementsAre("79", "x"));
  EXPECT_EQ(Cells(w.GripTuning[0], w.LaserTuning[0], w.LightTuning[0], w.SightTuning[0], w.StockTuning[0],
                  w.SuppressorTuning[0], w.FlashHiderTuning[0]),
            "80 81 82 83 84 85 86");
  // A position is one cell in brackets, commas included. Its x holds the number of the column.
  EXPECT_EQ(Cells(w.UIPos.x, w.ShootPos.x, w.ShellPos.x, w.TuningMagPos.x, w.TuningGripPos.x, w.TuningStockPos.x,
                  w.TuningLaserPos.x, w.TuningLightPos.x, w.TuningSightPos.x, w.TuningMuzzlePos.x),
            "87 88 89 90 91 92 93 94 95 96");
}

TEST(WideRows, Monster) {
  const MonsterInfo m = *Read<MonsterInfoTable>(
      "1|2|Boss|Titan|APEX|6|7|8|9|Mob&Mob_Gun|11|12|True|False|15|False|True|18|19|20|21|22|23|24|25|26|27|28|29|30|"
      "31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49|50|51|52|53|True|55|56|57|58|59|60|61|62|63|64|65|66|"
      "67|68|69|70|71");
  EXPECT_EQ(
      Cells(m.Lv, m.MonsterType, m.MonsterSubType, m.MonsterCamp, m.MissionCheckID, m.Name, m.SkeletonID, m.Skin,
            m.MonterAI, m.FireTypeID, m.UseIdleMove, m.UseHelpCall, m.HelpCallRange, m.UseAttackStart, m.IsReverse),
      "2 Boss Titan APEX 6 7 8 9 11 12 True False 15 False True");
  // Column 10, which the group above passes over, is a list of enum names joined by an ampersand.
  EXPECT_THAT(m.AnimCategories, ElementsAre(eAnimCategory::Mob, eAnimCategory::Mob_Gun));
  EXPECT_EQ(
      Cells(m.WeaponIDList, m.HelmetIDList, m.GearIDList, m.VestIDList, m.GlovesIDList, m.ShoesIDList, m.BackpackIDList,
            m.ShieldIDList, m.SkinIDList, m.MonsterScale, m.MoveAniSpeed, m.MoveSound, m.DieSound, m.DieEffect),
      "18 19 20 21 22 23 24 25 26 27 30 32 34 35");
  EXPECT_EQ(Cells(m.CombatPoint, m.Exp, m.MasteryExp, m.Damage, m.Defense, m.DamageReduction, m.ShieldBlockRate,
                  m.BlockPointMax, m.BlockPointDP, m.BlockPointRecovery, m.Health, m.Control, m.HeadShotDamage,
                  m.FireRate, m.ReloadSpeed, m.Mobility, m.IsFixedFrame, m.ResistKnockBack, m.ResistStrongHit),
            "36 37 38 39 40 41 42 43 44 45 46 47 48 50 51 52 True 55 56");
  // The random items stand side by side, 57 to 61, while each reward's id is followed by its
  // count: 64 and 65 for the first, 68 and 69 for the third.
  EXPECT_EQ(Cells(m.RandItem1ID, m.RandItem5ID, m.RandItemBonus, m.NightItemBonus, m.Reward1ID, m.Reward1Count,
                  m.Reward3ID, m.Reward3Count, m.MapIconPrecondition, m.MapIcon),
            "57 61 62 63 64 65 68 69 70 71");
}

TEST(WideRows, Projectile) {
  const ProjectileInfo p = *Read<ProjectileInfoTable>(
      "1|Sky|3|4|5|6|7|TracerRed|True|False|11|True|13|Drop|15|16|17|18|19|20|True|22|23|24|25|26|27|28|29|30|31|32|"
      "33|34|False|36|37|38|39|40|True|42|43|44|45|46|47|48|49|50|51|52|53|False|55|True|57|False|59|True|61|False|63|"
      "64|65|66|67|68");
  EXPECT_EQ(Cells(p.ProjectileType, p.ProjectileDmgRate, p.KnockBack_Power, p.KnockBack_Time, p.Resource, p.Scale,
                  p.TracerType, p.IsCollision, p.IsFireFixRotate, p.Rotate, p.IsShadow, p.ShadowScale),
            "Sky 3 4 5 6 7 TracerRed True False 11 True 13");
  EXPECT_EQ(Cells(p.MoveType, p.ThrowHeight, p.Speed, p.Accel, p.AccelStartTime, p.AccelEndTime, p.Piercing,
                  p.IsDistanceType, p.Distance, p.Duration, p.GuidedStartTime, p.GuidedEndTime, p.GuidedAngle),
            "Drop 15 16 17 18 19 20 True 22 23 24 25 26");
  EXPECT_EQ(
      Cells(p.HitFX, p.HitFXScale, p.HitSound, p.BloodHitFx, p.BloodHitFxScale, p.EndFX, p.EndFXScale, p.EndSound),
      "27 28 29 30 31 32 33 34");
  // IsExplosion is column 41. Cells 35 to 40 are not compared and only hold their places.
  EXPECT_EQ(Cells(p.IsExplosion, p.ExplosionFX, p.ExplosionSound, p.ExplosionFXScale, p.ExploRangeMin, p.ExploRangeMax,
                  p.ExploDmgMin, p.ExploDmgMax, p.ExCamRangeMin, p.ExCamRangeMax, p.ExCamPowerMin, p.ExCamPowerMax,
                  p.ExCamDuration),
            "True 42 43 44 45 46 47 48 49 50 51 52 53");
  // From column 54 to 62 flags and numbers take turns, so a shift by one would put a number where
  // a flag is expected.
  EXPECT_EQ(Cells(p.IsFireProjectile, p.FireTime, p.IsLoopFIre, p.AddFireID, p.IsExFireProjectile, p.ExAddFireID,
                  p.IsEndFireProjectile, p.EndAddFireID, p.IsDeBuff, p.BuffID, p.DeBuff1Value, p.DeBuff3Value, p.DotDmg,
                  p.DeBuffDuration),
            "False 55 True 57 False 59 True 61 False 63 64 66 67 68");
}

TEST(WideRows, DialogueWithGapsInItsMenu) {
  // From column 13 on the menu has twelve slots of four cells: type, title, function and next
  // dialogue. The first three and the last, columns 57 to 60, hold something; the eight between
  // are blank.
  const auto d = Read<DialogueInfoTable>(
      "1|2|3|4|Check|6|True|8|False|10|True|Talking|Function|14|BC_Shop|16|None|18||20|Dialogue|22||24|"
      "||||"
      "||||"
      "||||"
      "||||"
      "||||"
      "||||"
      "||||"
      "||||"
      "Exit|58|Fail|60|True|62|63|64|65");
  EXPECT_EQ(Cells(d->CharName, d->CharID, d->Radio, d->Lines, d->IsAuto, d->NextDialogueID, d->IsAddMission,
                  d->MissionID, d->IsMissionUpdate, d->MissionType, d->IsRescue, d->RewardExp, d->RewardItem1ID,
                  d->RewardItem1Count, d->RewardRItem1ID),
            "2 4 Check 6 True 8 False 10 True Talking True 62 63 64 65");
  std::vector<std::string> menu;
  for (const auto& c : DIALOGUE_INFO::GetSelectDatas(d))
    menu.push_back(Cells(c.Type, c.Title, c.Function, c.DialogueID));
  // The second slot has a title but the type None, so it is skipped, as are the blank ones. A gap
  // does not end the menu: the twelfth slot still comes, in its order. A blank function reads as
  // None.
  EXPECT_THAT(menu, ElementsAre("Function 14 BC_Shop 16", "Dialogue 22 None 24", "Exit 58 Fail 60"));
}

TEST(WideRows, GoalAndItsLevels) {
  const auto goal = Read<GoalInfoTable>(
      "1|2|KIll_APEX|4|5|6|7|8|9|Health|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|"
      "36|37|38|39|40|41|42|43|44|45|46|47|48|49|50");
  EXPECT_EQ(Cells(goal->GoalType, goal->LinkRankID, goal->LinkLv, goal->LinkID, goal->LinkLv2, goal->LinkID2),
            "KIll_APEX 5 6 7 8 9");
  // Levels 1 to 20 have a pair of columns each, the count and then the reward: level 1 is 11 and
  // 12, level 20 is 49 and 50. Levels 0 and 21 lie just outside and give 0.
  for (int level = 0; level <= 21; ++level) {
    const bool exists = level >= 1 && level <= 20;
    EXPECT_EQ(GOAL_INFO::GetGoalCount(goal, level), exists ? 9 + 2 * level : 0);
    EXPECT_EQ(GOAL_INFO::GetRewardValue(goal, level), exists ? 10 + 2 * level : 0);
  }
  // The total adds the rewards of all levels up to the one asked for. The highest level of this
  // goal is 4, from the fourth cell; past it the total is 0, although the single levels above can
  // still be read.
  EXPECT_EQ(GOAL_INFO::GetTotalRewardValue(goal, 4), 12 + 14 + 16 + 18);
  EXPECT_EQ(GOAL_INFO::GetTotalRewardValue(goal, 5), 0) << "above GoalMaxLv";
  // 49 is the count of level 20, while 12 is a reward and not a count. Counts are odd here and
  // rewards even, so the two cannot be confused.
  EXPECT_TRUE(GOAL_INFO::IsRewardCount(goal, 49));
  EXPECT_FALSE(GOAL_INFO::IsRewardCount(goal, 12));
}

TEST(WideRows, DoorAndItsOutcomes) {
  // Columns 2 to 10 are the rates of the outcomes; some are 0 and one is negative. Column 24, the
  // id of a monster whose count is 25, is blank.
  const auto door = Read<DoorInfoTable>(
      "1|0|3|0|0|6|0|-8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23||25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|"
      "41|42|43|44|45");
  std::vector<std::string> outcomes;
  for (const auto& o : DOOR_INFO::MakeData(door)) outcomes.push_back(Cells(static_cast<int>(o.Type), o.Index, o.Rate));
  // An outcome reads as type, index and rate. Rates of 0 and the -8 are left out, but the others
  // keep the index of their column: 6 is the fifth survivor column and so has index 4.
  EXPECT_THAT(outcomes, ElementsAre("1 1 3", "1 4 6", "2 2 9", "3 0 10"));
  // Survivor ids fill columns 11 to 15, so index 4 is the last and 5 gives an empty id.
  EXPECT_EQ(DOOR_INFO::GetSurvivor(door, 4), "15");
  EXPECT_EQ(DOOR_INFO::GetSurvivor(door, 5), "");
  using Group = OrderedMap<std::string, int>;
  // A group has three pairs of id and count. Group 0 takes columns 16 to 21, group 1 takes 22 to
  // 27 without the pair whose id is blank, and group 2 takes 28 to 33. There is no group 3.
  EXPECT_EQ(DOOR_INFO::GetMonsterGroup(door, 0), (Group{{"16", 17}, {"18", 19}, {"20", 21}}));
  EXPECT_EQ(DOOR_INFO::GetMonsterGroup(door, 1), (Group{{"22", 23}, {"26", 27}}));
  EXPECT_EQ(DOOR_INFO::GetMonsterGroup(door, 2), (Group{{"28", 29}, {"30", 31}, {"32", 33}}));
  EXPECT_TRUE(DOOR_INFO::GetMonsterGroup(door, 3).empty());
  EXPECT_EQ(Cells(door->RandItem1ID, door->RandItem5ID, door->RandItemBonus, door->Reward1ID, door->Reward3Count),
            "34 38 39 40 45");
}
