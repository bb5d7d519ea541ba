#include "combat/TeamChar.h"
#include "foundation/Util.Screen.h"
#include "journeys/FieldJourney.h"
#include "player/USER.h"
#include "ui/HudCover.h"
#include "world/BgManager.h"
#include "world/Gate.h"
#include "world/WorldMain.h"

namespace {

class ZoneEdge : public FieldJourney {
 protected:
  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }
};

// Whoever comes into a zone stands on the edge's mark, in the open and not under the HUD at the screen's border;
// pushing the stick straight on out over it, as a player does who wants to go back, and letting go at the edge of the
// map, takes the squad through, wherever the edge lies.
TEST_F(ZoneEdge, PushingOutOverAnEdgesMarkTakesTheSquadThrough) {
  struct Case {
    const char *zone, *neighbour;
    Vec2 out;
  };
  EnterWorld();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  for (const Case& c : {Case{"Zone_X11Y15", "Zone_X10Y15", {-1, 0}}, Case{"Zone_X11Y15", "Zone_X12Y15", {1, 0}},
                        Case{"Zone_X11Y15", "Zone_X11Y14", {0, -1}}, Case{"Zone_X10Y15", "Zone_X11Y15", {1, 0}},
                        Case{"Zone_X10Y15", "Zone_X12Y15", {0, 1}}}) {
    SCOPED_TRACE(Format("{0} to {1}", c.zone, c.neighbour));
    Conductor()->MoveMap(c.zone, c.neighbour, Vec3(0));
    ASSERT_TRUE(ArriveIn(c.zone));
    const Ref<Gate> gate = BgManager::FindGate(c.neighbour);
    ASSERT_TRUE(gate);
    EXPECT_LT(Math::Distance(LeaderPos(), Vec2(gate->LinkPos())), 0.5f) << "the squad comes in on the mark";
    Wait(3);
    EXPECT_EQ(BgManager::CurMapID(), c.zone) << "and stays, as long as it stands still";
    const Ref<TeamChar> leader = CharManager::LeaderInst();
    const Vec2 feet(Util::WorldToScreenPoint(leader->GetNode().Position()));
    const Vec2 head(Util::WorldToScreenPoint(leader->GetNode().Position() + Vec3(0, 2 * leader->LocalCenter.y, 0)));
    EXPECT_FALSE(
        HudCover::Covers(Rect2::Between(glm::min(feet, head) - Vec2(24, 0), glm::max(feet, head) + Vec2(24, 0))))
        << "the leader stands under the HUD, at " << feet.x << ", " << feet.y;
    Screenshot(Format("ZoneEdge_{0}_{1}", c.zone, c.neighbour));

    Press(StickHome(), StickFinger);
    MoveTo(StickHome() + c.out * 90.f * GuiCanvas::ScreenScale(), StickFinger);
    Wait(4);
    Release(StickFinger);
    EXPECT_TRUE(ArriveIn(c.neighbour)) << "stopped at " << LeaderPos().x << ", " << LeaderPos().y;
  }
}

}  // namespace
