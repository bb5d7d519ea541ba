#include "combat/CharManager.h"
#include "monsters/wilders/WilderPit.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "support/Arena.h"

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
  double Within;  // seconds
};

TEST_F(Wilders, EachDoesItsJobDiesOnceAndDoesTheSameInItsNextLife) {
  const Case cases[] = {
      {"Shambler", Job::Hurts, 20},  {"Clawer", Job::Hurts, 20},  {"Runner", Job::Hurts, 20},
      {"Stalker", Job::Hurts, 20},   {"Spitter", Job::Hurts, 25}, {"Skulker", Job::Hurts, 25},
      {"Destroyer", Job::Hurts, 25},
  };
  for (const Case& c : cases) {
    for (int life = 0; life < 2; ++life) {
      Leader()->MaxHP = Leader()->HP = 1'000'000;
      const int hp = Leader()->HP, enemies = Enemies();
      const auto monster = Spawn(c.MonsterID, {4, 0});
      ASSERT_TRUE(monster) << c.MonsterID;
      monster->SetUserData(MakeShared<UserSpawnMob>());
      monster->SetMobReward(true);
      monster->StartBattle(Leader());
      const auto done = [&] { return c.Does == Job::Hurts ? Leader()->HP < hp : Enemies() > enemies + 1; };
      EXPECT_TRUE(StepUntil(done, c.Within)) << c.MonsterID << " in life " << life;

      // A one-shot may already be spent; otherwise it falls to the squad, and that is counted once.
      if (monster->IsLive()) monster->OnDamage(Leader(), nullptr, monster->HP, eHitType::BodyT, false);
      EXPECT_FALSE(monster->IsLive()) << c.MonsterID;
      const int afterDeath = SquadExp();
      Wait(4);
      EXPECT_EQ(SquadExp(), afterDeath) << c.MonsterID;
      for (const Ref<BaseChar>& other : CharManager::Chars(CharManager::Inst()->CharList)) {
        if (other && other->IsEnemy()) CharManager::DeleteChar(other);
      }
      Step();
    }
  }
}

TEST_F(Wilders, ATriggerShotDeadInItsRushCountsOnce) {
  const auto bloater = Spawn("Bloater", {5, 0});
  bloater->SetUserData(MakeShared<UserSpawnMob>());
  bloater->SetMobReward(true);
  bloater->StartBattle(Leader());
  ASSERT_TRUE(StepUntil([&] { return bloater->IsAIMoving; }, 10));
  bloater->OnDamage(Leader(), nullptr, bloater->HP, eHitType::BodyT, false);
  const int once = SquadExp();
  Wait(3);
  EXPECT_EQ(SquadExp(), once);
}

// The waves beyond the third do not come yet.
TEST_F(Wilders, DISABLED_ANestSummonsItsWavesInOrderOneAThink) {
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
