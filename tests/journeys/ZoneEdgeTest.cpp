#include "combat/TeamChar.h"
#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Screen.h"
#include "journeys/FieldJourney.h"
#include "player/USER.h"
#include "ui/GateNameDialog.h"
#include "ui/HudCover.h"
#include "world/BgManager.h"
#include "world/Building.h"
#include "world/Gate.h"
#include "world/GateManager.h"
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
                        Case{"Zone_X10Y15", "Zone_X12Y15", {0, 1}}, Case{"Zone_X12Y15", "Zone_X13Y15", {1, 0}},
                        Case{"Zone_X13Y13", "Zone_X14Y13", {1, 0}}, Case{"Zone_X14Y13", "Zone_X13Y13", {-1, 0}}}) {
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

// A building's door is gone through as an edge is: the player walks up to it, pushes on into the wall and lets go. She
// goes in wherever along the door she pushes, on the wide doors of the barn and the hangar as on a house's.
TEST_F(ZoneEdge, PushingIntoABuildingsDoorAnywhereAlongItTakesTheSquadIn) {
  EnterWorld();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  for (const auto& [zone, inside] : {std::pair{"Zone_X11Y14", "Barn_1F"}, std::pair{"Zone_X14Y13", "Hangar"},
                                     std::pair{"Zone_X12Y15", "Farmhouse_1F"}}) {
    for (const float along : {-0.8f, 0.0f, 0.8f}) {
      SCOPED_TRACE(Format("into {0}, {1} of the way to the door's side", inside, along));
      Conductor()->MoveMap(zone, Vec3(0));
      ASSERT_TRUE(ArriveIn(zone));
      const Ref<Gate> gate = BgManager::FindGate(inside);
      ASSERT_TRUE(gate && gate->IsBuildingGate);
      const Ref<Building> building = gate->GetNode().GetAbove<Building>();
      ASSERT_TRUE(building && building->Door && building->Door->LocalBounds());
      const Rect2 door = building->Door->LocalBounds()->Moved(PosOf(building->Door));
      // The field's people keep to their own business, and the squad's footing is all that is tried.
      CharManager::Inst()->ClearAllEnemys();
      const Vec2 below(door.Center().x + along * door.width / 2, gate->LinkPos().y - 2);
      CharManager::Inst()->MoveTeams(below, true);
      Step(2);
      Press(StickHome(), StickFinger);
      MoveTo(StickHome() + Vec2(0, 1) * 90.f * GuiCanvas::ScreenScale(), StickFinger);
      Wait(2);
      const Vec2 stopped = LeaderPos();
      Release(StickFinger);
      Step(2);
      EXPECT_TRUE(GateManager::IsLoading()) << "no bar where she stopped, at " << stopped.x << ", " << stopped.y;
      EXPECT_TRUE(ArriveIn(inside)) << "stopped at " << stopped.x << ", " << stopped.y;
    }
  }
}

// The keys walk the leader to an edge as the stick does: held down the road out of Kestrel Pass, past the yard, until
// the map's end stops her, on the road's line or to either side of it, and let go there, they take the squad on to
// the Last Strip.
TEST_F(ZoneEdge, TheKeysHeldToTheEdgeAndLetGoTakeTheSquadThrough) {
  EnterWorld();
  for (const float across : {0.0f, -1.3f, 1.3f}) {
    SCOPED_TRACE(Format("{0} off the road's line", across));
    Conductor()->MoveMap("Zone_X13Y13", Vec3(0));
    ASSERT_TRUE(ArriveIn("Zone_X13Y13"));
    CharManager::Inst()->ClearAllEnemys();
    const Ref<Gate> gate = BgManager::FindGate("Zone_X14Y13");
    ASSERT_TRUE(gate);
    CharManager::Inst()->MoveTeams(Vec2(30, gate->LinkPos().y + across), true);
    Step(2);
    Input::PressKey("D");
    ASSERT_TRUE(StepUntil([] { return LeaderPos().x > BgManager::RECT_MOVE().Right() - 0.01f; }, 20));
    Wait(1);
    Input::ReleaseKey("D");
    EXPECT_TRUE(ArriveIn("Zone_X14Y13")) << "stopped at " << LeaderPos().x << ", " << LeaderPos().y;
  }
}

// Every edge of a zone says where it leads: a plate over its mark names the zone beyond, with an arrow the way out
// and a padlock while the story keeps it shut. Whoever comes in sees, beside the mark they stand on, the name of the
// zone they left, so that stepping back over it reads as going back there; the plate stands clear of the leader.
TEST_F(ZoneEdge, EveryEdgeNamesTheZoneItLeadsTo) {
  EnterWorld();
  const auto plateOf = [](const Ref<Gate>& gate) -> Ref<GateNameDialog> {
    for (const Ref<GateNameDialog>& plate : Scene::FindAll<GateNameDialog>()) {
      if (plate && plate->GetNode().IsActiveInTree() && !plate->Removed && plate->Owner_Gate == gate) return plate;
    }
    return nullptr;
  };
  for (const auto& [zone, from] : {std::pair{"Zone_X10Y15", "Zone_X11Y15"}, std::pair{"Zone_X11Y15", "Zone_X10Y15"},
                                   std::pair{"Zone_X11Y14", "Zone_X11Y15"}, std::pair{"Zone_X10Y14", "Zone_X10Y15"}}) {
    SCOPED_TRACE(Format("into {0} from {1}", zone, from));
    Conductor()->MoveMap(zone, from, Vec3(0));
    ASSERT_TRUE(ArriveIn(zone));
    Step(10);
    for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
      if (!gate || gate->IsBuildingGate || gate->Type() != eMapGateType::None || !gate->GetNode().IsActiveSelf())
        continue;
      SCOPED_TRACE("the edge to " + gate->LinkMapID);
      const Ref<GateNameDialog> plate = plateOf(gate);
      ASSERT_TRUE(plate) << "no plate names where it leads";
      EXPECT_EQ(plate->Name->Text, STRING::Get(ZONE_INFO::GetByDataID(gate->LinkMapID)->ZoneName));
      EXPECT_EQ(plate->Lock->GetNode().IsActiveInTree(), !gate->ConfirmStory());
    }
    // The way back, in view beside the arrival mark, and not over the leader's head or feet.
    const Ref<GateNameDialog> back = plateOf(BgManager::FindGate(from));
    ASSERT_TRUE(back);
    const Rect2 view = Util::GetCameraBounds(Camera::Main()).Flat();
    EXPECT_TRUE(view.Contains(Vec2(back->Owner->Position() + back->Offset))) << "the way back is not named in view";
    const Ref<TeamChar> leader = CharManager::LeaderInst();
    const Vec2 feet(Util::WorldToScreenPoint(leader->GetNode().Position()));
    const Vec2 head(
        Util::WorldToScreenPoint(leader->GetNode().Position() + Vec3(0, 2 * leader->LocalCenter.y + 0.6f, 0)));
    const Rect2 body = Rect2::Between(glm::min(feet, head) - Vec2(30, 0), glm::max(feet, head) + Vec2(30, 0));
    EXPECT_FALSE(body.Overlaps(back->GetNode().Get<GuiRect>()->ScreenBounds())) << "the plate lies over the leader";
    Screenshot(Format("ZoneEdge_Named_{0}", zone));
  }
}

}  // namespace
