#include <gmock/gmock.h>

#include "combat/CharManager.h"
#include "combat/InjuryObj.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "player/GameUtil.Squad.h"
#include "support/Arena.h"
#include "support/GameTest.h"
#include "ui/AimDialog.h"
#include "ui/CastingDialog.h"
#include "ui/ChatDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/InjuryDialog.h"
#include "ui/MasteryUpDialog.h"
#include "ui/TeamDialog.h"
#include "ui/framework/UIWindowManager.h"
#include "world/GameTimeManager.h"

namespace {

class Dialogs : public Arena {
 protected:
  // Where a dialog over this point of the world stands on the screen.
  static Vec2 ScreenOf(Vec3 world) { return Util::WorldToScreenPoint(world); }
  static Vec2 At(Ref<Component> dialog) { return dialog->GetNode().Position(); }
  static bool IsShown(AnyNode node) { return node && node->IsActiveInTree(); }
  static std::vector<Ref<ChatDialog>> BubblesOver(Ref<BaseChar> c) {
    std::vector<Ref<ChatDialog>> found;
    for (const auto& bubble : UIWindowManager::Inst()->UIDialog->GetAllBelow<ChatDialog>()) {
      if (bubble->Owner == c->NodeRef() && !bubble->Removed) found.push_back(bubble);
    }
    return found;
  }
};

TEST_F(Dialogs, APlateFollowsItsMemberAndGoesBackToThePoolWithIt) {
  Begin({"10001", "10003"});
  const Ref<TeamChar> member = Member(2);
  const Ref<TeamDialog> plate = member->TeamDialog;
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->GetNode().Parent(), UIWindowManager::Inst()->UIDialog);
  EXPECT_EQ(plate->Name->Text, member->GetName());
  EXPECT_EQ(Leader()->TeamDialog->Name->Color, GameColor::LearderName);
  EXPECT_EQ(plate->Name->Color, Rgba::White);

  Walk({1, 0}, 1);
  Wait(0.5);
  const Vec3 head = member->GetNode().Position() + member->LocalTop * member->Scale();
  EXPECT_NEAR(Math::Distance(At(plate), ScreenOf(head)), 0, 0.5f);
  EXPECT_EQ(plate->Ammo->Text, std::to_string(member->CurAmmo()));

  // Hidden while it moves, it is by the member again in the frame it is shown: over the head, or, behind the leader
  // walking on, under the feet, where it does not hide her.
  plate->SetActive(false);
  Walk({0, 1}, 0.5);
  plate->SetActive(true);
  const Vec2 now = ScreenOf(member->GetNode().Position() + member->LocalTop * member->Scale());
  const Vec2 feet = ScreenOf(member->GetNode().Position());
  const Rect2 box = plate->MyRect()->ScreenBounds();
  EXPECT_NEAR(At(plate).x, now.x, 0.5f);
  EXPECT_TRUE(std::abs(At(plate).y - now.y) < 0.5f || std::abs(box.Top() - feet.y) < 2)
      << box.y << " to " << box.Top() << ", head at " << now.y << ", feet at " << feet.y;

  const Ref<AimDialog> aim = member->AimDialog;
  member->Remove();
  Step();
  EXPECT_TRUE(plate->Removed);
  EXPECT_FALSE(IsShown(plate));
  EXPECT_TRUE(aim->Removed);
  EXPECT_FALSE(member->TeamDialog);
}

TEST_F(Dialogs, OnlyTheLeaderShowsTheAimAndItTurnsWithTheLeader) {
  Begin({"10001", "10003"});
  EXPECT_TRUE(IsShown(Leader()->AimDialog));
  EXPECT_FALSE(IsShown(Member(2)->AimDialog));
  // Aimed up, it runs through the leader's own plate: it is drawn under the squad's plates, her own included.
  for (const auto& member : {Leader(), Member(2)}) {
    ASSERT_EQ(member->TeamDialog->GetNode().Parent(), Leader()->AimDialog->GetNode().Parent());
    EXPECT_LT(Leader()->AimDialog->GetNode().SiblingIndex(), member->TeamDialog->GetNode().SiblingIndex());
  }
  for (const Vec2& stick : {Vec2(0, 1), Vec2(-1, 0), Vec2(1, -1)}) {
    Steer(Math::Normalize(stick));
    Wait(0.5);
    const float facing = Math::AngleOf(Vec2(Leader()->GetCurDir()));
    EXPECT_NEAR(std::remainder(Leader()->AimDialog->GetNode().LocalAngle() - facing, 360.0f), 0, 0.5f) << facing;
  }
  Steer({});
  // The cone opens as wide as the spread, about the way it faces.
  const auto aim = Leader()->AimDialog;
  EXPECT_NEAR(aim->Side1->LocalAngle() + aim->Side2->LocalAngle(), 360, 0.01f);
}

TEST_F(Dialogs, AMonsterPlateIsDestroyedNotPooled) {
  Begin();
  const Ref<EnemyChar> dummy = SpawnDummy({3, 0}, 200);
  const Ref<EnemyDialog> plate = EnemyDialog::Create(dummy);
  ASSERT_TRUE(plate);
  dummy->EnemyDialog = plate;
  EXPECT_EQ(plate->Name->Text, Format("{0} {1}", STRING::GetFormat("TXT_LV", dummy->Level()), dummy->GetName()));
  EXPECT_EQ(plate->HP->Color, Rgba::FromHex(0xC00000));
  plate->SetTargeting(true);
  EXPECT_EQ(plate->Name->Color, Rgba::FromHex(0xFFFD00));

  Hurt(dummy, 50);
  Step();
  EXPECT_FLOAT_EQ(plate->HP->FillAmount(), dummy->HPRate());
  dummy->Remove();
  Step(2);
  EXPECT_FALSE(plate);
}

// A monster's plate is as wide as its level and name, which it shows whole at their own size, as a long name of the
// late road did not in a plate as narrow as a short one's; a short name keeps the plate's own width.
TEST_F(Dialogs, AMonsterPlateFitsItsNameAtFullSize) {
  Begin();
  float shortWidth = 0;
  for (const auto& [monsterID, level] : {std::pair{"Shambler", 1}, std::pair{"OlymposBreacher", 1},
                                         std::pair{"ApexPointman", 12}, std::pair{"Marcus", 22}}) {
    SCOPED_TRACE(monsterID);
    const Ref<EnemyChar> monster = SpawnDummy({3, 0}, 200, monsterID);
    monster->SetLevel(level);
    const Ref<EnemyDialog> plate = EnemyDialog::Create(monster);
    ASSERT_TRUE(plate);
    Step();
    EXPECT_FLOAT_EQ(plate->Name->ShownSize(), plate->Name->FontSize) << plate->Name->Text;
    EXPECT_FALSE(plate->Name->Overflows());
    const float width = plate->MyRect()->Size().x;
    if (shortWidth == 0) shortWidth = width;
    EXPECT_GE(width, shortWidth);
    EXPECT_LE(width, std::max(shortWidth, plate->Name->PreferredWidth() + 16)) << "no wider than its name needs";
    EXPECT_NEAR(plate->MyRect()->ScreenBounds().Center().x, At(plate).x, 1) << "still centred where it stands";
    plate->RemovePooly();
    monster->Remove();
    Step();
  }
}

TEST_F(Dialogs, AnInjuredMemberTurnsDyingWhenTheBarRunsOutOnTheGameClock) {
  Begin({"10001", "10003"});
  StopWorldClock();
  const Ref<TeamChar> member = Member(2);
  Fell(member);
  Step();
  ASSERT_TRUE(member->Injury);
  const Ref<InjuryDialog> plate = member->Injury->MyDialog;
  ASSERT_TRUE(plate);
  EXPECT_FALSE(IsShown(member->TeamDialog));
  EXPECT_TRUE(IsShown(plate->Bar));

  // While the clock stands still the bar does not move.
  Wait(1);
  EXPECT_FLOAT_EQ(plate->Fill->FillAmount(), 1);
  *GameTimeManager::time += 10;
  Step();
  EXPECT_NEAR(plate->Fill->FillAmount(), 0.5f, 0.01f);
  EXPECT_NE(member->InjuryType, eInjuryType::Dying);

  *GameTimeManager::time += 10;
  Step();
  EXPECT_EQ(member->InjuryType, eInjuryType::Dying);
  EXPECT_EQ(plate->State->Text, "<" + STRING::Get("TXT_INJURY_DYING") + ">");
  EXPECT_FALSE(IsShown(plate->Bar));
}

// Two members downed side by side call for help one over the other, each read whole.
TEST_F(Dialogs, CallsForHelpSideBySideStandClearOfEachOther) {
  Begin({"10001", "10002", "10003"});
  StopWorldClock();
  const Vec3 leader = Leader()->GetNode().Position();
  std::vector<Ref<InjuryDialog>> calls;
  for (const int slot : {2, 3}) {
    const Ref<TeamChar> member = Member(slot);
    Fell(member);
    member->GetNode().SetPosition(leader + Vec3(2 + 0.2f * static_cast<float>(slot), 0, 0));
  }
  Step();
  Step();
  for (const int slot : {2, 3}) {
    ASSERT_TRUE(Member(slot)->Injury && Member(slot)->Injury->MyDialog);
    calls.push_back(Member(slot)->Injury->MyDialog);
  }
  const Rect2 first = calls[0]->MyRect()->ScreenBounds(), second = calls[1]->MyRect()->ScreenBounds();
  EXPECT_FALSE(first.Overlaps(second)) << "the two calls lie over each other";
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_NEAR(At(calls[i]).x, ScreenOf(Member(static_cast<int>(i) + 2)->GetNode().Position()).x, 1)
        << "each stays over its own member";
  }
}

// A member downed by the top of the screen, or by its side, calls for help in words read whole: the call is moved in
// from the edge that would cut it, and stays over her where there is room.
TEST_F(Dialogs, ACallForHelpByTheScreensEdgeIsReadWhole) {
  Begin({"10001", "10003"});
  StopWorldClock();
  const Ref<TeamChar> member = Member(2);
  Fell(member);
  Step();
  ASSERT_TRUE(member->Injury && member->Injury->MyDialog);
  const Ref<InjuryDialog> call = member->Injury->MyDialog;
  const Vec2 screen = Screen::Size();
  for (const Vec2& feet : {Vec2(screen.x / 2, screen.y - 12), Vec2(6, screen.y / 2), Vec2(screen.x - 6, screen.y / 2),
                           Vec2(screen.x / 2, screen.y / 2)}) {
    SCOPED_TRACE(Format("her feet at {0}, {1}", feet.x, feet.y));
    const Vec3 at = Camera::Main()->ScreenToWorld(Vec3(feet, 0));
    member->GetNode().SetPosition(Vec3(at.x, at.y, 0));
    Step();
    Step();
    const Rect2 box = call->MyRect()->ScreenBounds();
    EXPECT_GE(box.x, 0) << "cut by the left of the screen";
    EXPECT_LE(box.Right(), screen.x) << "cut by the right of the screen";
    EXPECT_LE(box.Top(), screen.y) << "cut by the top of the screen";
    if (feet.y < screen.y / 2 + 1) {
      EXPECT_GT(box.y, ScreenOf(member->GetNode().Position()).y) << "not over her, with room over her";
    }
  }
}

TEST_F(Dialogs, TheReloadFillsOverItsTimeAndStaysFullUntilItEnds) {
  Begin();
  const Ref<TeamDialog> plate = Leader()->TeamDialog;
  plate->PlayReload(2);
  EXPECT_FALSE(IsShown(plate->Ammo));
  Wait(1);
  EXPECT_NEAR(plate->Reload->FillAmount(), 0.5f, 0.05f);
  Wait(1.5);
  EXPECT_FLOAT_EQ(plate->Reload->FillAmount(), 1);
  EXPECT_EQ(plate->ReloadEndTime, 0);
  EXPECT_TRUE(IsShown(plate->Reload));
  plate->EndReload();
  EXPECT_TRUE(IsShown(plate->Ammo));

  // A plate that reads out no ammunition never shows a reload.
  const Ref<TeamDialog> robot = TeamDialog::Create(Leader(), false);
  robot->PlayReload(2);
  EXPECT_FALSE(IsShown(robot->Mag));
  EXPECT_FALSE(IsShown(robot->Reload));
  EXPECT_EQ(robot->ReloadEndTime, 0);
}

TEST_F(Dialogs, ACastingBarCallsBackOnceAndMayBePlayedAgainFromItsCallback) {
  Begin();
  const Ref<EnemyChar> dummy = SpawnDummy({3, 0});
  const Ref<CastingDialog> bar = CastingDialog::Create(dummy);
  ASSERT_TRUE(bar);
  EXPECT_FALSE(IsShown(bar));
  int calls = 0;
  bar->Play(3, {bar, [&] {
                  if (++calls == 1) bar->Play(1, {bar, [&] { calls += 10; }});
                }});
  EXPECT_TRUE(IsShown(bar));
  Wait(2.9);
  EXPECT_EQ(calls, 0);
  Wait(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsShown(bar));  // played again
  Wait(1.2);
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(IsShown(bar));
  Wait(1);
  EXPECT_EQ(calls, 11);

  // Pooled while it runs, it comes back idle and hidden.
  bar->Play(2, {bar, [&] { ++calls; }});
  bar->RemovePooly();
  EXPECT_EQ(bar->RemainCastringTime, 0);
  Wait(3);
  EXPECT_EQ(calls, 11);
}

TEST_F(Dialogs, ASpeakerHasOneBubbleAndANewLineReplacesTheOld) {
  Begin();
  const Ref<TeamChar> leader = Leader();
  ChatDialog::Play(leader, ChatDialogData::CreateText("Reloading!"), {});
  Step(2);
  auto bubbles = BubblesOver(leader);
  ASSERT_EQ(bubbles.size(), 1u);
  const Ref<ChatDialog> first = bubbles[0];
  Wait(0.3);
  // A text page is 25 wider than its text and 40 high.
  EXPECT_NEAR(first->MyRect()->Size().x, first->ContentsText->PreferredWidth() + 25, 0.5f);
  EXPECT_NEAR(first->MyRect()->Size().y, 40, 0.5f);
  EXPECT_NEAR(first->GetNode().LocalScale().x, 1, 0.01f);

  ChatDialog::Play(leader, ChatDialogData::CreateText("Grenade!"), {});
  Step(3);
  EXPECT_LE(BubblesOver(leader).size(), 1u);
  Wait(0.12);
  bubbles = BubblesOver(leader);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->ContentsText->Text, "Grenade!");
  EXPECT_EQ(ChatDialog::List->size(), 1u);

  // The page stays 1.75 s after its pop-in, shrinks, and the bubble goes 1.75 s later.
  Wait(1.8);
  EXPECT_NEAR(bubbles[0]->GetNode().LocalScale().x, 1, 0.01f);
  Wait(0.3);
  EXPECT_NEAR(bubbles[0]->GetNode().LocalScale().x, 0, 0.01f);
  Wait(2);
  EXPECT_TRUE(BubblesOver(leader).empty());
  EXPECT_TRUE(ChatDialog::List->empty());
}

TEST_F(Dialogs, ABubbleThatIsClearedOrLosesItsSpeakerLeavesNothingBehind) {
  Begin({"10001", "10003"});
  const Ref<TeamChar> member = Member(2);
  ChatDialog::Play(member, ChatDialogData::CreateNone(), {});
  Step(2);
  ASSERT_EQ(BubblesOver(member).size(), 1u);
  const Ref<ChatDialog> bubble = BubblesOver(member)[0];
  EXPECT_TRUE(IsShown(bubble->ContentsImage));

  // The replacement waits for the old bubble to shrink; a speaker gone meanwhile gets none.
  ChatDialog::Play(member, ChatDialogData::CreateText("Moving!"), {});
  member->Remove();
  Wait(0.3);
  EXPECT_TRUE(bubble->Removed);
  EXPECT_TRUE(BubblesOver(member).empty());

  // A pooled bubble does not carry its shrinking into its next life.
  ChatDialog::Play(Leader(), ChatDialogData::CreateImage("UI_Icon_Radio", 0.55f), {});
  Step(2);
  UIWindowManager::Inst()->ClearDialog();
  EXPECT_TRUE(ChatDialog::List->empty());
  ChatDialog::Play(Leader(), ChatDialogData::CreateText("Contact!"), {});
  Wait(1);
  ASSERT_EQ(BubblesOver(Leader()).size(), 1u);
  EXPECT_NEAR(BubblesOver(Leader())[0]->GetNode().LocalScale().x, 1, 0.01f);
}

// A rise in mastery names the weapon in hand, through the item table.
TEST_F(Dialogs, TheMasteryLineNamesTheWeaponFadesInAndGoesBackToThePool) {
  Begin();
  GameUtil::AddMasteryExp(100'000);
  const auto lines = UIWindowManager::Inst()->UIDialog->GetAllBelow<MasteryUpDialog>();
  ASSERT_EQ(lines.size(), 1u);
  const Ref<MasteryUpDialog> line = lines[0];
  const std::string weapon = ITEM_INFO::GetName(Leader()->MainWeaponData()->WeaponID, 0, false);
  ASSERT_FALSE(weapon.empty());
  EXPECT_THAT(line->Msg->Text, testing::HasSubstr(weapon));
  EXPECT_EQ(line->Owner, Leader()->NodeRef());
  Wait(0.4);
  EXPECT_NEAR(line->Group->Alpha, 1, 0.01f);
  Wait(2.1);
  EXPECT_TRUE(line->Removed);
  EXPECT_FALSE(IsShown(line));
}

}  // namespace

namespace {

class DialogsInTheWorld : public GameTest {};

// The camera follows the leader after the frame's updates; the plates must be placed after it, or they trail.
TEST_F(DialogsInTheWorld, PlatesStayOnTheirOwnersWhileTheCameraCatchesUp) {
  EnterWorld();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  ASSERT_TRUE(leader && leader->TeamDialog);
  leader->SetPos(leader->GetNode().Position() + Vec3(1.5f, 0.5f, 0));
  float moved = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const Vec3 eye = Camera::Main()->GetNode().Position();
    Step();
    moved = std::max(moved, Math::Distance(eye, Camera::Main()->GetNode().Position()));
    const Vec3 head = leader->GetNode().Position() + leader->LocalTop * leader->Scale();
    EXPECT_NEAR(Math::Distance(Vec2(leader->TeamDialog->GetNode().Position()), Vec2(Util::WorldToScreenPoint(head))), 0,
                0.5f)
        << frame;
  }
  EXPECT_GT(moved, 0.01f);  // the camera did move
}

}  // namespace
