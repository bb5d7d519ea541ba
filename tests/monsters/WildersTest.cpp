#include "combat/CharManager.h"
#include "data/common/CommonInfo.h"
#include "engine/render/Camera.h"
#include "monsters/EnemyChar_WD.h"
#include "monsters/wilders/WilderPit.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "player/story/UserEvent.h"
#include "support/Arena.h"
#include "world/BgManager.h"
#include "world/MapData.h"

namespace {

class Wilders : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }

  static int Enemies() {
    int count = 0;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) count += c && c->IsLive() && c->IsEnemy();
    return count;
  }
  static int SquadExp() { return USER::Data()->CharList.at(0)->Exp; }
};

// What a behaviour is for, as the squad sees it.
enum class Job { Hurts, Summons, Inert };

struct Case {
  const char* MonsterID;
  Job Does;
  double Within;    // seconds
  float Apart = 4;  // from the squad
};

TEST_F(Wilders, EachDoesItsJobDiesOnceAndDoesTheSameInItsNextLife) {
  const Case cases[] = {
      {"Brood1", Job::Hurts, 25},   {"Brood2", Job::Hurts, 25},    {"PodCharger", Job::Hurts, 10, 1},
      {"Shambler", Job::Hurts, 20}, {"Clawer", Job::Hurts, 20},    {"Runner", Job::Hurts, 20},
      {"Stalker", Job::Hurts, 20},  {"Spitter", Job::Hurts, 25},   {"Skulker", Job::Hurts, 25},
      {"Brute", Job::Hurts, 25},    {"Bloater", Job::Hurts, 20},   {"Destroyer", Job::Hurts, 25},
      {"WDKing", Job::Hurts, 25},   {"WDQueen", Job::Summons, 20}, {"Pit2", Job::Summons, 20},
      {"Hunter", Job::Hurts, 25},
  };
  // Their deaths' scenes would stop the fight; they have been seen.
  USER::Event()->Check(eEventType::Kill_WD_King, "SP1008-01");
  USER::Event()->Check(eEventType::Kill_WD_Queen, "SP1007-01");
  // Nothing fights the squad from out of view, and a strafing Spitter goes wide: the whole ground is in view.
  View->OrthographicSize = 12;
  for (const Case& c : cases) {
    for (int life = 0; life < 2; ++life) {
      if (!Leader()->IsLive()) Leader()->OnRevive(1, 0, 0);
      Leader()->RecoveryHP(1);
      const int hp = Leader()->HP;
      const auto monster = Spawn(c.MonsterID, {c.Apart, 0});
      const int enemies = Enemies();
      ASSERT_TRUE(monster) << c.MonsterID;
      monster->SetUserData(MakeShared<UserSpawnMob>());
      monster->SetMobReward(true);
      monster->StartBattle(Leader());
      const auto done = [&] { return c.Does == Job::Hurts ? Leader()->HP < hp : Enemies() > enemies; };
      EXPECT_TRUE(StepUntil(done, c.Within)) << c.MonsterID << " in life " << life;

      // A one-shot may already be spent; otherwise it falls to the squad, and that is counted once.
      if (monster->IsLive()) monster->OnDamage(Leader(), nullptr, monster->HP, eHitType::BodyT);
      EXPECT_FALSE(monster->IsLive()) << c.MonsterID;
      const int afterDeath = SquadExp();
      Wait(4);
      EXPECT_EQ(SquadExp(), afterDeath) << c.MonsterID;
      for (const Ref<BaseChar>& other : CharManager::Chars(CharManager::Inst()->CharList)) {
        if (other && other->IsEnemy()) CharManager::DeleteChar(other);
      }
      Wait(1);
    }
  }
}

// Each of the Destroyer's stage calls brings its own kind of creature, so the order of their arrival is the order of
// the stages.
TEST_F(Wilders, ABossBadlyHurtAtOnceRunsEveryStageInOrder) {
  Leader()->SetInvincible(1000);
  const auto boss = Spawn("Destroyer", {8, 0});
  boss->StartBattle(Leader());
  ASSERT_TRUE(StepUntil([&] { return boss->PlayFireDatas.empty() && boss->MoveAble(); }, 5));
  Hurt(boss, boss->MaxHP * 9 / 10);
  std::vector<std::string> arrivals;
  EXPECT_TRUE(StepUntil(
      [&] {
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
          if (c && c != boss && c->IsEnemy() && std::ranges::find(arrivals, c->CharID()) == arrivals.end())
            arrivals.push_back(c->CharID());
        }
        return arrivals.size() == 4;
      },
      40));
  EXPECT_EQ(arrivals, (std::vector<std::string>{"Runner", "Clawer", "Brute", "Skulker"}));
}

// By night a creature shows its night head and clips, and is tougher, harder-hitting and faster; the dawn takes the
// damage and speed at once, but leaves the HP.
TEST_F(Wilders, NightMakesCreaturesStrongerAndTheDawnLeavesTheirHP) {
  const auto day = Spawn("Shambler", {8, 0});
  const int dayHP = day->MaxHP;
  const float dayDamage = day->GetDamageBonus(), daySpeed = day->GetMobility();
  CharManager::DeleteChar(day);
  Step();

  BgManager::Inst()->CurMapData = MakeShared<MapData>();
  USER::Data()->GameTime->Type = eDayType::Night;
  // The night's share of health on top, as the balance table sets it.
  const float nightHP = 1 + COMMON_INFO::GetValue<float>(EnemyChar_WD::NIGHT_HP);
  ASSERT_GT(nightHP, 1);
  const auto walker = Spawn("Shambler", {8, 0}).As<EnemyChar_WD>();
  const auto stalker = Spawn("Stalker", {-8, 0}).As<EnemyChar_WD>();
  ASSERT_TRUE(walker && stalker);
  EXPECT_EQ(walker->MaxHP, Math::RoundToInt(nightHP * float(dayHP)));
  EXPECT_GT(walker->GetDamageBonus(), dayDamage);
  EXPECT_GT(walker->GetMobility(), daySpeed);
  EXPECT_EQ(walker->GetClip_Idle(), eAnimClipType::Idle_Night);
  EXPECT_EQ(stalker->GetClip_Idle(), eAnimClipType::Idle) << "the stalker keeps its day look";
  EXPECT_GT(stalker->GetMobility(), 0);
  EXPECT_EQ(walker->BaseColor, Rgba::Black) << "beyond the squad's reach it is a dark shape";

  // The roar holds it for the length of its clip.
  walker->PlayDayNight();
  ASSERT_EQ(walker->PlayFireDatas.size(), 1u);

  USER::Data()->GameTime->Type = eDayType::Day;
  CharManager::Inst()->UpdateDayNight_WD(false);
  EXPECT_EQ(walker->MaxHP, Math::RoundToInt(nightHP * float(dayHP)));
  EXPECT_FLOAT_EQ(walker->GetDamageBonus(), dayDamage);
  EXPECT_EQ(walker->GetClip_Idle(), eAnimClipType::Idle);
}

TEST_F(Wilders, TheKingAndTheQueenEachEndInTheirScene) {
  for (const auto& [monsterID, event] :
       {std::pair{"WDKing", eEventType::Kill_WD_King}, {"WDQueen", eEventType::Kill_WD_Queen}}) {
    const auto boss = Spawn(monsterID, {6, 0});
    EXPECT_FALSE(USER::Event()->IsDone(event));
    boss->OnDamage(Leader(), nullptr, boss->HP, eHitType::BodyT);
    EXPECT_TRUE(USER::Event()->IsDone(event)) << monsterID;
  }
}

TEST_F(Wilders, ATriggerShotDeadInItsRushCountsOnce) {
  const auto bloater = Spawn("Bloater", {5, 0});
  bloater->SetUserData(MakeShared<UserSpawnMob>());
  bloater->SetMobReward(true);
  bloater->StartBattle(Leader());
  ASSERT_TRUE(StepUntil([&] { return bloater->IsAIMoving; }, 10));
  bloater->OnDamage(Leader(), nullptr, bloater->HP, eHitType::BodyT);
  const int once = SquadExp();
  Wait(3);
  EXPECT_EQ(SquadExp(), once);
}

TEST_F(Wilders, ANestSummonsItsWavesInOrderOneAThink) {
  Leader()->SetInvincible(1000);
  const auto nest = Spawn("Pit2", {6, 0}).As<WilderPit>();
  ASSERT_TRUE(nest);
  nest->DelayTime = 0.1f;
  nest->StartBattle(Leader());
  ASSERT_TRUE(StepUntil([&] { return nest->MonsterWave == 1 && nest->PlayFireDatas.empty(); }, 10));
  Wait(2);
  EXPECT_EQ(nest->MonsterWave, 1) << "an unhurt nest stays silent after its first wave";

  Hurt(nest, nest->MaxHP * 9 / 10);
  std::vector<int> waves;
  EXPECT_TRUE(StepUntil(
      [&] {
        if (waves.empty() || waves.back() != nest->MonsterWave) waves.push_back(nest->MonsterWave);
        return nest->MonsterWave == 5 && nest->PlayFireDatas.empty();
      },
      60));
  EXPECT_EQ(waves, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
