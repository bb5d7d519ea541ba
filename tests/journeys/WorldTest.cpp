#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/story/UserTutorial.h"
#include "support/GameTest.h"
#include "world/BgManager.h"
#include "world/WorldMain.h"

namespace {

class World : public GameTest {
 protected:
  // From the title into the world, past the opening, which a new player has seen once.
  void EnterWorld() {
    LaunchToTitle();
    USER::Tutorial()->Opening = true;
    TapControl("UIWindowIntroMain/Start");
    WaitForScene("World");
    ASSERT_TRUE(StepUntil(
        [] { return WorldMain::IsValid() && WorldMain::Inst()->IsStart && !WorldMain::Inst()->IsLoading; }, 30));
  }

  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }
};

TEST_F(World, TouchingTheTitleEntersTheStartZone) {
  EnterWorld();
  EXPECT_EQ(BgManager::CurMapID(), USER::Data()->World->LastZoneID);
  ASSERT_TRUE(CharManager::LeaderInst());
  EXPECT_NEAR(Math::Distance(LeaderPos(), Vec2(USER::Data()->World->LastPos)), 0, 1);
  Screenshot("EnteredTheWorld");
}

}  // namespace
