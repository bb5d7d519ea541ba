#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "support/GameTest.h"
#include "world/BgManager.h"
#include "world/WorldMain.h"

namespace {

class World : public GameTest {
 protected:
  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }
  static Shared<UserWorld> Saved() { return USER::Data()->World; }
};

TEST_F(World, TouchingTheTitleEntersTheStartZone) {
  EnterWorld();
  EXPECT_TRUE(WorldMain::Inst()->IsStart);
  EXPECT_EQ(BgManager::CurMapID(), Saved()->LastZoneID);
  ASSERT_TRUE(CharManager::LeaderInst());
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(Saved()->LastPos)), 1);
  Screenshot("EnteredTheWorld");
}

}  // namespace
