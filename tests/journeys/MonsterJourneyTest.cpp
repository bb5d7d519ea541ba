#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiRect.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/Rope.h"
#include "monsters/factions/FactionBosses.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserStory.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "support/GameTest.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowEnding.h"
#include "world/BgManager.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"
#include "world/Gate.h"
#include "world/WorldMain.h"

namespace {

constexpr int kStickFinger = 1, kFireFinger = 2;
constexpr const char *kCamp = "Zone_X11Y15", *kPass = "Zone_X13Y13", *kStrip = "Zone_X14Y13";

// The squad meets the monsters of the Basin's far end, acting through the stick, the action button and taps.
class MonsterJourney : public GameTest {
 protected:
  static Vec2 LeaderPos() { return CharManager::LeaderPos(); }
  static Ref<WorldMain> Conductor() { return WorldMain::Inst(); }
  static Vec2 PosOf(Ref<Component> thing) { return thing->GetNode().Position(); }
  static Vec2 StickHome() {
    return UIWindowControl::This->MoveCtrl->NodeRef()->Get<GuiRect>()->ScreenBounds().Center();
  }
  static Vec2 ActionButton() {
    return GuiProbe::TouchPointOf(UIWindowControl::This->ControlBtn->Get<GuiControl>()).value();
  }
  void Steer(Vec2 goal) {
    MoveTo(StickHome() + Math::Normalize(goal - LeaderPos()) * 90.f * GuiCanvas::ScreenScale(), kStickFinger);
  }

  [[nodiscard]] bool WalkTo(Vec2 goal, double seconds = 60) {
    Press(StickHome(), kStickFinger);
    const bool arrived = StepUntil(
        [&] {
          Steer(goal);
          return Math::Distance(goal, LeaderPos()) < 0.4f;
        },
        seconds);
    Release(kStickFinger);
    return arrived;
  }

  [[nodiscard]] bool GoTo(const std::string& mapID, Vec2 at) {
    Conductor()->MoveMap(mapID, Vec3(at, 0));
    return StepUntil([&] { return BgManager::CurMapID() == mapID && !Conductor()->IsLoading; }, 30);
  }

  // The player reads each line of whatever conversation is open, until `done`.
  [[nodiscard]] bool ReadOnUntil(const std::function<bool()>& done, double seconds) {
    return StepUntil(
        [&] {
          if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) talk->OnNext();
          Wait(0.2);
          return done();
        },
        seconds);
  }

  static Ref<NPC> FindNPC(const std::string& id) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (npc && npc->GetNPCID() == id) return npc;
    }
    return nullptr;
  }

  // The squad stays on its feet: these journeys are about what the monsters do, not about surviving them.
  static void KeepSquadStanding() {
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member && member->IsLive()) member->HP = member->MaxHP;
    }
  }
};

// The last mission: at the tilt-rotor on the Last Strip it completes, the aircraft runs down the strip under the
// bombs, the ending and its last conversation play, and the squad wakes in the camp with its controls.
TEST_F(MonsterJourney, TheLastMissionEndsUnderBombsAndTheSquadWakesInTheCamp) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kStrip, {-20, 1.5f}));
  const Ref<NPC> aircraft = FindNPC("3006");
  ASSERT_TRUE(aircraft) << "the tilt-rotor waits on the strip";
  const Vec2 parked = PosOf(aircraft);
  ASSERT_TRUE(MissionManager::Inst()->AcceptMission("M1004"));
  Step(5);
  Screenshot("LastStrip_TheAircraftWaits");
  ExpectCleanTexts();

  // Into the trigger by its side; the event takes the controls at once.
  Press(StickHome(), kStickFinger);
  const bool boarded = StepUntil(
      [&] {
        Steer(parked + Vec2(-2.5f, -2.5f));
        return Conductor()->IsEvent;
      },
      60);
  Release(kStickFinger);
  ASSERT_TRUE(boarded);
  EXPECT_TRUE(USER::GetMission("M1004")->IsComplete());

  // It runs to the right with the camera on it, and the bombs shake the view.
  bool shook = false;
  float ran = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        shook |= CameraEffector::IsValid() && CameraEffector::Inst()->IsWorking;
        const float before = ran;
        if (aircraft) ran = std::max(ran, PosOf(aircraft).x - parked.x);
        if (before < 12 && ran >= 12) Screenshot("LastStrip_UnderBombs");
        return UIWindowManager::IsShow<UIWindowEnding>();
      },
      30));
  EXPECT_TRUE(shook);
  EXPECT_GT(ran, 20);
  Wait(1);
  Screenshot("LastStrip_TheEnding");
  ExpectCleanTexts();

  ASSERT_TRUE(ReadOnUntil(
      [] {
        return BgManager::CurMapID() == kCamp && !Conductor()->IsLoading && !UIWindowManager::IsShow<UIWindowEnding>();
      },
      90));
  Wait(1);
  EXPECT_FALSE(Conductor()->IsEvent);
  EXPECT_LT(Math::Distance(LeaderPos(), Vec2(0, -4)), 0.6f);
  EXPECT_EQ(CameraFollow::Inst()->Player, CharManager::LeaderInst()->NodeRef());
  Screenshot("LastStrip_BackInTheCamp");
  // The stick moves the leader again.
  EXPECT_TRUE(WalkTo(LeaderPos() + Vec2(2, 0), 10));
}

// Marcus keeps the pass. Met, he speaks and his music plays; each fifth of his health he has lost brings a drop of
// troops; felled, he limps out by the gate on the right with the camera on him, his parting words play, and the
// camera and the controls come back to the squad.
TEST_F(MonsterJourney, MarcusCallsADropAtEachFifthAndLimpsOutByTheRightHandGate) {
  EnterWorld();
  ASSERT_TRUE(GoTo(kPass, {13, 7.5f}));
  Ref<Monster_Battle_N_APEX_Marcus> marcus;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    if (const auto m = c.As<Monster_Battle_N_APEX_Marcus>()) marcus = m;
  }
  ASSERT_TRUE(marcus) << "he keeps the yard behind the wall";
  Ref<Gate> right;
  for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
    if (gate && gate->DirType == eMapGateDirType::Right) right = gate;
  }
  ASSERT_TRUE(right);
  // A squad fresh from the wreck would need the whole evening for him; at half his health he still lasts long enough
  // between his fifths to call each drop.
  marcus->MaxHP = marcus->HP = marcus->MaxHP / 2;
  Screenshot("KestrelPass_TheYard");
  ExpectCleanTexts();

  // Into the yard through the gap, firing.
  bool met = false, music = false, firing = false;
  std::vector<float> stagesAt;
  int troops = 0;
  Press(StickHome(), kStickFinger);
  Press(ActionButton(), kFireFinger);
  const bool felled = StepUntil(
      [&] {
        KeepSquadStanding();
        if (const auto talk = UIWindowManager::Find<UIWindowDialogue>(); talk && talk->IsShow()) {
          // The conversation takes the touches; once it is read the thumb goes back on the fire button.
          met = firing = true;
          talk->OnNext();
          return false;
        }
        if (std::exchange(firing, false)) {
          Release(kFireFinger);
          Press(ActionButton(), kFireFinger);
        }
        music |= EnemyChar::HasSpawnedBossFlag(eSpawnedBossFlag::Boss) && SoundManager::Inst()->BGM->IsPlaying();
        if (marcus->SPATK_Count > std::ssize(stagesAt)) stagesAt.push_back(marcus->HealthRate());
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) troops += c && c->CharID() == "ApexRifleman4";
        if (Math::Distance(PosOf(marcus), LeaderPos()) > 6) {
          Steer(PosOf(marcus));
        } else {
          MoveTo(StickHome(), kStickFinger);
        }
        return marcus->IsEscaping;
      },
      300);
  Release(kFireFinger);
  Release(kStickFinger);
  ASSERT_TRUE(felled) << "his health: " << marcus->HealthRate() << "%";
  EXPECT_TRUE(met) << "the meeting";
  EXPECT_TRUE(music);
  ASSERT_EQ(stagesAt.size(), 4u);
  for (size_t i = 0; i < stagesAt.size(); ++i) EXPECT_LE(stagesAt[i], 80 - 20 * static_cast<float>(i)) << i;
  EXPECT_GT(troops, 0) << "the drops brought troops";

  // He walks out to the right, the camera on him and the controls locked.
  EXPECT_FALSE(UIWindowControl::This->Enabled);
  EXPECT_EQ(CameraFollow::Inst()->Player, marcus->NodeRef());
  Wait(2);
  Screenshot("KestrelPass_HeLimpsOff");
  const float startX = PosOf(marcus).x;
  bool farewell = false;
  ASSERT_TRUE(ReadOnUntil(
      [&] {
        KeepSquadStanding();
        farewell |= UIWindowManager::IsShow<UIWindowDialogue>();
        return !marcus || !marcus->IsEscaping;
      },
      60));
  EXPECT_TRUE(farewell) << "his parting words";
  EXPECT_TRUE(ReadOnUntil([] { return !UIWindowManager::IsShow<UIWindowDialogue>(); }, 20));
  EXPECT_TRUE(USER::Event()->IsDone(eEventType::Kill_Boss_AP));
  EXPECT_EQ(CameraFollow::Inst()->Player, CharManager::LeaderInst()->NodeRef());
  EXPECT_TRUE(UIWindowControl::This->Enabled);
  EXPECT_GT(right->GetNode().Position().x, startX);
  Screenshot("KestrelPass_HeIsGone");
  EXPECT_TRUE(WalkTo(LeaderPos() + Vec2(-2, 0), 10));
}

}  // namespace
