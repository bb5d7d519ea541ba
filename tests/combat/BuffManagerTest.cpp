/*
 * Adds timed health buffs to a squad of two through BuffManager and reads their effect as the rise
 * in each member's MaxHP over the value noted before any buff.
 */
#include "combat/BuffManager.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserBuff.h"
#include "presentation/effects/PlayEffect.h"
#include "support/Arena.h"
#include "support/TableRows.h"
#include "world/GameTimeManager.h"

namespace {

class SavedBuffs : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin({"10001", "10002"});
    // Both rows raise Health, so either can stand in for the other; only Stew has a visible
    // effect.
    UseRows(
        "BuffInfo: [{BuffID: Stew, Option1Type: Health, BuffEffect: FOOT_DUST}, {BuffID: Tea, Option1Type: Health}]");
    bareHP = {Leader()->MaxHP, Member(2)->MaxHP};
  }

  std::pair<int, int> Gains() const { return {Leader()->MaxHP - bareHP.first, Member(2)->MaxHP - bareHP.second}; }

  std::pair<int, int> bareHP;
};

}  // namespace

TEST_F(SavedBuffs, OneOfAMemberIsRenewedByTypeAndRemoved) {
  const auto buffs = BuffManager::Inst();
  const auto meal = buffs->AddBuff("10002", false, "Stew", "Meal", 60, 20, 0, 0);
  EXPECT_EQ(Gains(), std::pair(0, 20));
  // The same buff comes back with the new value in place of the old: 5, not 25.
  EXPECT_EQ(buffs->AddBuff("10002", false, "Tea", "Meal", 60, 5, 0, 0), meal);
  EXPECT_EQ(Gains(), std::pair(0, 5));
  buffs->RemoveAllBuff("10002");
  EXPECT_EQ(Gains(), std::pair(0, 0));
}

TEST_F(SavedBuffs, OneOfTheSquadOutlastsARefreshAndTakesEveryEffectWithIt) {
  const auto buff = BuffManager::Inst()->AddBuff("10001", true, "Stew", "", 60, 20, 0, 0);
  BuffManager::Inst()->Refresh();
  Wait(1.1);
  EXPECT_EQ(Gains(), std::pair(20, 20));
  // The list is copied, so it can still be checked after the buff is gone.
  const auto effects = buff->Effects;
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_TRUE(effects[0] && effects[1]);

  *GameTimeManager::time += 60;
  // The clock has jumped by the buff's whole 60 seconds.
  Wait(1.1);
  EXPECT_EQ(Gains(), std::pair(0, 0));
  EXPECT_TRUE(USER::Data()->BuffList.empty());
  EXPECT_FALSE(effects[0] || effects[1]);
}
