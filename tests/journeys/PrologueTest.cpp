#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/maps/MapItemInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "foundation/Util.Screen.h"
#include "journeys/WindowJourney.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "support/Skirmish.h"
#include "ui/HudCover.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgItem.h"
#include "world/BgItemCeiling.h"
#include "world/BgManager.h"
#include "world/CameraAlphaObj.h"
#include "world/DropItemBox.h"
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

  static bool Done(const char* id) { return USER::GetMission(id) && USER::GetMission(id)->IsComplete(); }
  static bool Running(const char* id) { return USER::GetMission(id) && USER::GetMission(id)->IsProgress(); }

  // From a new game: the kit used or not and so many Wilders down, the leader falls and the player skips ahead.
  void FallAndSkipAhead(bool kitUsed, int kills) {
    EnterWorld();
    ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(6, 0)));
    ASSERT_TRUE(Running("M0000"));
    if (kitUsed) {
      UseNPC("1001");
      ASSERT_TRUE(StepUntil([] { return Running("M0000-1"); }, 10));
    }
    for (int n = 0; n < kills; ++n) MissionManager::Inst()->RecordMissionCount(eMissionType::TypeKill, "Wilder");

    const Ref<TeamChar> leader = CharManager::LeaderInst();
    leader->OnDamage(nullptr, nullptr, leader->MaxHP * 10, eHitType::BodyT);
    WaitForText(STRING::Get("TXT_GAMEOVER_SKIP"));
    TapControl("UIWindowGameOver/Skip");
    ASSERT_TRUE(ArriveIn(kCamp));
    Step(60);
    Screenshot(kitUsed ? "Prologue_SkippedAheadFromTheTrack" : "Prologue_SkippedAheadBeforeTheKit");

    for (const bool restarted : {false, true}) {
      SCOPED_TRACE(restarted ? "after a restart" : "on arrival");
      if (restarted) {
        Restart(30);
        EnterWorld();
        ASSERT_EQ(BgManager::CurMapID(), kCamp);
        Step(30);
      }
      EXPECT_TRUE(Done("M0000"));
      EXPECT_TRUE(Done("M0001"));
      EXPECT_TRUE(Running("M0002"));
      EXPECT_FALSE(USER::Tutorial()->IsWeakness());
      // The survey map's mission was on the track left behind, and nothing at the camp points back to it.
      EXPECT_FALSE(USER::Tutorial()->IsLostMap());
      EXPECT_FALSE(UIWindowWorldMain::Inst()->Minimap->Disable->IsActiveInTree()) << "the minimap is still locked";
      // The road's Wilders count in full, so later kill missions ask no more than they say.
      EXPECT_EQ(USER::Data()->MissionCounter->GetCount(eMissionType::TypeKill, "Wilder", ""), 3);
      EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0002")));
      EXPECT_FALSE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0001")));
      EXPECT_FALSE(USER::Story()->WaitRadios().empty());
    }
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

// The first fight, as a newcomer meets it: patched up but at half strength and alone, the survey map in her pack, she
// walks to the mission's mark until the first Wilders come for her, stops, lets the first reach her and stands a few
// seconds more before finding the fire button, and then holds it.
TEST_F(Prologue, ANewcomerSlowToFireStillWinsTheFirstFight) {
  EnterWorld();
  UseNPC("1001");
  ASSERT_TRUE(StepUntil([] { return Running("M0000-1"); }, 10));
  UseNPC("1002");
  ASSERT_TRUE(StepUntil([] { return Running("M0001"); }, 10));
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto hunters = [&] {
    std::vector<Ref<BaseChar>> found;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (c && c->IsLive() && c->IsEnemy() && c->Target.Get() == leader.Get()) found.push_back(c);
    }
    return found;
  };

  const auto& mission = *USER::GetMission("M0001")->Data;
  const Vec2 mark(mission.LocationX, mission.LocationY);
  Press(StickHome(), StickFinger);
  const bool met = StepUntil(
      [&] {
        Steer(mark);
        if (hunters().empty()) return false;
        MoveTo(StickHome(), StickFinger);
        return std::ranges::any_of(hunters(),
                                   [](const Ref<BaseChar>& c) { return Math::Distance(PosOf(c), LeaderPos()) < 2; });
      },
      90);
  Release(StickFinger);
  ASSERT_TRUE(met) << "nothing came for her along the track";
  const Vec2 metAt = LeaderPos();
  Wait(3);
  const float healthAtFirstShot = leader->HPRate() * 100;

  // The pack: every Wilder that comes for her in the fight.
  std::vector<Ref<BaseChar>> pack;
  constexpr int kFireFinger = 2;
  Press(ActionButton(), kFireFinger);
  const bool won = StepUntil(
      [&] {
        for (const Ref<BaseChar>& c : hunters()) {
          if (std::ranges::find(pack, c) == pack.end()) pack.push_back(c);
        }
        return !leader->IsLive() || std::ranges::none_of(pack, [](const Ref<BaseChar>& c) { return c && c->IsLive(); });
      },
      60);
  Release(kFireFinger);
  Screenshot("Prologue_TheFirstFight");
  std::string standing;
  for (const Ref<BaseChar>& c : pack) {
    if (c && c->IsLive())
      standing += Format(" {0} at {1:0.0} away,", c->CharID(), Math::Distance(PosOf(c), LeaderPos()));
  }
  ASSERT_TRUE(won) << "the fight was not over in a minute; still standing:" << standing;
  EXPECT_TRUE(leader->IsLive()) << "she fell to " << pack.size() << " Wilders, from " << healthAtFirstShot
                                << "% when she first fired";
  EXPECT_GE(pack.size(), 2u) << "the fight is with a pack";
  // With room to spare: one who is slower still, or meets the whole pack at once, must not fall either.
  EXPECT_GE(leader->HPRate(), 0.25f) << "she ends the fight with little left";
  std::printf(
      "The first fight, at %.1f, %.1f: %zu Wilders, her health %.0f%% at the first shot and %.0f%% at the end\n",
      metAt.x, metAt.y, pack.size(), healthAtFirstShot, leader->HPRate() * 100);
}

// The HUD hides the field under it, so what stands there is not fought: a Wilder under the mission line is no target
// and takes no shot, however long the fire button is held; once it steps out from under the line it is in view.
TEST_F(Prologue, AWilderUnderTheMissionLineIsNoTarget) {
  EnterWorld();
  UseNPC("1001");
  ASSERT_TRUE(StepUntil([] { return Running("M0000-1"); }, 10));
  Step(30);
  GuiCanvas::UpdateLayouts();
  const auto lines = Scene::FindAll<UIItemCurrentMission>();
  const auto shown = std::ranges::find_if(lines, [](const auto& line) { return line->GetNode().IsActiveInTree(); });
  ASSERT_NE(shown, lines.end());
  const Rect2 line = (*shown)->GetNode().Get<GuiRect>()->ScreenBounds();

  // Its body's middle at that point of the screen.
  const auto standAt = [](const Ref<EnemyChar>& c, Vec2 screen) {
    const Vec3 world = Util::ScreenToWorldPoint(Vec3(screen, 0));
    c->SetPos(c->GetNode().Position() + Vec3(Vec2(world) - Vec2(c->Center()), 0));
  };
  const Ref<EnemyChar> wilder = Skirmish::SpawnDummy(LeaderPos() + Vec2(-4, 3));
  standAt(wilder, line.Center());
  Step(2);
  EXPECT_FALSE(CharManager::IsInView(wilder)) << "under the mission line";
  constexpr int kFireFinger = 2;
  Press(ActionButton(), kFireFinger);
  Wait(2);
  EXPECT_NE(CharManager::LeaderInst()->Target.Get(), wilder.Get());
  EXPECT_EQ(wilder->HP, wilder->MaxHP) << "shot under the mission line";
  Release(kFireFinger);

  standAt(wilder, line.Center() - Vec2(0, line.height * 2.5f));
  Step(2);
  EXPECT_TRUE(CharManager::IsInView(wilder)) << "clear of the mission line";
}

// Keys stand in for the stick pushed to its ring: the leader walks as fast by either, limping before the kit as after.
TEST_F(Prologue, TheKeysWalkTheLeaderAsFastAsTheStickAtFullPush) {
  EnterWorld();
  for (const bool patched : {false, true}) {
    SCOPED_TRACE(patched ? "after the kit" : "before the kit");
    if (patched) {
      UseNPC("1001");
      ASSERT_TRUE(StepUntil([] { return Running("M0000-1"); }, 10));
      Wait(1);
    }
    const auto walked = [&](const auto& push, const auto& letGo) {
      const Vec2 from = LeaderPos();
      push();
      Wait(2);
      letGo();
      Wait(1);
      const float far = Math::Distance(from, LeaderPos());
      EXPECT_TRUE(WalkTo(from, 20)) << "back to where she set out";
      return far;
    };
    const float byKeys = walked([] { Input::PressKey("D"); }, [] { Input::ReleaseKey("D"); });
    const float byStick = walked(
        [&] {
          Press(StickHome(), StickFinger);
          MoveTo(StickHome() + Vec2(1, 0) * 200.f * GuiCanvas::ScreenScale(), StickFinger);
        },
        [&] { Release(StickFinger); });
    EXPECT_GT(byStick, patched ? 4.f : 2.f);
    EXPECT_NEAR(byKeys, byStick, byStick * 0.03f);
  }
}

// What a newcomer is first shown in the field lies in the open at every size of screen: the wreck and the kit that the
// first mission names, and whatever lies on the ground in view, none of it under the HUD or past the screen's edge.
class FirstSight : public WindowJourney, public testing::WithParamInterface<Vec2> {
 protected:
  FirstSight() { Options.Size = GetParam(); }

  // The screen's rectangle round what it draws.
  static Rect2 OnScreen(const SceneNode& node) {
    std::optional<Rect2> box;
    for (const Ref<Drawable>& part : node.GetAllBelow<Drawable>()) {
      if (!part->IsActiveAndEnabled() || !part->LocalBounds()) continue;
      const Rect2 world = part->WorldBounds();
      const Vec2 a(Util::WorldToScreenPoint(Vec3(world.Min(), 0))), b(Util::WorldToScreenPoint(Vec3(world.Max(), 0)));
      const Rect2 screen = Rect2::Between(glm::min(a, b), glm::max(a, b));
      box = box ? Rect2::Between(glm::min(box->Min(), screen.Min()), glm::max(box->Max(), screen.Max())) : screen;
    }
    return box.value_or(Rect2{});
  }
};

TEST_P(FirstSight, TheWreckTheKitAndWhatLiesOnTheGroundStandClearOfTheHud) {
  EnterWorld();
  Step(30);
  GuiCanvas::UpdateLayouts();
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  std::vector<std::pair<std::string, Rect2>> seen;
  for (const Ref<BgItem>& item : BgManager::Inst()->BgObjs) {
    if (item && item->Data && item->Data->ItemId == "Plane_Wreck")
      seen.emplace_back("the wreck", OnScreen(item->GetNode()));
  }
  ASSERT_EQ(seen.size(), 1u);
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit);
  seen.emplace_back("the first aid kit", OnScreen(kit->GetNode()));
  for (const Ref<DropItemBox>& box : BgManager::Inst()->DropItems) {
    const Rect2 at = box ? OnScreen(box->GetNode()) : Rect2{};
    if (at.Overlaps(screen)) seen.emplace_back("a box on the ground", at);
  }
  EXPECT_GE(seen.size(), 4u) << "the rifle and the scrap by the wreck are in view";
  for (const auto& [what, at] : seen) {
    SCOPED_TRACE(Format("{0} at {1:0}, {2:0} to {3:0}, {4:0}", what, at.x, at.y, at.Right(), at.Top()));
    EXPECT_GT(at.width, 0);
    EXPECT_TRUE(screen.Contains(at.Min()) && screen.Contains(at.Max() - Vec2(1))) << "past the screen's edge";
    EXPECT_FALSE(HudCover::Covers(at)) << "under the HUD";
  }
  // What they stand clear of is the HUD that is shown: its reload button, and not the empty middle of the screen.
  const Vec2 reload = GuiProbe::Locate("UIWindowControl/Reload");
  EXPECT_TRUE(HudCover::Covers(Rect2::Between(reload - Vec2(2), reload + Vec2(2))));
  EXPECT_FALSE(HudCover::Covers(Rect2::Between(screen.Center() - Vec2(2), screen.Center() + Vec2(2))));
  Screenshot(Format("Prologue_FirstSight_{0}x{1}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstSight,
                         testing::Values(Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768), Vec2(800, 600)));

// Branches overhead are drawn over everything, so they fade while the leader stands under them, as a house does when
// she is behind it, and come back once she has walked out.
TEST_F(Prologue, BranchesOverheadFadeWhileTheLeaderIsUnderThem) {
  EnterWorld();
  Ref<BgItemCeiling> branch;
  for (const Ref<BgItem>& item : BgManager::Inst()->BgObjs) {
    if (const Ref<BgItemCeiling> overhead = item.As<BgItemCeiling>(); overhead && overhead->Data) branch = overhead;
  }
  ASSERT_TRUE(branch && branch->AlphaObj);
  const Vec2 under = PosOf(branch) - Vec2(1, 0.5f);
  CharManager::Inst()->MoveTeams(under - Vec2(0, 4), true);
  Step(10);
  ASSERT_TRUE(WalkTo(under, 20));
  Wait(1);
  EXPECT_LT(branch->AlphaObj->Cur, 1) << "the leader is hidden under the branches";
  Screenshot("Prologue_UnderTheBranches");
  ASSERT_TRUE(WalkTo(under - Vec2(0, 4), 20));
  Wait(1);
  EXPECT_EQ(branch->AlphaObj->Cur, 1);
}

// Standing at the kit, as one does who walks up to use it, its name rises clear of hers and its talk marker rises with
// it: nothing on the field lies over anything else.
TEST_F(Prologue, AtTheKitItsNameAndMarkerStandClearOfHersAndOfEachOther) {
  EnterWorld();
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit);
  Wait(8);  // the first mission's banner is gone by the time a player has walked up to the kit
  for (const Vec2& beside : {Vec2(0, -0.3f), Vec2(0.4f, -0.5f), Vec2(-0.4f, -0.5f)}) {
    SCOPED_TRACE(Format("{0}, {1} from the kit", beside.x, beside.y));
    ASSERT_TRUE(WalkTo(PosOf(kit) + beside, 20));
    Wait(1);
    const std::vector<std::string> faults = GuiProbe::FieldFaults();
    EXPECT_TRUE(faults.empty()) << Strings::Join(faults, "; ");
  }
  Screenshot("Prologue_AtTheKit");
}

// A squad that falls in the prologue and skips ahead wakes in the camp with the prologue behind it, wherever it
// fell: nothing is left to do back in the Brambles, the leader walks unhurt, the voice on the radio waits to be
// answered and the camp's first mission is the one shown, and so the save keeps it.
TEST_F(Prologue, SkippingAheadBeforeTheKitLeavesNothingOfThePrologueOpen) { FallAndSkipAhead(false, 0); }
TEST_F(Prologue, SkippingAheadOnTheTrackLeavesNothingOfThePrologueOpen) { FallAndSkipAhead(true, 2); }

// The kit and the survey map are used up where they lie: the game started again from the save lays the track without
// them, so no hand mark stands over a kit that does nothing when tapped; one not yet used is still there.
TEST_F(Prologue, TheKitAndTheMapOnceUsedStayGoneAfterARestart) {
  EnterWorld();
  Restart(30);
  EnterWorld();
  EXPECT_TRUE(BgManager::GetNPC("1001")) << "the kit not yet used";
  EXPECT_TRUE(BgManager::GetNPC("1002")) << "the survey map not yet picked up";
  UseNPC("1001");
  ASSERT_TRUE(StepUntil([] { return Running("M0000-1"); }, 10));
  UseNPC("1002");
  ASSERT_TRUE(StepUntil([] { return Running("M0001"); }, 10));
  Restart(30);
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), kBrambles);
  EXPECT_FALSE(BgManager::GetNPC("1001")) << "the used kit is back";
  EXPECT_FALSE(BgManager::GetNPC("1002")) << "the survey map picked up is back";
}

}  // namespace
