#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/missions/MissionInfo.h"
#include "journeys/WindowJourney.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "world/BgManager.h"
#include "world/GameUtil.World.h"
#include "world/Gate.h"
#include "world/WorldMain.h"

namespace {

constexpr const char *kBrambles = "Zone_X10Y15", *kCamp = "Zone_X11Y15";

class Prologue : public WindowJourney {
 protected:
  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }
  // Back into the Brambles through the camp's west gate, onto the east gate's mark.
  void BackFromTheCamp() {
    Conductor()->MoveMap(kBrambles, kCamp, Vec3(0));
    ASSERT_TRUE(StepUntil([] { return Conductor()->IsLoading; }, 5));
    ASSERT_TRUE(ArriveIn(kBrambles));
    ASSERT_TRUE(BgManager::FindGate(kCamp));
  }
};

// Late in the night, worn down and back from the save, the leader walks up to the east gate beside the line through
// its mark, as a player does who judges by the body over the mark, and stops at the edge: the squad goes through.
TEST_F(Prologue, AfterARestartAtNightAWoundedLeaderStoppingBesideTheEastGatesMarkPassesIt) {
  EnterWorld();
  BackFromTheCamp();
  USER::Data()->GameTime->RemainTime = 2;
  ASSERT_TRUE(StepUntil([] { return GameUtil::IsNight(); }, 10));
  CharManager::LeaderInst()->ChangeHP(CharManager::LeaderInst()->MaxHP / 5, true);
  Wait(1);
  Restart(30);
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), kBrambles);

  for (const float across : {0.0f, 0.9f, -0.9f}) {
    SCOPED_TRACE(Format("{0} off the line", across));
    const Vec2 at = PosOf(BgManager::FindGate(kCamp));
    ASSERT_TRUE(WalkTo(at + Vec2(-3, across)));
    Press(StickHome(), StickFinger);
    MoveTo(StickHome() + Vec2(1, 0) * 90.f * GuiCanvas::ScreenScale(), StickFinger);
    Wait(3);
    const Vec2 stopped = LeaderPos();
    Release(StickFinger);
    EXPECT_TRUE(ArriveIn(kCamp)) << "stopped at " << stopped.x << ", " << stopped.y;
    BackFromTheCamp();
  }
}

}  // namespace
