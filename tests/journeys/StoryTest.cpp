#include "combat/TeamChar.h"
#include "data/items/ItemInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/render/Screen.h"
#include "journeys/WindowJourney.h"
#include "monsters/EnemyChar.h"
#include "monsters/Survivor.h"
#include "monsters/factions/FactionBosses.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Story.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIItemRadio.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlTeam.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/Door.h"
#include "world/Gate.h"
#include "world/MapData.h"
#include "world/SpawnManager.h"

namespace {

constexpr int kFireFinger = 2;

// A new game follows the story from the wreck, one mission after the other, with the stick, the action button and
// touches on what the missions and the radio show.
class StoryJourney : public WindowJourney {
 protected:
  static Shared<UserMission> Mission(const std::string& id) { return USER::GetMission(id); }
  static bool Running(const std::string& id) { return Mission(id) && Mission(id)->IsProgress(); }
  static bool Done(const std::string& id) { return Mission(id) && Mission(id)->IsComplete(); }
  static Vec2 Middle() { return Screen::Size() / 2.f; }
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }

  static Ref<EnemyChar> NearestMonster() {
    Ref<EnemyChar> nearest;
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      const Ref<EnemyChar> e = c.As<EnemyChar>();
      if (!e || !e->IsLive()) continue;
      if (!nearest || Math::Distance(PosOf(e), LeaderPos()) < Math::Distance(PosOf(nearest), LeaderPos())) nearest = e;
    }
    return nearest;
  }

  // The fire button held, the stick closing in on the nearest monster, until `done` or the time is up.
  [[nodiscard]] bool FightUntil(const std::function<bool()>& done, double seconds = 120) {
    Press(StickHome(), StickFinger);
    Press(ActionButton(), kFireFinger);
    const bool reached = StepUntil(
        [&] {
          if (done()) return true;
          const Ref<EnemyChar> e = NearestMonster();
          const Vec2 goal = e && Math::Distance(PosOf(e), LeaderPos()) > 5 ? PosOf(e) : LeaderPos();
          const Vec2 push = goal == LeaderPos() ? Vec2() : Math::Normalize(goal - LeaderPos()) * 90.f;
          MoveTo(StickHome() + push * GuiCanvas::ScreenScale(), StickFinger);
          return false;
        },
        seconds);
    Release(kFireFinger);
    Release(StickFinger);
    return reached;
  }

  void TapTextStartingWith(const std::string& start) {
    const auto texts = GuiProbe::VisibleTexts();
    const auto text = std::ranges::find_if(texts, [&](const std::string& t) { return t.starts_with(start); });
    ASSERT_NE(text, texts.end()) << start;
    TapControl(*text);
  }

  [[nodiscard]] bool AnswerTheRadio() {
    const auto radio = [] {
      return GuiProbe::TouchPointOf(UIWindowWorldMain::Inst()->Radio->GetNode().Get<GuiControl>());
    };
    if (!StepUntil([&] { return radio().has_value(); }, 5)) return false;
    Tap(*radio());
    return TalkThrough();
  }

  [[nodiscard]] bool ArriveIn(const std::string& mapID) {
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !WorldMain::Inst()->IsLoading; }, 30);
  }

  // Touches the talk on, page by page, until the window closes; each page, typed out, fits its box.
  [[nodiscard]] bool TalkThrough(double seconds = 60) {
    if (!Opens<UIWindowDialogue>(5)) return false;
    return StepUntil(
        [&] {
          if (!UIWindowManager::IsShow<UIWindowDialogue>()) return true;
          Tap(Middle());
          Step(8);
          if (UIWindowManager::IsShow<UIWindowDialogue>()) ExpectCleanTexts();
          return false;
        },
        seconds);
  }
};

TEST_F(StoryJourney, ThePrologueIsPlayedInOrderAndTheRadioCallLeadsToOdileAtLantern) {
  EnterWorld();
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(6, 0)));
  ASSERT_TRUE(Running("M0000"));
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0000")));
  // The kit lies off the screen, and the mission's line points the way with its distance.
  const auto lines = Scene::FindAll<UIItemCurrentMission>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->ValidTarget);
  EXPECT_LT(Math::Distance(Vec2(lines[0]->TargetPos), PosOf(BgManager::GetNPC("1001"))), 2);

  // The kit by the wreck: the mission marks it, and a touch on it patches the squad up.
  UseNPC("1001");
  ASSERT_TRUE(StepUntil([] { return Done("M0000") && Running("M0000-1"); }, 10));
  // The survey map on the track: the mission line points at it, and picked up it unlocks the minimap.
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0000_1")));
  EXPECT_TRUE(USER::Tutorial()->IsLostMap());
  UseNPC("1002");
  ASSERT_TRUE(StepUntil([] { return Done("M0000-1") && Running("M0001"); }, 10));
  EXPECT_FALSE(USER::Tutorial()->IsLostMap());
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0001")));
  Screenshot("Story_RoadAhead");

  // East along the track to the pack at the mark. Odile's call comes in on the way and waits on the radio.
  ASSERT_TRUE(WalkTo(Vec2(-5, 0)));
  ASSERT_TRUE(FightUntil([] { return Done("M0001"); }))
      << "killed " << USER::Data()->MissionCounter->GetCount(eMissionType::TypeKill, "Wilder", "");
  const auto radio = [] {
    return GuiProbe::TouchPointOf(UIWindowWorldMain::Inst()->Radio->GetNode().Get<GuiControl>());
  };
  ASSERT_TRUE(StepUntil([&] { return radio().has_value(); }, 5)) << "no radio call is waiting";
  Screenshot("Story_RadioWaiting");
  Tap(*radio());
  ASSERT_TRUE(TalkThrough());
  ASSERT_TRUE(Running("M0002"));
  EXPECT_TRUE(USER::Story()->WaitRadios().empty());

  // The call says east: the gate at the end of the track leads to the camp, where the mission is.
  const Ref<Gate> east = BgManager::FindGate(Camp);
  ASSERT_TRUE(east);
  ASSERT_TRUE(WalkTo(Vec2(PosOf(east).x - 6, 0)));
  ASSERT_TRUE(WalkTo(PosOf(east)));
  ASSERT_TRUE(StepUntil([] { return BgManager::CurMapID() == Camp && !WorldMain::Inst()->IsLoading; }, 30));
  Step(10);
  EXPECT_EQ(Mission("M0002")->Data->MissionZoneID, "Lantern");
  ExpectCleanTexts();

  // Odile, marked in the camp, takes the crew in; her welcome, with the circuit board for a weapon light, sends the
  // squad to the bunks.
  const int boards = Owned("50004");
  UseNPC("4001");
  ASSERT_TRUE(TalkThrough());
  ASSERT_TRUE(StepUntil([] { return Done("M0002") && Running("M0003"); }, 10));
  EXPECT_EQ(Owned("50004"), boards + 1);
}

// Odile's welcome done, the camp teaches its facilities one at a time, and her next call sends the squad down to
// Millbrook, where the first two of the crew join and a member's skill is used.
TEST_F(StoryJourney, TheCampTeachesSleepAndCraftingAndTheNextCallLeadsToTheFirstRecruits) {
  EnterWorld();
  GoToCamp();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0003"));

  // The bunks: a night's sleep.
  UseNPC("2001");
  ASSERT_TRUE(Opens<UIWindowNPCBed>());
  TapControl("Info/Foot/Action");
  ASSERT_TRUE(StepUntil([] { return Done("M0003") && Running("M0005"); }, 60));

  // The workshop: a weapon light from scrap and circuits.
  USER::AddItem("50001", 3, 0);
  USER::AddItem("50004", 1, 0);
  Wait(2);                                                                                 // the morning fades in
  ASSERT_TRUE(WalkTo(Vec2(-8, -6))) << "from " << LeaderPos().x << ", " << LeaderPos().y;  // round the campfire
  UseNPC("2004");
  ASSERT_TRUE(Opens<UIWindowProduction>());
  TapTextStartingWith(STRING::Get("TXT_PRODUCT_PARTS") + " (");
  TapControl(ITEM_INFO::GetName(ITEM_INFO::Get("34001"), 0, false));
  TapControl("Info/Foot/Action");
  ASSERT_TRUE(StepUntil([] { return Done("M0005") && Running("M0006"); }, 10));
  TapControl("UIWindowProduction/Close");
  ASSERT_TRUE(Closes<UIWindowProduction>());

  // Odile has seen smoke over Millbrook: down the lane from the camp's south gate.
  ASSERT_TRUE(AnswerTheRadio());
  const Ref<Gate> south = BgManager::FindGate("Zone_X11Y14");
  ASSERT_TRUE(south);
  ASSERT_TRUE(WalkTo(PosOf(south)));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  Step(10);

  // Tobias is marked in the farmyard; a touch on him and he joins.
  UseNPC("10002");
  ASSERT_TRUE(StepUntil([] { return Done("M0006") && Running("M0007"); }, 10));
  EXPECT_GT(USER::GetChar("10002")->TeamSlot, 0);
  Screenshot("Story_TobiasJoins");
  ExpectCleanTexts();

  // Each member's card has a skill; using one is the next lesson, and Ines is next.
  for (const Ref<UIItemControlTeam>& card : UIWindowControl::This->ItemTeams) {
    const auto point = card ? GuiProbe::TouchPointOf(card->SkillBtn()->GetNode().Get<GuiControl>()) : std::nullopt;
    if (point && Running("M0007")) Tap(*point), Step(3);
  }
  ASSERT_TRUE(StepUntil([] { return Done("M0007") && Running("M0004"); }, 10));
  UseNPC("10003");
  ASSERT_TRUE(StepUntil([] { return Done("M0004") && Running("M0008"); }, 10));
  EXPECT_GT(USER::GetChar("10003")->TeamSlot, 0);

  // Someone knocks in the barn: into it, and up to the hayloft's door, which opens on a survivor.
  const Ref<Gate> barn = BgManager::FindGate("Barn_1F");
  ASSERT_TRUE(barn);
  ASSERT_TRUE(WalkTo(Vec2(barn->GetNode().Position()) - Vec2(0, 2)));
  ASSERT_TRUE(WalkTo(barn->GetNode().Position()));
  ASSERT_TRUE(ArriveIn("Barn_1F"));
  Step(10);
  Ref<Door> hayloft;
  for (const Ref<Door>& door : BgManager::Inst()->Doors) {
    if (door && door->RawData && door->RawData->ID == "Hayloft") hayloft = door;
  }
  ASSERT_TRUE(hayloft);
  ASSERT_TRUE(WalkTo(hayloft->Link ? Vec2(hayloft->Link->Position()) : Vec2(hayloft->GetNode().Position())));
  ASSERT_TRUE(StepUntil([&] { return hayloft->IsOpen; }, 10));
  Ref<Survivor> survivor;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
          if (const Ref<Survivor> s = c.As<Survivor>(); s && s->IsTargetable()) survivor = s;
        }
        return static_cast<bool>(survivor);
      },
      10));

  // A word with them, and they are safe: the rescue counts, and the pond is next.
  ASSERT_TRUE(WalkTo(Vec2(survivor->GetNode().Position()) - Vec2(0, 1.2f)));
  Step(5);
  ASSERT_TRUE(InteractionManager::Inst()->NearObj);
  Tap(ActionButton());
  ASSERT_TRUE(TalkThrough());
  ASSERT_TRUE(StepUntil([] { return Done("M0008") && Running("M0008-1"); }, 10));
}

// One who falls and is left in the camp to recover waits by its campfire, where the word on the screen says, and a
// word with them there takes them along again.
TEST_F(StoryJourney, OneLeftToRecoverWaitsByTheCampfireWhereTheScreenSays) {
  EnterWorld();
  GoToCamp();
  USER::SaveStoryStep("Join_10002", eStoryStepState::End);
  GameUtil::OnFunction(eFunction::ChangeMember, "10002");
  const Ref<TeamChar> tobias = CharManager::Inst()->GetTeamChar("10002");
  ASSERT_TRUE(tobias);
  EXPECT_FALSE(BgManager::GetNPC("10002"));

  tobias->HP = 0;
  CharManager::Inst()->MoveTeams(Vec2(4, -9), true);
  Step(5);
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_MSG_LEFT_TO_RECOVER", tobias->GetName())));
  const Ref<NPC> waiting = BgManager::GetNPC("10002"), campfire = BgManager::GetNPC("2002");
  ASSERT_TRUE(waiting && campfire);
  EXPECT_LT(Math::Distance(PosOf(waiting), PosOf(campfire)), 6);

  UseNPC("10002");
  EXPECT_TRUE(StepUntil([] { return USER::GetChar("10002")->TeamSlot > 0; }, 5));
}

// Met before the story asks for them, a crew member has already joined when their mission comes, which then ends
// at once; and they no longer stand in the field waiting.
TEST_F(StoryJourney, ACrewMemberFoundEarlyCompletesTheirMissionWhenItComes) {
  EnterWorld();
  WorldMain::Inst()->MoveMap("Zone_X11Y14", Vec3(12, 4, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  Step(10);
  UseNPC("10002");
  ASSERT_TRUE(StepUntil([] { return USER::GetChar("10002")->TeamSlot > 0; }, 5));

  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M0006"));
  ASSERT_TRUE(StepUntil([] { return Done("M0006") && Running("M0007"); }, 10));

  WorldMain::Inst()->MoveMap("Zone_X11Y15", Vec3(-30, 0, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y15"));
  WorldMain::Inst()->MoveMap("Zone_X11Y14", Vec3(12, 4, 0));
  ASSERT_TRUE(ArriveIn("Zone_X11Y14"));
  Step(10);
  EXPECT_FALSE(BgManager::GetNPC("10002"));
  EXPECT_TRUE(BgManager::GetNPC("10003")) << "Ines still waits";
}

// The Brood Mother is met once. Her mission is taken up on the way into her wood, wherever the chain stands, so that
// no kill of her goes uncounted.
TEST_F(StoryJourney, TheBroodMothersMissionIsTakenUpOnTheWayIntoThornwood) {
  EnterWorld();
  WorldMain::Inst()->MoveMap("Zone_X10Y14", Vec3(0, 26, 0));
  ASSERT_TRUE(ArriveIn("Zone_X10Y14"));
  Step(10);
  ASSERT_FALSE(Running("M0016"));
  ASSERT_TRUE(WalkTo(Vec2(0, 17)));
  ASSERT_TRUE(StepUntil([] { return Running("M0016"); }, 5));
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MISSION_M0016")));
}

// Tally Brand's greeting, played as he first turns on the squad, takes up the mission to beat him: the fight that
// follows is counted, wherever the chain stands.
TEST_F(StoryJourney, TallyBrandsGreetingTakesUpTheMissionToBeatHim) {
  EnterWorld();
  ASSERT_FALSE(Running("M0028"));
  GameUtil::PlayEvent(eEventType::Meet_Boss_SC);
  ASSERT_TRUE(TalkThrough());
  EXPECT_TRUE(Running("M0028"));
  EXPECT_TRUE(USER::Event()->IsDone(eEventType::Meet_Boss_SC));
}

// Busy with a rival gang's gunman when the squad opens fire, he keeps his gun on the rival; the squad's first hit
// greets it all the same, so that the mission to beat him runs before he can fall.
TEST_F(StoryJourney, TallyBrandBusyWithARivalGreetsTheSquadAtItsFirstHit) {
  EnterWorld();
  WorldMain::Inst()->MoveMap("Zone_X12Y14", Vec3(-9, 5, 0));
  ASSERT_TRUE(ArriveIn("Zone_X12Y14"));
  Ref<Monster_Battle_N_SC_Hikan> tally;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (const auto found = c.As<Monster_Battle_N_SC_Hikan>()) tally = found;
  }
  ASSERT_TRUE(tally);
  const Ref<BaseChar> rival =
      SpawnManager::SpawnRealtimeMob("ApexRifleman6", 6, Vec3(-15, -3, 0), true, eSpawnEffectType::None);
  ASSERT_TRUE(rival);
  tally->StartBattle(rival);

  // Up to him, firing.
  Press(StickHome(), StickFinger);
  Press(ActionButton(), kFireFinger);
  const bool hit = StepUntil(
      [&] {
        if (Math::Distance(PosOf(tally), LeaderPos()) > 3) {
          Steer(PosOf(tally));
        } else {
          MoveTo(StickHome(), StickFinger);
        }
        return tally->HP < tally->MaxHP;
      },
      20);
  Release(StickFinger);
  ASSERT_TRUE(hit) << "the squad's fire reached him";
  Release(kFireFinger);
  EXPECT_TRUE(tally->Target && !tally->Target->IsPC()) << "his gun is still on the rival";
  ASSERT_TRUE(TalkThrough());
  EXPECT_TRUE(Running("M0028"));
}

}  // namespace
