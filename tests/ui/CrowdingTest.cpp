#include "combat/InjuryObj.h"
#include "combat/TeamChar.h"
#include "data/chars/CharInfo.h"
#include "data/items/ItemInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiGraphic.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiToggle.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Screen.h"
#include "journeys/FieldJourney.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/Survivor.h"
#include "monsters/TeamDrone.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserStory.h"
#include "presentation/effects/EffectCtrl.h"
#include "presentation/effects/FloatingText.h"
#include "support/Skirmish.h"
#include "ui/BaseDialog.h"
#include "ui/ChatDialog.h"
#include "ui/DropItemDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/FieldPlates.h"
#include "ui/GateNameDialog.h"
#include "ui/HudCover.h"
#include "ui/InjuryDialog.h"
#include "ui/InteractionDialog.h"
#include "ui/MasteryUpDialog.h"
#include "ui/NOTICE.h"
#include "ui/TeamDialog.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIPopupMonologue.h"
#include "ui/UIPopupProgress.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/notices/UIItemNotice.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/inventory/UIWindowItemInfo.h"
#include "windows/menu/UIWindowHelp.h"
#include "world/BgManager.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/InteractionObj.h"
#include "world/SpawnManager.h"
#include "world/WorldMain.h"

namespace {

// What the field shows over the squad must leave the squad's name plates readable.
class Crowding : public FieldJourney {
 protected:
  // A few steps on into the field, a box of scrap dropped just ahead of the leader, and its name up.
  Ref<DropItemBox> ABoxAhead() {
    EXPECT_TRUE(WalkTo(LeaderPos() + Vec2(5, 0)));
    GameUtil::DropItem(ToVec3(LeaderPos() + Vec2(2, 1)), "50001", 0, 3, false);
    Wait(2);
    const auto boxes = Scene::FindAll<DropItemBox>();
    return boxes.empty() ? Ref<DropItemBox>() : boxes.front();
  }

  // The squad moved into `zone`, its monsters gone, and that zone's bottom edge to `to`; none if it has no such edge.
  Ref<Gate> BottomEdgeOf(const std::string& zone, const std::string& to) {
    WorldMain::Inst()->MoveMap(zone, Vec3(0));
    if (!StepUntil([&] { return BgManager::CurMapID() == zone && !WorldMain::Inst()->IsLoading; }, 30)) return {};
    CharManager::Inst()->ClearAllEnemys();
    const Ref<Gate> gate = BgManager::FindGate(to);
    return gate && gate->Mark && gate->DirType == eMapGateDirType::Down ? gate : Ref<Gate>();
  }

  // After `seconds` one line is left, standing where a line alone stands (`alone`, from AloneOverTheWorkshop).
  void ExpectAloneInItsPlace(double seconds, float alone) {
    Wait(seconds);
    const auto shown = Scene::FindAll<UIItemNotice>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(Extent(shown[0]->GetNode().FindChild("Shade")).y, alone, 1) << "it stays out of its place";
  }

  static void FillSquad() {
    for (int slot = 1; slot <= 4; ++slot) {
      if (USER::GetTeam(slot)) continue;
      for (const std::string& id : CHAR_INFO::GetAllCharIDs()) {
        if (USER::IsTeam(id)) continue;
        USER::UnlockChar(id, slot)->TeamSlot = slot;
        CharManager::Inst()->CreateTeamChar(slot, true, true);
        break;
      }
    }
    CharManager::Inst()->UpdateMemberFollow();
  }
  // In the field with all four places of the squad filled and nothing else about, settled a second.
  void EnterWithTheSquadAlone() {
    EnterWorld();
    FillSquad();
    CharManager::Inst()->ClearAllEnemys();
    Wait(1);
  }
  // In the field with Wren met and all four places of the squad filled, their cards shown.
  void EnterWithTheWholeSquad() {
    EnterWorld();
    USER::SaveStoryStep("Join_4001", eStoryStepState::End);
    FillSquad();
    UIWindowControl::This->UpdateTeams();
  }
  // With the workshop's window open, where a line stands when it is alone; none is left shown.
  float AloneOverTheWorkshop(const std::string& line) {
    EnterWorld();
    GameUtil::OnFunction(eFunction::BC_Work, "2004");
    EXPECT_TRUE(UIWindow::TopWindow);
    NOTICE::Show(line);
    Wait(1);
    const float alone = Extent(Scene::FindAll<UIItemNotice>().front()->GetNode().FindChild("Shade")).y;
    NOTICE::AllClear();
    Wait(1);
    return alone;
  }
  // The toast lines that are seen now, each with its text.
  static std::vector<std::pair<std::string, Rect2>> SeenLines() {
    std::vector<std::pair<std::string, Rect2>> seen;
    for (const Ref<UIItemNotice>& line : Scene::FindAll<UIItemNotice>()) {
      const auto box = line->ShownBox();
      const auto labels = line->GetNode().GetAllBelow<GuiLabel>();
      if (box && !labels.empty()) seen.emplace_back(labels.front()->Text, *box);
    }
    return seen;
  }
  // Watches the toast lines for `seconds`: no two are seen over each other, nor one over `kept`. Gives the texts in
  // the order they were first seen that hold `done` or `next`.
  std::vector<std::string> WatchLines(double seconds, const std::string& done, const std::string& next,
                                      std::optional<Rect2> kept = std::nullopt) {
    std::vector<std::string> order;
    for (double waited = 0; waited < seconds; waited += 0.05) {
      Wait(0.05);
      const auto seen = SeenLines();
      for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
          EXPECT_FALSE(seen[i].second.Overlaps(seen[j].second))
              << seen[i].first << " over " << seen[j].first << " at " << waited << " s " << seen[i].second.x << ","
              << seen[i].second.y << " " << seen[i].second.width << "x" << seen[i].second.height << " / "
              << seen[j].second.x << "," << seen[j].second.y << " " << seen[j].second.width << "x"
              << seen[j].second.height;
        }
        if (kept) EXPECT_FALSE(seen[i].second.Overlaps(*kept)) << seen[i].first << " at " << waited << " s";
        for (const std::string* text : {&done, &next}) {
          if (seen[i].first.find(*text) != std::string::npos && std::ranges::find(order, *text) == order.end()) {
            order.push_back(*text);
          }
        }
      }
    }
    return order;
  }
  // The mission that the bunks finish, taken up and its news gone; the news that it is done and of the next.
  std::pair<std::string, std::string> AMissionToFinish(const char* missionID) {
    MissionManager::Inst()->AcceptMission(missionID);
    Wait(5);
    const Shared<UserMission> mission = USER::Story()->GetMission(missionID);
    EXPECT_TRUE(mission && mission->IsProgress());
    if (!mission || !mission->Data) return {};
    const auto next = MISSION_INFO::Get(mission->Data->NextMissionID);
    EXPECT_TRUE(next);
    return {STRING::GetFormat("TXT_COMPLETE_MISSION", mission->Data->RewardEXP),
            next ? STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get(next->MissionName)) : std::string()};
  }
  static void Finish(const char* missionID) {
    MissionManager::Inst()->CompleteMission(USER::Story()->GetMission(missionID));
  }
  // Odile at Lantern with a full squad, none of them yet by her.
  Ref<NPC> OdileWithAFullSquad() {
    EnterWorld();
    FillSquad();
    WorldMain::Inst()->MoveMap("Zone_X11Y15", Vec3(10, 5, 0));
    EXPECT_TRUE(StepUntil([] { return BgManager::CurMapID() == "Zone_X11Y15" && !WorldMain::Inst()->IsLoading; }, 30));
    return BgManager::GetNPC("4001");
  }
  // The screen rectangle round everything shown below a widget.
  static Rect2 Extent(Ref<SceneNode> node) {
    std::optional<Rect2> extent;
    for (const Ref<GuiRect>& rect : node->GetAllBelow<GuiRect>()) {
      if (!rect->GetNode().IsActiveInTree()) continue;
      const Rect2 box = rect->ScreenBounds();
      if (box.width <= 0 || box.height <= 0) continue;
      extent = extent ? Rect2::Between(glm::min(extent->Min(), box.Min()), glm::max(extent->Max(), box.Max())) : box;
    }
    return extent.value_or(Rect2{});
  }
  static std::vector<std::pair<std::string, Rect2>> Plates() {
    std::vector<std::pair<std::string, Rect2>> plates;
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member->TeamDialog && member->TeamDialog->GetNode().IsActiveInTree()) {
        plates.emplace_back(member->GetName(), Extent(member->TeamDialog->NodeRef()));
      }
    }
    return plates;
  }
  // The plates that the rectangle lies over.
  static std::vector<std::string> Covered(const Rect2& box) {
    std::vector<std::string> names;
    for (const auto& [name, plate] : Plates()) {
      if (plate.Overlaps(box)) names.push_back(name);
    }
    return names;
  }
  static Rect2 OnScreen(Ref<SpriteView> sprite) {
    const Rect2 local = sprite->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(sprite->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(sprite->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  }
  // A text in the world, with its outline, on the screen.
  static Rect2 OnScreen(Ref<WorldText> text) {
    const Rect2 local = text->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(text->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(text->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  }
  // Moves a thing in the world so that what shows it on the screen goes from one point of the screen to another.
  static void MoveOnScreen(Ref<SceneNode> thing, Vec2 from, Vec2 to) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 shift = camera->ScreenToWorld(Vec3(to, 0)) - camera->ScreenToWorld(Vec3(from, 0));
    thing->SetPosition(thing->Position() + Vec3(shift.x, shift.y, 0));
  }
};

// A new mission's line runs above the squad, every member's bubble stands beside the plates and the other bubbles, and
// the name of the one the leader has come to talk to stays off the leader's plate.
TEST_F(Crowding, TheSquadsPlatesStayClearOfToastsBubblesAndNames) {
  EnterWorld();
  FillSquad();
  // A few steps along the track, and the squad forms up round the leader.
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(5, 0)));
  Wait(2);
  ASSERT_EQ(Plates().size(), 4u);

  // The others stand well north of the leader, as they do in a ring or behind a leader walking south.
  const auto& squad = CharManager::Inst()->Teams;
  for (size_t i = 1; i < squad.size(); ++i) {
    squad[i]->SetPos(CharManager::LeaderInst()->GetNode().Position() + Vec3(-1.6f + 1.1f * i, 1.6f, 0));
  }
  Step(2);
  NOTICE::Show(STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0000")));
  Wait(0.6);
  const auto toasts = Scene::FindAll<UIItemNotice>();
  ASSERT_FALSE(toasts.empty());
  for (const Ref<UIItemNotice>& toast : toasts) {
    EXPECT_THAT(Covered(Extent(toast->GetNode().FindChild("Shade"))), testing::IsEmpty()) << "the toast crosses them";
  }
  Screenshot("Crowding_NewMission");
  NOTICE::AllClear();

  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    ChatDialog::Play(member, ChatDialogData::CreateText(STRING::Get("TXT_CHAR_10001") + "!"), {});
  }
  Wait(0.4);
  const auto& bubbles = *ChatDialog::List;
  for (size_t i = 0; i < bubbles.size(); ++i) {
    EXPECT_THAT(Covered(Extent(bubbles[i]->NodeRef())), testing::IsEmpty()) << "a bubble covers them";
    for (size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Extent(bubbles[i]->NodeRef()).Overlaps(Extent(bubbles[j]->NodeRef()))) << "two bubbles overlap";
    }
  }
  Screenshot("Crowding_Bubbles");

  // The first aid kit by the wreck is talked to from just south of it.
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name && kit->Name->GetNode().IsActiveInTree());
  ASSERT_TRUE(WalkTo(PosOf(kit) - Vec2(0, 1.2f)));
  Wait(1);
  const Rect2 leaderPlate = Extent(CharManager::LeaderInst()->TeamDialog->NodeRef());
  EXPECT_FALSE(OnScreen(kit->Name).Overlaps(leaderPlate)) << "the kit's name lies over the leader's plate";
  Screenshot("Crowding_ByTheKit");

  // Come at it from just north, the hand that marks it, and the edge's plate further along the track, rise over her
  // plate rather than hide it.
  const auto marksClear = [&](const char* where) {
    const Rect2 plate = Extent(CharManager::LeaderInst()->TeamDialog->NodeRef());
    int shown = 0;
    for (const Ref<InteractionDialog>& mark : Scene::FindAll<InteractionDialog>()) {
      if (!mark->GetNode().IsActiveInTree() || mark->Removed) continue;
      ++shown;
      EXPECT_FALSE(Extent(mark->NodeRef()).Overlaps(plate)) << "a hand lies over the leader's plate " << where;
    }
    for (const Ref<GateNameDialog>& edge : Scene::FindAll<GateNameDialog>()) {
      if (edge->GetNode().IsActiveInTree() && !edge->Removed)
        EXPECT_FALSE(Extent(edge->NodeRef()).Overlaps(plate)) << "an edge's plate lies over hers " << where;
    }
    return shown;
  };
  CharManager::LeaderInst()->SetPos(Vec3(PosOf(kit) + Vec2(0, 0.5f), 0));
  Wait(1);
  EXPECT_GT(marksClear("north of the kit"), 0);
  const Ref<Gate> east = BgManager::FindGate("Zone_X11Y15");
  ASSERT_TRUE(east);
  CharManager::LeaderInst()->SetPos(east->LinkPos() - Vec3(1.5f, 0.9f, 0));
  Wait(1);
  marksClear("by the edge");
  Screenshot("Crowding_ByTheEdge");
}

// A member's bubble in a fight stands clear of the plates of the monsters about her, as of the squad's, where "Why
// won't it shoot?" stood over a rifleman's plate, which read "Lv 4 APEX Rifle" beside it.
TEST_F(Crowding, ABubbleStandsClearOfTheMonstersPlates) {
  EnterWorld();
  CharManager::Inst()->ClearAllEnemys();
  Wait(1);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(LeaderPos() + Vec2(3, 0));
  if (!monster->EnemyDialog) monster->EnemyDialog = EnemyDialog::Create(monster);
  ASSERT_TRUE(monster->EnemyDialog);
  int met = 0;
  for (const Vec3& from : {Vec3(1, 0, 0), Vec3(1.4f, 0.3f, 0), Vec3(0.6f, 0.5f, 0), Vec3(2, -0.2f, 0)}) {
    SCOPED_TRACE(Format("the monster {0}, {1} from her", from.x, from.y));
    monster->SetPos(leader->GetNode().Position() + from);
    Step(2);
    const Rect2 plate = Extent(monster->EnemyDialog->NodeRef());
    ChatDialog::Play(leader, ChatDialogData::CreateText("Why won't it shoot?"), {});
    Step();
    const auto& bubbles = *ChatDialog::List;
    ASSERT_FALSE(bubbles.empty());
    const Rect2 bubble = bubbles.back()->Outline();
    if (Rect2::Between({bubble.x, bubble.y - 200}, bubble.Max()).Overlaps(plate)) ++met;
    Wait(0.4);
    EXPECT_FALSE(bubbles.back()->Outline().Overlaps(Extent(monster->EnemyDialog->NodeRef())))
        << "the bubble lies over the monster's plate";
    EXPECT_FALSE(bubbles.back()->Outline().Overlaps(Extent(leader->TeamDialog->NodeRef())))
        << "the bubble lies over her plate";
    Screenshot(Format("Crowding_BubbleByAMonster_{0}_{1}", from.x, from.y));
  }
  EXPECT_GT(met, 0) << "the cases show nothing";
}

// Her "..." at the wreck stands by her head: it reached only under the end of her own plate, climbed over the plate and
// so met the scrap's name that stands over it, and climbed over that too, some 200 px over her, over the wreck.
TEST_F(Crowding, ASpeakersBubbleStandsByHerHeadAndNotOverTheNamesOverHerPlate) {
  EnterWorld();
  Wait(1);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec2 head = Util::WorldToScreenPoint(leader->GetNode().Position() + leader->LocalCenter);
  ChatDialog::Play(leader, ChatDialogData::CreateNone(), {});
  Wait(0.5);
  ASSERT_FALSE(ChatDialog::List->empty());
  const Rect2 bubble = ChatDialog::List->back()->Outline(), plate = Extent(leader->TeamDialog->NodeRef());
  Screenshot("Crowding_BubbleAtTheWreck");
  EXPECT_FALSE(bubble.Overlaps(plate)) << "the bubble lies over her plate";
  EXPECT_LT(bubble.y, plate.Top()) << "the bubble stands over her plate, " << bubble.y - head.y << " px over her head";
  int names = 0;
  for (const Ref<DropItemDialog>& name : Scene::FindAll<DropItemDialog>()) {
    if (!name->GetNode().IsActiveInTree() || name->Removed) continue;
    ++names;
    EXPECT_FALSE(bubble.Overlaps(name->MyRect()->ScreenBounds())) << "the bubble lies over a thing's name";
  }
  EXPECT_GT(names, 0) << "no name stands by the wreck";
}

// Over the HUD's buttons a plate or a name is not drawn, so none peeks out from under a button or shows through the
// stick; off them it shows again. A box's name stays over a box that lies under them.
TEST_F(Crowding, PlatesAndNamesInTheFieldGiveWayToTheHud) {
  EnterWorld();
  const Ref<DropItemBox> box = ABoxAhead();
  ASSERT_TRUE(box);
  const Ref<DropItemDialog> plate = box->Dialog;
  ASSERT_TRUE(plate && plate->GetNode().IsActiveInTree());
  const Ref<GuiGroup> shown = plate->GetNode().Get<GuiGroup>();
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name && kit->Name->GetNode().IsActiveInTree());

  const Vec2 reload = UIWindowControl::This->ReloadBtn->MyRect()->ScreenBounds().Center();
  const Vec2 stick = UIWindowControl::This->MoveCtrl->GetNode().Get<GuiRect>()->ScreenBounds().Center();
  const Vec2 middle = Screen::Size() / 2.f - Vec2(0, 120);
  struct Place {
    const char* Name;
    Vec2 At;
    bool Shown;
  };
  for (const Place& place : {Place{"under the reload button", reload, false}, Place{"over the stick", stick, false},
                             Place{"in the open", middle, true}}) {
    SCOPED_TRACE(place.Name);
    MoveOnScreen(box->NodeRef(), plate->MyRect()->ScreenBounds().Center(), place.At);
    MoveOnScreen(kit->NodeRef(), OnScreen(kit->Name).Center(), place.At);
    Step(2);
    EXPECT_EQ(shown->Alpha, place.Shown ? 1.f : 0.f) << "the drop's plate";
    EXPECT_EQ(kit->Name->Color.a, place.Shown ? 1.f : 0.f) << "the kit's name";
    Screenshot(Format("Crowding_PlateAndName_{0}", place.Shown ? "Open" : place.At == reload ? "Button" : "Stick"));
  }
}

// The line of a rise in a weapon's skill stands clear of the name of a box over the squad, which was drawn over it: in
// the quarry pit "Timber x1" hid "rises" of "Longshadow Rifle skill rises!".
TEST_F(Crowding, TheMasteryLineStandsClearOfABoxsName) {
  EnterWorld();
  const Ref<DropItemBox> box = ABoxAhead();
  ASSERT_TRUE(box && box->Dialog);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  int met = 0;
  for (const Vec3& from : {Vec3(1, 0.9f, 0), Vec3(0.5f, 1.2f, 0), Vec3(1.5f, 1.5f, 0), Vec3(-1, 1.1f, 0)}) {
    SCOPED_TRACE(Format("the box {0}, {1} from her", from.x, from.y));
    box->SetPos(leader->GetNode().Position() + from);
    Step(2);
    const Ref<MasteryUpDialog> line = MasteryUpDialog::Create(leader, leader->MainWeaponData()->WeaponID);
    ASSERT_TRUE(line);
    for (const double wait : {0.4, 0.8, 0.8}) {
      Wait(wait);
      const Rect2 name = box->Dialog->MyRect()->ScreenBounds(), shown = line->Msg->Rect()->ScreenBounds();
      if (Rect2::Between({shown.x, shown.y - 200}, shown.Max()).Overlaps(name)) ++met;
      EXPECT_FALSE(shown.Overlaps(name)) << "the line lies under the box's name";
      if (wait < 0.5) Screenshot(Format("Crowding_MasteryLineByABox_{0}_{1}", from.x, from.y));
    }
    Wait(1);
  }
  EXPECT_GT(met, 0) << "the cases show nothing";
}

// A box left behind by the screen's side shows no part of its name there: by the stick, where the name cannot be
// moved in clear of the HUD, "fle" of "Drover Rifle" stood at the left edge as the squad walked on from the wreck.
// Once the box is in, its name shows whole.
TEST_F(Crowding, ABoxsNameCutByTheScreensSideIsHiddenUntilItComesOn) {
  EnterWorld();
  const Ref<DropItemBox> box = ABoxAhead();
  ASSERT_TRUE(box && box->Dialog);
  const Ref<DropItemDialog> name = box->Dialog;
  const Vec2 screen = Screen::Size();
  const float half = name->MyRect()->ScreenBounds().width / 2;
  struct Case {
    const char* Name;
    Vec2 At;  // the box, in screen pixels from the bottom left
    bool Whole;
  };
  for (const Case& c :
       {Case{"off the left by the stick", {-40, 40}, false}, Case{"further off by the stick", {-100, 40}, false},
        Case{"off the left in the open", {-40, screen.y / 2 + 60}, true},
        Case{"in from the left", {half + 40, screen.y / 2 + 60}, true}}) {
    SCOPED_TRACE(c.Name);
    MoveOnScreen(box->NodeRef(), Util::WorldToScreenPoint(box->GetNode().Position()), c.At);
    Step(2);
    const Rect2 shown = name->MyRect()->ScreenBounds();
    const float alpha = name->GetNode().Get<GuiGroup>()->Alpha;
    const bool cut = shown.x < -0.5f && shown.Right() > 0;
    EXPECT_FALSE(cut && alpha > 0) << "read cut: " << shown.x << " to " << shown.Right();
    if (c.Whole) EXPECT_EQ(alpha, 1) << "hidden on the screen at " << shown.x << " to " << shown.Right();
  }
}

// A box on the ground beside the stick, at the screen's edge: its name does not climb over the stick and the buttons
// above it to stand far off, by another thing, as if it were that thing's; it stays by its box, or gives way to the
// HUD.
TEST_F(Crowding, ABoxsNameBesideTheHudDoesNotClimbAwayFromIt) {
  EnterWorld();
  const Ref<DropItemBox> box = ABoxAhead();
  ASSERT_TRUE(box);
  const Ref<DropItemDialog> name = box->Dialog;
  ASSERT_TRUE(name);
  const Rect2 stick = UIWindowControl::This->MoveCtrl->GetNode().Get<GuiRect>()->ScreenBounds();
  for (const Vec2& at : {Vec2(stick.x / 2, stick.Center().y), Vec2(stick.x / 2, stick.y + stick.height / 4)}) {
    SCOPED_TRACE(Format("box at {0}, {1}", at.x, at.y));
    MoveOnScreen(box->NodeRef(), Util::WorldToScreenPoint(box->GetNode().Position()), at);
    Step(2);
    if (name->GetNode().Get<GuiGroup>()->Alpha == 0.f) continue;  // given way to the HUD
    const Rect2 shown = name->MyRect()->ScreenBounds();
    const Vec2 feet = Util::WorldToScreenPoint(box->GetNode().Position());
    EXPECT_LT(std::abs(shown.Center().y - feet.y), 3 * shown.height) << "the name has left its box";
    EXPECT_FALSE(HudCover::Covers(shown)) << "the name lies under the HUD";
  }
}

// A workbench just below the screen's foot, its name only peeking in under the stick, shows no name there: it would be
// read as the stick's. Back on the screen it shows its name again.
TEST_F(Crowding, AThingBelowTheScreenShowsNoNameByTheHud) {
  EnterWorld();
  Wait(1);
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name && kit->Name->GetNode().IsActiveInTree());
  const Rect2 stick = UIWindowControl::This->MoveCtrl->GetNode().Get<GuiRect>()->ScreenBounds();
  const Vec2 foot(stick.Center().x, stick.y / 2), middle = Screen::Size() / 2.f - Vec2(0, 120);
  for (const auto& [at, shown] : {std::pair{foot, false}, std::pair{middle, true}}) {
    SCOPED_TRACE(shown ? "in the open" : "below the screen");
    MoveOnScreen(kit->NodeRef(), OnScreen(kit->Name).Center(), at);
    Step(2);
    ASSERT_TRUE(OnScreen(kit->Name).Overlaps(Rect2::Between(Vec2(0), Screen::Size()))) << "the name is off the screen";
    EXPECT_EQ(kit->Name->Color.a, shown ? 1.f : 0.f);
  }
}

// A thing or a member that stands on the screen by its side shows its whole name, moved in from the side that would cut
// it, as "Tilt-Rotor" and Bram's were; a member who stands off the screen has no plate kept on it. With the member a
// step in from the thing, where its name is moved in to, the name still rises clear of her plate, where it rose
// clear at its place half off the screen and was then moved in over the plate.
TEST_F(Crowding, ANameByTheScreensSideIsMovedInWhole) {
  EnterWorld();
  FillSquad();
  Wait(1);
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name && kit->Name->GetNode().IsActiveInTree());
  const Ref<TeamChar> member = CharManager::Inst()->Teams.back();
  ASSERT_TRUE(member && member != CharManager::LeaderInst() && member->TeamDialog);
  const Vec2 screen = Screen::Size();
  // Between the mission line and the buttons under it on the left, and the minimap and the buttons on the right.
  const float height = screen.y / 2 + 60;
  // Where the name stands over the kit in the open, moved neither in nor up.
  const Vec2 overTheKit = OnScreen(kit->Name).Center() - Vec2(Util::WorldToScreenPoint(kit->GetNode().Position()));
  for (const float x : {4.f, screen.x - 4}) {
    for (const float inward : {0.f, 102.f}) {
      SCOPED_TRACE(Format("{0}, the member {1} px in", x < screen.x / 2 ? "at the left" : "at the right", inward));
      const Vec2 foot = Util::WorldToScreenPoint(kit->GetNode().Position());
      MoveOnScreen(kit->NodeRef(), foot, Vec2(x, height) - overTheKit);
      const Vec3 feet = Camera::Main()->ScreenToWorld(Vec3(x < screen.x / 2 ? x + inward : x - inward, height - 60, 0));
      member->SetPos(Vec3(feet.x, feet.y, 0));
      Step(2);
      const Rect2 name = OnScreen(kit->Name), plate = Extent(member->TeamDialog->NodeRef());
      EXPECT_TRUE(name.x >= -0.5f && name.Right() <= screen.x + 0.5f)
          << "the kit's name, " << name.x << " to " << name.Right();
      EXPECT_EQ(kit->Name->Color.a, 1);
      EXPECT_TRUE(plate.x >= -0.5f && plate.Right() <= screen.x + 0.5f)
          << "the plate, " << plate.x << " to " << plate.Right();
      EXPECT_EQ(member->TeamDialog->GetNode().Get<GuiGroup>()->Alpha, 1);
      EXPECT_FALSE(name.Overlaps(plate)) << "the kit's name lies over her plate";
      Screenshot(Format("Crowding_NamesAtThe{0}_{1}", x < screen.x / 2 ? "Left" : "Right", inward));
    }
  }
  const Vec3 away = Camera::Main()->ScreenToWorld(Vec3(-80, height - 60, 0));
  member->SetPos(Vec3(away.x, away.y, 0));
  Step(2);
  EXPECT_LT(Extent(member->TeamDialog->NodeRef()).Center().x, 0) << "the plate stays on the screen without her";
}

// A squad bunched on one spot, as it stands after a zone loads or round the leader in a fight, still shows every name
// and every figure: the plates stand clear of each other, of the members and of a monster among them, and of a
// gate's mark. The leader's plate stays by her, over her head or, with the others standing behind her, under her
// feet; a monster's plate does the same.
TEST_F(Crowding, BunchedPlatesStandClearOfEachOtherAndOfTheFigures) {
  EnterWorld();
  FillSquad();
  Wait(1);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(LeaderPos() + Vec2(3, 0));
  if (!monster->EnemyDialog) monster->EnemyDialog = EnemyDialog::Create(monster);
  const Ref<Gate> east = BgManager::FindGate("Zone_X11Y15");
  ASSERT_TRUE(east && monster->EnemyDialog);
  struct Figure {
    std::string Name;
    Rect2 Body, Plate;
    Vec2 Head, Feet;
  };
  const auto figureOf = [](const BaseChar& who, const BaseDialog& plate) {
    const Vec3 feet = who.GetNode().Position(), side(who.Radius(), 0, 0);
    const Vec2 a = Util::WorldToScreenPoint(feet - side), b = Util::WorldToScreenPoint(feet + plate.Offset + side);
    return Figure{who.GetName(), Rect2::Between(glm::min(a, b), glm::max(a, b)), Extent(plate.NodeRef()),
                  Util::WorldToScreenPoint(feet + plate.Offset), Util::WorldToScreenPoint(feet)};
  };
  struct Case {
    const char* Name;
    Vec3 Step;       // from one member to the next
    Vec3 Monster;    // from the leader
    bool AtTheMark;  // the squad on the gate's mark, as it stands after coming in by it
  };
  for (const Case& c :
       {Case{"on one spot", Vec3(0), {1.2f, 0, 0}, false}, Case{"behind her", {0.15f, 0.2f, 0}, {0.3f, 0.9f, 0}, false},
        Case{"in front of her", {-0.3f, -0.25f, 0}, {-0.5f, -1.1f, 0}, false},
        Case{"at the edge", {-0.5f, 0.3f, 0}, {-1.4f, 0.8f, 0}, true}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 at = c.AtTheMark ? east->LinkPos() : leader->GetNode().Position();
    leader->SetPos(at);
    for (size_t i = 0; i < squad.size(); ++i) {
      if (squad[i] != leader) squad[i]->SetPos(at + c.Step * float(i));
    }
    monster->SetPos(at + c.Monster);
    if (c.AtTheMark) Wait(1.5);  // for the camera to come after them
    monster->SetPos(at + c.Monster);
    Step(3);
    std::vector<Figure> figures;
    for (const Ref<TeamChar>& member : squad) figures.push_back(figureOf(*member, *member->TeamDialog));
    figures.push_back(figureOf(*monster, *monster->EnemyDialog));
    const Rect2 mark = OnScreen(east->Sprite);
    for (size_t i = 0; i < figures.size(); ++i) {
      const Figure& one = figures[i];
      for (size_t j = 0; j < figures.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(one.Plate.Overlaps(figures[j].Body)) << one.Name << "'s plate hides " << figures[j].Name;
        if (j < i) EXPECT_FALSE(one.Plate.Overlaps(figures[j].Plate)) << one.Name << " lies over " << figures[j].Name;
      }
      EXPECT_FALSE(one.Plate.Overlaps(mark)) << one.Name << "'s plate hides the gate's mark";
      EXPECT_NEAR(one.Plate.Center().x, one.Head.x, 1) << one.Name << "'s plate is not over " << one.Name;
    }
    // Over her head, over the heads of those just behind her, or under her feet.
    const Figure& her = figures.front();
    EXPECT_TRUE(std::abs(her.Plate.Top() - her.Feet.y) < 2 ||
                (her.Plate.y > her.Head.y - 1 && her.Plate.y < her.Head.y + 1.5f * her.Plate.height))
        << "the leader's plate has left her: " << her.Plate.y << " to " << her.Plate.Top() << ", head at " << her.Head.y
        << ", feet at " << her.Feet.y;
    Screenshot(Format("Crowding_Bunched_{0}", c.Name));
  }
}

// The squad's flying scout, which has no plate of its own, hovers by the leader's head: no member's plate stands over
// it, where the scout was seen through Wren's at the Tollgate's tollhouse, as the squad stands and as it walks.
TEST_F(Crowding, NoPlateStandsOverTheSquadsScout) {
  EnterWorld();
  FillSquad();
  for (const char* id : {"3001", "3002"}) USER::GetNPC(id, true)->Grade = 1;
  USER::Data()->UpdateDroneSkills();
  CharManager::Inst()->CheckDrone();
  const Ref<TeamDrone> scout = CharManager::Inst()->GetDroneEB();
  ASSERT_TRUE(scout && scout->Skeleton());
  const auto drawn = [&] {
    const Ref<SkeletonView> rig = scout->Skeleton();
    const Rect2 local = rig->DrawnBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(rig->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(rig->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  };
  int over = 0, looked = 0;
  const auto look = [&](const char* when) {
    const Rect2 body = drawn();
    ++looked;
    for (const auto& [name, plate] : Plates()) {
      if (!plate.Overlaps(body)) continue;
      ++over;
      ADD_FAILURE() << name << "'s plate lies over the scout " << when << ": " << plate.x << "," << plate.y << " "
                    << plate.width << "x" << plate.height << " / " << body.x << "," << body.y << " " << body.width
                    << "x" << body.height;
    }
  };
  for (int frame = 0; frame < 240 && over < 3; ++frame) {
    Step();
    if (frame >= 120) look("standing");
  }
  Screenshot("Crowding_ScoutStanding");
  for (const Vec2& way : {Vec2(6, 0), Vec2(0, 5), Vec2(-6, 0)}) {
    Press(StickHome(), StickFinger);
    for (int frame = 0; frame < 90 && over < 3; ++frame) {
      Steer(LeaderPos() + way);
      Step();
      look("walking");
    }
    Release(StickFinger);
  }
  Screenshot("Crowding_ScoutWalking");
  EXPECT_GT(looked, 0);
}

// A squad in a file up the screen, or bunched, with monsters over it, under the mission line: the way clear climbs
// into the line or off the screen, yet each member's plate is still seen while the member is, as Juno's, the Mule's
// and Tobias's were not, and over no other member's plate, as three of a squad come through a gate stood over each
// other: it goes down under the feet as far as it must to stand clear.
TEST_F(Crowding, EveryMembersPlateIsSeenWhereNoClearPlaceIsLeft) {
  EnterWorld();
  FillSquad();
  MissionManager::Inst()->AcceptMission("M0001");
  Wait(1);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  const auto lines = Scene::FindAll<UIItemCurrentMission>();
  ASSERT_FALSE(lines.empty());
  const Rect2 line = Extent(lines.front()->NodeRef());
  std::vector<Ref<EnemyChar>> monsters;
  for (int i = 0; i < 3; ++i) {
    monsters.push_back(Skirmish::SpawnDummy(LeaderPos() + Vec2(3 + i, 0)));
    if (!monsters.back()->EnemyDialog) monsters.back()->EnemyDialog = EnemyDialog::Create(monsters.back());
  }
  struct Case {
    const char* Name;
    float Below;  // screen pixels from the mission line down to the first figure's feet
    Vec3 Step;    // from one figure to the next, the members' and then the monsters'
  };
  for (const Case& c : {Case{"in a file", 200, {0, 0.45f, 0}}, Case{"in a long file", 320, {0, 0.45f, 0}},
                        Case{"bunched", 140, {0.1f, 0.15f, 0}}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 first = Camera::Main()->ScreenToWorld(Vec3(line.Right() - 40, line.y - c.Below, 0));
    std::vector<Ref<BaseChar>> file;
    for (const Ref<TeamChar>& member : squad) {
      if (member != leader) file.push_back(member);
    }
    file.insert(file.end(), monsters.begin(), monsters.end());
    for (size_t i = 0; i < file.size(); ++i) file[i]->SetPos(Vec3(first.x, first.y, 0) + c.Step * float(i));
    Step(3);
    for (const Ref<TeamChar>& member : squad) {
      const Rect2 plate = Extent(member->TeamDialog->NodeRef());
      EXPECT_EQ(member->TeamDialog->GetNode().Get<GuiGroup>()->Alpha, 1)
          << member->GetName() << "'s plate is hidden at " << plate.y << " to " << plate.Top();
      EXPECT_TRUE(plate.y >= 0 && plate.Top() <= Screen::Size().y) << member->GetName() << "'s plate is off the screen";
      for (const Ref<TeamChar>& other : squad) {
        if (other == member) continue;
        const Rect2 theirs = Extent(other->TeamDialog->NodeRef());
        EXPECT_FALSE(plate.Overlaps(theirs)) << member->GetName() << "'s plate at " << plate.y << " lies over "
                                             << other->GetName() << "'s at " << theirs.y;
      }
    }
    Screenshot(Format("Crowding_NoClearPlace_{0}", c.Name));
  }
}

// A squad in a single file going north, as the trail formation walks, each member 0.7 m behind the one before: the
// plates of those behind stand in a stair over the ones in front, no higher than two of them and a plate. At the back
// the way up went on over the whole file's heads and plates, the last member's some 300 px over her, where no one
// could tell whose it was: such a plate stands beside her head instead, clear of every figure and plate.
TEST_F(Crowding, APlateInAFileStaysByItsOwner) {
  EnterWorld();
  FillSquad();
  UIWindowControl::This->UpdateTeams();
  Wait(1);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  for (const float spacing : {0.7f, 0.9f, 1.1f}) {
    SCOPED_TRACE(Format("{0} m apart", spacing));
    const Vec3 front = leader->GetNode().Position();
    float behind = 0;
    for (const Ref<TeamChar>& member : squad) {
      if (member == leader) continue;
      behind += spacing;
      member->SetPos(front - Vec3(0, behind, 0));
    }
    Step(3);
    struct Shown {
      std::string Name;
      Rect2 Body, Plate;
      Vec2 Head;
    };
    std::vector<Shown> shown;
    for (const Ref<TeamChar>& member : squad) {
      const Vec3 feet = member->GetNode().Position(), side(member->Radius(), 0, 0);
      const Vec3 head = feet + member->TeamDialog->Offset;
      const Vec2 a = Util::WorldToScreenPoint(feet - side), b = Util::WorldToScreenPoint(head + side);
      shown.push_back({member->GetName(), Rect2::Between(glm::min(a, b), glm::max(a, b)),
                       Extent(member->TeamDialog->NodeRef()), Util::WorldToScreenPoint(head)});
      EXPECT_EQ(member->TeamDialog->GetNode().Get<GuiGroup>()->Alpha, 1) << member->GetName() << "'s plate is hidden";
    }
    for (const Shown& one : shown) {
      for (const Shown& other : shown) {
        if (&other == &one) continue;
        EXPECT_FALSE(one.Plate.Overlaps(other.Body)) << one.Name << "'s plate hides " << other.Name;
        EXPECT_FALSE(one.Plate.Overlaps(other.Plate)) << one.Name << "'s plate lies over " << other.Name << "'s";
      }
      // Over her head, in a stair no higher than two of them and a plate, or a plate's width or two beside her head.
      EXPECT_LE(one.Plate.y - one.Head.y, 2 * one.Body.height + one.Plate.height + 1)
          << one.Name << "'s plate stands far over her head";
      EXPECT_LE(std::abs(one.Plate.Center().x - one.Head.x), 2 * one.Plate.width + 4)
          << one.Name << "'s plate stands far to the side";
    }
    Screenshot(Format("Crowding_AFileGoingNorth_{0}", spacing));
  }
}

// By the screen's sides, where the mission line and the buttons take the places over a bunch, and under the screen's
// top, where a stair over members standing side by side would climb off it, every member's plate and a thing's name
// beside them are still read whole: none is cut by the screen's edge and none lies over another, where the last of
// the plates' ways fell back on the place over a head though another plate stood there, and a name sent under its
// thing's feet took no heed of a plate sent under its owner's.
TEST_F(Crowding, PlatesAndNamesByTheScreensEdgesNeitherOverlapNorAreCut) {
  EnterWorld();
  FillSquad();
  Wait(2);
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec2 screen = Screen::Size();
  const auto put = [](Ref<SceneNode> thing, Vec2 at) {
    const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(at, 0));
    thing->SetPosition(Vec3(world.x, world.y, 0));
  };
  struct Case {
    const char* Name;
    Vec2 First;  // the first member's feet, in screen pixels
    Vec2 Step;   // from one member to the next
    Vec2 Kit;    // from the first member
  };
  for (const Case& c : {Case{"bunched at the left, under the mission line", {6, screen.y / 2 + 60}, {0, -4}, {10, -50}},
                        Case{"in a file at the right", {screen.x - 30, screen.y / 2 + 60}, {0, -30}, {-10, -10}},
                        Case{"side by side under the top", {640, screen.y - 100}, {60, 0}, {30, 10}},
                        Case{"side by side with their heads at the top", {300, screen.y - 85}, {60, 0}, {30, 10}},
                        Case{"side by side under the top by the kit", {900, screen.y - 120}, {60, 0}, {30, 10}}}) {
    SCOPED_TRACE(c.Name);
    Vec2 at = c.First;
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member == leader) continue;
      put(member->NodeRef(), at);
      at += c.Step;
    }
    put(kit->NodeRef(), c.First + c.Kit);
    Step(10);
    std::vector<std::pair<std::string, Rect2>> shown = Plates();
    // By the side the HUD may hide the name, which then is no matter.
    if (kit->Name->Color.a > 0) shown.emplace_back("the kit's name", OnScreen(kit->Name));
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto& [name, box] = shown[i];
      EXPECT_TRUE(box.x >= -0.01f && box.y >= -0.01f && box.Right() <= screen.x + 0.01f &&
                  box.Top() <= screen.y + 0.01f)
          << name << " is cut: " << box.x << "," << box.y << " to " << box.Right() << "," << box.Top();
      for (size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(box.Overlaps(shown[j].second)) << name << " lies over " << shown[j].first;
      }
    }
    Screenshot(Format("Crowding_ByTheEdges_{0}", c.Name));
  }
}

// A monster all but off the screen, whose plate's places are all cut by the screen's edge, shows no plate there rather
// than part of one, as below the screen's bottom, where "Lv 1 Shambler" was read cut in half under the stick; once it
// comes on, its plate shows whole.
TEST_F(Crowding, AMonstersPlateCutByTheScreensEdgeIsHiddenUntilItComesOn) {
  EnterWorld();
  CharManager::Inst()->ClearAllEnemys();
  Wait(0.5);
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(LeaderPos() + Vec2(4, 0));
  if (!monster->EnemyDialog) monster->EnemyDialog = EnemyDialog::Create(monster);
  ASSERT_TRUE(monster->EnemyDialog);
  const Ref<EnemyDialog> plate = monster->EnemyDialog;
  const Vec2 screen = Screen::Size();
  // Where its plate's foot, over its head, stands at that point of the screen.
  const auto plateFootAt = [&](Vec2 at) {
    const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(at, 0));
    monster->SetPos(Vec3(world.x, world.y, 0) - plate->Offset);
  };
  struct Case {
    const char* Name;
    Vec2 Foot;
  };
  for (const Case& c :
       {Case{"below the bottom", {0.69f * screen.x, -12}}, Case{"off the left", {-20, 0.6f * screen.y}}}) {
    SCOPED_TRACE(c.Name);
    plateFootAt(c.Foot);
    Step(3);
    const Rect2 box = plate->MyRect()->ScreenBounds();
    const bool cut = box.x < -0.01f || box.y < -0.01f || box.Right() > screen.x + 0.01f || box.Top() > screen.y + 0.01f;
    ASSERT_TRUE(cut) << "the case shows nothing";
    EXPECT_EQ(plate->GetNode().Get<GuiGroup>()->Alpha, 0) << "the plate is read cut by the screen's edge";
  }
  plateFootAt({0.69f * screen.x, 0.3f * screen.y});
  Step(3);
  const Rect2 box = plate->MyRect()->ScreenBounds();
  EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.x && box.Top() <= screen.y);
  EXPECT_EQ(plate->GetNode().Get<GuiGroup>()->Alpha, 1) << "the plate of a monster on the screen is hidden";
}

// A member all but off the screen by its side, as one who trails the squad is, shows no plate cut by the screen's edge,
// as a monster there shows none; nor does Marcus, whose plate is the widest. Once she comes on, her plate shows whole.
TEST_F(Crowding, AMembersPlateCutByTheScreensEdgeIsHiddenUntilSheComesOn) {
  EnterWithTheSquadAlone();
  const Ref<TeamChar> member = CharManager::Inst()->Teams.back();
  ASSERT_TRUE(member && member != CharManager::LeaderInst() && member->TeamDialog);
  const Ref<EnemyChar> marcus = Skirmish::SpawnDummy(LeaderPos() + Vec2(4, 0), 100'000, "Marcus");
  if (!marcus->EnemyDialog) marcus->EnemyDialog = EnemyDialog::Create(marcus);
  ASSERT_TRUE(marcus->EnemyDialog);
  const Vec2 screen = Screen::Size();
  const auto put = [](BaseChar& who, Vec2 at) {
    const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(at, 0));
    who.SetPos(Vec3(world.x, world.y, 0));
  };
  struct Case {
    const char* Name;
    Vec2 Feet;  // in screen pixels
    bool On;    // her middle on the screen
  };
  for (const Case& c : {Case{"off the right", {screen.x + 20, screen.y / 2 + 60}, false},
                        Case{"off the left", {-20, screen.y / 2 + 60}, false},
                        Case{"just on at the right", {screen.x - 20, screen.y / 2 + 60}, true}}) {
    SCOPED_TRACE(c.Name);
    put(*member, c.Feet);
    put(*marcus, c.Feet - Vec2(0, 150));
    Step(3);
    for (const auto& [whose, plate] : {std::pair{"her plate", member->TeamDialog->NodeRef()},
                                       std::pair{"Marcus's plate", marcus->EnemyDialog->NodeRef()}}) {
      const Rect2 box = Extent(plate);
      const bool cut = box.x < -0.5f || box.Right() > screen.x + 0.5f;
      const float alpha = plate->Get<GuiGroup>()->Alpha;
      EXPECT_FALSE(cut && alpha > 0) << whose << " is read cut: " << box.x << " to " << box.Right();
      if (c.On) EXPECT_EQ(alpha, 1) << whose << " on the screen is hidden";
    }
    Screenshot(Format("Crowding_PlatesCutByTheSide_{0}", c.Name));
  }
}

// The name of a fish just caught is read over the field clear of the squad, which stands in the middle of the screen
// where the line of the name stood: "River Fish" stood over Tobias's figure while it was read.
TEST_F(Crowding, ACaughtFishsNameStandsClearOfTheSquad) {
  EnterWorld();
  FillSquad();
  CharManager::Inst()->ClearAllEnemys();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  // Bunched by her, as the squad stands at a pond's bank.
  for (size_t i = 0; i < squad.size(); ++i) {
    if (squad[i] != leader) squad[i]->SetPos(leader->GetNode().Position() + Vec3(0.7f * float(i) - 1, -0.4f, 0));
  }
  Wait(1);
  UIWindowControl::This->OnFishing("6001");
  const Ref<UIItemControlFishing> panel = UIWindowControl::This->Fishing;
  ASSERT_TRUE(StepUntil([&] { return panel->BtnClick->IsActiveInTree(); }, 15)) << "no bite";
  for (int presses = 0; panel->BtnClick->IsActiveInTree() && presses < 20; ++presses) {
    TapKey("Space");
    Step();
  }
  const std::string names[] = {ITEM_INFO::GetName("51002", 0, false), ITEM_INFO::GetName("51006", 0, false)};
  bool read = false;
  for (double waited = 0; waited < 5; waited += 0.1) {
    Wait(0.1);
    for (const auto& [text, box] : SeenLines()) {
      if (std::ranges::find(names, text) == std::end(names)) continue;
      read = true;
      for (const Rect2& member : FieldPlates::Squad()) {
        EXPECT_FALSE(box.Overlaps(member))
            << text << " at " << box.y << " to " << box.Top() << ", " << waited
            << " s after the catch, over the squad at " << member.y << " to " << member.Top();
      }
    }
    if (HasFailure()) break;
  }
  EXPECT_TRUE(read) << "the fish's name was not shown";
  Screenshot("Crowding_CaughtFishsName");
}

// A zone edge's plate that the HUD moves on towards the middle of the screen, where the squad stands, hides none of the
// squad: with the members standing where it would land, as they stand about the leader just after coming into a zone,
// it stands beside them, still off the HUD and on the screen.
TEST_F(Crowding, AnEdgesPlateMovedOffTheHudStandsClearOfTheSquad) {
  EnterWorld();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  FillSquad();
  const auto& squad = CharManager::Inst()->Teams;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto body = [](const TeamChar& who) {
    const Vec3 feet = who.GetNode().Position(), side(who.Radius(), 0, 0);
    const Vec2 a = Util::WorldToScreenPoint(feet - side);
    const Vec2 b = Util::WorldToScreenPoint(feet + who.TeamDialog->Offset + side);
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  };
  struct Case {
    const char *Zone, *To;
    Vec2 From;  // the leader, from the edge's mark
  };
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}}) {
    Screen::SetSize(width, height);
    for (const Case& c : {Case{"Zone_X11Y15", "Zone_X10Y15", {7, 0}}, Case{"Zone_X10Y14", "Zone_X10Y15", {-6, -5}},
                          Case{"Zone_X11Y14", "Zone_X10Y14", {2, 0}}}) {
      SCOPED_TRACE(Format("{0}x{1}, in {2} the edge to {3}", width, height, c.Zone, c.To));
      WorldMain::Inst()->MoveMap(c.Zone, Vec3(0));
      ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == c.Zone && !WorldMain::Inst()->IsLoading; }, 30));
      const Ref<Gate> gate = BgManager::FindGate(c.To);
      ASSERT_TRUE(gate);
      for (const Ref<TeamChar>& member : squad) member->SetPos(gate->LinkPos() + ToVec3(c.From));
      Wait(1.2);
      Ref<GateNameDialog> plate;
      for (const Ref<GateNameDialog>& each : Scene::FindAll<GateNameDialog>()) {
        if (each->Owner_Gate == gate && !each->Removed && each->GetNode().IsActiveInTree()) plate = each;
      }
      ASSERT_TRUE(plate);
      // The others come to stand where it stood, their middles over its own.
      const Rect2 landed = plate->MyRect()->ScreenBounds();
      const Vec3 spot = Camera::Main()->ScreenToWorld(Vec3(landed.Center(), 0));
      for (size_t i = 0; i < squad.size(); ++i) {
        if (squad[i] == leader) continue;
        const float across = 0.6f * (static_cast<float>(i) - 2);
        squad[i]->SetPos(Vec3(spot.x + across, spot.y, 0) - squad[i]->TeamDialog->Offset / 2.f);
      }
      Step(3);
      const Rect2 box = plate->MyRect()->ScreenBounds(), screen = Rect2::Between({0, 0}, Screen::Size());
      for (const Ref<TeamChar>& member : squad) {
        EXPECT_FALSE(box.Overlaps(body(*member))) << "the edge's plate hides " << member->GetName();
        EXPECT_FALSE(box.Overlaps(Extent(member->TeamDialog->NodeRef())))
            << "the edge's plate lies over " << member->GetName() << "'s";
      }
      EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "its plate is off the screen";
      EXPECT_FALSE(HudCover::Covers(box)) << "its plate lies under the HUD";
      EXPECT_EQ(plate->GetNode().Get<GuiGroup>()->Alpha, 1) << "its plate is hidden";
      Screenshot(Format("Crowding_EdgeOverTheSquad_{0}x{1}_{2}_{3}", width, height, c.Zone, c.To));
    }
  }
}

// While the squad passes a zone's edge, its plate stands clear of the bar that fills meanwhile: at the Brambles'
// northern lane, whose plate stands in from the chevrons below the squad, it stood under "Moving on...".
TEST_F(Crowding, AnEdgesPlateStandsClearOfTheBarThatRunsAsTheSquadPassesIt) {
  EnterWorld();
  USER::SaveStoryStep("Join_4001", eStoryStepState::End);
  FillSquad();
  WorldMain::Inst()->MoveMap("Zone_X10Y15", Vec3(0));
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == "Zone_X10Y15" && !WorldMain::Inst()->IsLoading; }, 30));
  CharManager::Inst()->ClearAllEnemys();
  const Ref<Gate> gate = BgManager::FindGate("Zone_X12Y15");
  ASSERT_TRUE(gate && gate->DirType == eMapGateDirType::Up && gate->ConfirmStory());
  const auto& squad = CharManager::Inst()->Teams;
  const Vec3 arrival = gate->LinkPos(), boxAt = gate->GetNode().Position();
  for (size_t i = 0; i < squad.size(); ++i) {
    // The leader on the box, the others strung out behind her towards the chevrons.
    squad[i]->SetPos(boxAt + (arrival - boxAt) * (0.3f * static_cast<float>(i)));
  }
  Step(2);
  CharManager::LeaderInst()->OnEventArea();  // as when she stops there
  ASSERT_FALSE(UIPopupProgress::Popups->empty()) << "no bar runs on the edge's box";
  Wait(0.5);
  ASSERT_FALSE(UIPopupProgress::Popups->empty());
  Ref<GateNameDialog> plate;
  for (const Ref<GateNameDialog>& each : Scene::FindAll<GateNameDialog>()) {
    if (each->Owner_Gate == gate && !each->Removed && each->GetNode().IsActiveInTree()) plate = each;
  }
  ASSERT_TRUE(plate);
  const Rect2 box = plate->MyRect()->ScreenBounds(), screen = Rect2::Between({0, 0}, Screen::Size());
  EXPECT_FALSE(box.Overlaps(UIPopupProgress::Popups->front()->MyRect()->ScreenBounds()))
      << "the edge's plate lies under the bar";
  EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "its plate is off the screen";
  EXPECT_FALSE(HudCover::Covers(box)) << "its plate lies under the HUD";
  for (const Rect2& plateOfSquad : FieldPlates::Squad()) {
    EXPECT_FALSE(box.Overlaps(plateOfSquad)) << "the edge's plate lies over the squad";
  }
  Screenshot("Crowding_EdgesPlateByTheBarOfThePassing");
}

// A timed bar over the field, as a massed fire's, stands just under the squad in the middle of the screen and is drawn
// over the plates there: a member's plate that would lie under it, over her head or under her feet, stands clear of
// it and is read whole, where Ines's was hidden under the massed fire's bar while she fought in front of the others.
TEST_F(Crowding, TheSquadsPlatesStandClearOfATimedBarOverTheField) {
  EnterWithTheSquadAlone();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  const Ref<UIPopupProgress> bar =
      UIPopupProgress::Play(STRING::Get("TXT_MASSED_FIRE"), GameColor::BurstBar, true, 60, {});
  Step(2);
  const Rect2 shown = bar->MyRect()->ScreenBounds();
  ASSERT_GT(shown.width, 0);
  const Vec2 head = Util::WorldToScreenPoint(leader->GetNode().Position() + leader->TeamDialog->Offset) -
                    Util::WorldToScreenPoint(leader->GetNode().Position());
  struct Case {
    const char* Name;
    float Feet;  // screen pixels from the bar's middle up to the first member's feet
    Vec3 Step;   // from one member to the next
  };
  for (const Case& c :
       {Case{"her head in the bar", -head.y, {0.6f, 0, 0}}, Case{"just over it", 6, {0.2f, 0.25f, 0}},
        Case{"over it, bunched", 20, {0.1f, 0.1f, 0}}, Case{"in a file down to it", 10, {0, 0.45f, 0}}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 first = Camera::Main()->ScreenToWorld(Vec3(shown.Center().x + 30, shown.Center().y + c.Feet, 0));
    int i = 0;
    for (const Ref<TeamChar>& member : squad) {
      if (member != leader) member->SetPos(Vec3(first.x, first.y, 0) + c.Step * float(i++));
    }
    Step(3);
    for (const Ref<TeamChar>& member : squad) {
      const Rect2 plate = Extent(member->TeamDialog->NodeRef());
      EXPECT_EQ(member->TeamDialog->GetNode().Get<GuiGroup>()->Alpha, 1) << member->GetName() << "'s plate is hidden";
      EXPECT_FALSE(plate.Overlaps(shown)) << member->GetName() << "'s plate at " << plate.y << " to " << plate.Top()
                                          << " lies under the bar at " << shown.y << " to " << shown.Top();
    }
    Screenshot(Format("Crowding_PlatesByATimedBar_{0}", c.Name));
  }
  bar->Stop();
}

// A member downed at the leader's feet calls for help under her body, where over it the call stood over the leader:
// Tobias's red "<Dying>" hid Wren. The call hides no one who stands, and no member's plate lies over the body or the
// call, as Wren's stood on Tobias's body when the place over her head was taken.
TEST_F(Crowding, ACallForHelpAndThePlatesLeaveTheSquadAndTheBodySeen) {
  EnterWithTheSquadAlone();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  const Ref<TeamChar> downed = squad[1], behind = squad[2], aside = squad[3];
  downed->OnDamage(nullptr, nullptr, downed->MaxHP * 10, eHitType::BodyT);
  Step();
  ASSERT_TRUE(downed->Injury && downed->Injury->MyDialog && downed->Injury->Sprite);
  const Ref<InjuryDialog> call = downed->Injury->MyDialog;
  struct Case {
    const char* Name;
    Vec3 Body, Behind;  // from the leader's feet
  };
  for (const Case& c :
       {Case{"at her feet", {0, -0.3f, 0}, {3, 0, 0}}, Case{"by her feet", {0.2f, -0.15f, 0}, {3, 0, 0}},
        Case{"in front of her", {-0.3f, -0.5f, 0}, {3, 0, 0}},
        Case{"at her feet, one close behind her", {0, -0.3f, 0}, {0.1f, 0.3f, 0}}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 at = leader->GetNode().Position();
    downed->SetPos(at + c.Body);
    behind->SetPos(at + c.Behind);
    aside->SetPos(at + Vec3(-3, 0, 0));
    Step(3);
    const Rect2 body = OnScreen(downed->Injury->Sprite), shown = call->Shown();
    for (const Ref<TeamChar>& member : {leader, behind, aside}) {
      const Vec3 feet = member->GetNode().Position(), side(member->Radius(), 0, 0);
      const Vec2 a = Util::WorldToScreenPoint(feet - side);
      const Vec2 b = Util::WorldToScreenPoint(feet + member->TeamDialog->Offset + side);
      EXPECT_FALSE(shown.Overlaps(Rect2::Between(glm::min(a, b), glm::max(a, b))))
          << "the call hides " << member->GetName();
      const Rect2 plate = Extent(member->TeamDialog->NodeRef());
      EXPECT_FALSE(plate.Overlaps(body)) << member->GetName() << "'s plate lies over the body";
      EXPECT_FALSE(plate.Overlaps(shown)) << member->GetName() << "'s plate lies over the call";
    }
    EXPECT_NEAR(shown.Center().x, body.Center().x, 1) << "the call has left the body";
    EXPECT_LT(std::min(std::abs(shown.y - body.Top()), std::abs(body.y - shown.Top())), 60.f)
        << "the call stands far from the body";
    Screenshot(Format("Crowding_ACallForHelp_{0}", c.Name));
  }
}

// A member's bubble stands clear of the call for help of one downed beside her, as in the quarry pit Wren's "Cover me!"
// lay over Ines's "<Badly wounded>" by her head.
TEST_F(Crowding, ABubbleStandsClearOfACallForHelp) {
  EnterWithTheSquadAlone();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const auto& squad = CharManager::Inst()->Teams;
  ASSERT_EQ(squad.size(), 4u);
  const Ref<TeamChar> downed = squad[1];
  downed->OnDamage(nullptr, nullptr, downed->MaxHP * 10, eHitType::BodyT);
  Step();
  ASSERT_TRUE(downed->Injury && downed->Injury->MyDialog);
  const Ref<InjuryDialog> call = downed->Injury->MyDialog;
  for (size_t i = 2; i < squad.size(); ++i) squad[i]->SetPos(leader->GetNode().Position() + Vec3(-3, float(i) - 3, 0));
  int met = 0;
  for (const Vec3& from : {Vec3(0.8f, 0.3f, 0), Vec3(0.5f, 0.1f, 0), Vec3(1.2f, 0.6f, 0), Vec3(1, -0.2f, 0)}) {
    SCOPED_TRACE(Format("downed {0}, {1} from her", from.x, from.y));
    downed->SetPos(leader->GetNode().Position() + from);
    Step(2);
    const Rect2 shown = call->Shown();
    ChatDialog::Play(leader, ChatDialogData::CreateText("Cover me!"), {});
    Step();
    const auto& bubbles = *ChatDialog::List;
    ASSERT_FALSE(bubbles.empty());
    const Rect2 bubble = bubbles.back()->Outline();
    if (Rect2::Between({bubble.x, bubble.y - 200}, bubble.Max()).Overlaps(shown)) ++met;
    Wait(0.4);
    EXPECT_FALSE(bubbles.back()->Outline().Overlaps(call->Shown())) << "the bubble lies over the call";
    EXPECT_FALSE(bubbles.back()->Outline().Overlaps(Extent(leader->TeamDialog->NodeRef())))
        << "the bubble lies over her plate";
    Screenshot(Format("Crowding_BubbleByACall_{0}_{1}", from.x, from.y));
    Wait(2);
  }
  EXPECT_GT(met, 0) << "the cases show nothing";
}

// A zone's bottom edge names where it leads on a plate in from its chevrons, clear of the leader who stands on them
// and of her plate, and near enough to be read as theirs: as she steps onto the edge's box to leave, where the camera
// that follows her puts the chevrons in the middle of the screen, the plate stands over her, not up at the top.
TEST_F(Crowding, ABottomEdgesPlateStandsByItsChevronsAsTheLeaderStepsOntoIt) {
  EnterWorld();
  WorldMain::Inst()->MoveMap("Zone_X11Y15", Vec3(0));
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == "Zone_X11Y15" && !WorldMain::Inst()->IsLoading; }, 30));
  CharManager::Inst()->ClearAllEnemys();
  const Ref<Gate> gate = BgManager::FindGate("Zone_X11Y14");
  ASSERT_TRUE(gate && gate->Mark && gate->DirType == eMapGateDirType::Down);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec3 arrival = gate->LinkPos(), boxAt = gate->GetNode().Position();
  for (const float out : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(Format("{0} m out from the chevrons", out));
    leader->SetPos(arrival + (boxAt - arrival) / Math::Length(Vec2(boxAt - arrival)) * out);
    Wait(0.8);
    Ref<GateNameDialog> plate;
    for (const Ref<GateNameDialog>& each : Scene::FindAll<GateNameDialog>()) {
      if (each->Owner_Gate == gate && !each->Removed && each->GetNode().IsActiveInTree()) plate = each;
    }
    ASSERT_TRUE(plate);
    const Rect2 box = plate->MyRect()->ScreenBounds(), screen = Rect2::Between({0, 0}, Screen::Size());
    const Rect2 mark = gate->Mark->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(gate->Mark->GetNode().PointToWorld(Vec3(mark.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(gate->Mark->GetNode().PointToWorld(Vec3(mark.Max(), 0)));
    const Rect2 chevrons = Rect2::Between(glm::min(a, b), glm::max(a, b));
    const Vec2 feet = Util::WorldToScreenPoint(leader->GetNode().Position());
    const Rect2 herPlate = Extent(leader->TeamDialog->NodeRef());
    EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max())) << "its plate is off the screen";
    EXPECT_FALSE(box.Overlaps(herPlate)) << "the edge's plate lies over the leader's";
    EXPECT_GT(box.y, chevrons.Top()) << "the plate does not stand in from its chevrons";
    // As far from them as her figure and plate reach over her feet, and half that again.
    EXPECT_LT(box.y - chevrons.Top(), 1.5f * (herPlate.Top() - feet.y)) << "the plate stands far from its chevrons";
    Screenshot(Format("Crowding_BottomEdgesPlateByTheLeader_{0}", out));
  }
}

// The chevrons of a zone's bottom edge, whose place lies under the squad's cards while the squad walks along above
// it, are drawn in from there where the cards leave them seen, still by the edge; the box to walk onto and the place
// those who come through stand stay where they were, and once nothing covers that place the chevrons lie there again.
TEST_F(Crowding, ABottomEdgesChevronsAreSeenOverTheSquadsCards) {
  EnterWithTheWholeSquad();
  const auto onScreen = [](const SpriteView& sprite, const SceneNode& at) {
    const Rect2 local = sprite.LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(at.PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(at.PointToWorld(Vec3(local.Max(), 0)));
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  };
  const auto underCards = [](const Rect2& rect) {
    return std::ranges::any_of(Scene::FindAll<UIItemControlTeam>(), [&](const Ref<UIItemControlTeam>& card) {
      return card->GetNode().IsActiveInTree() && card->GetNode().Get<GuiRect>()->ScreenBounds().Overlaps(rect);
    });
  };
  for (const auto& [zone, to] : {std::pair{"Zone_X11Y15", "Zone_X11Y14"}, std::pair{"Zone_X10Y15", "Zone_X10Y14"},
                                 std::pair{"Zone_X12Y15", "Zone_X12Y14"}}) {
    SCOPED_TRACE(Format("in {0} the edge to {1}", zone, to));
    const Ref<Gate> gate = BottomEdgeOf(zone, to);
    ASSERT_TRUE(gate);
    const Vec3 arrival = gate->LinkPos(), boxAt = gate->GetNode().Position();
    const Vec3 boxSize = gate->GetNode().Get<BoxTrigger>()->Size();
    const auto& squad = CharManager::Inst()->Teams;
    for (size_t i = 0; i < squad.size(); ++i) {
      squad[i]->SetPos(arrival + Vec3(0.9f * (static_cast<float>(i) - 1.5f), 4.2f, 0));
    }
    Wait(1.2);
    ASSERT_TRUE(underCards(onScreen(*gate->Mark, gate->Sprite->GetNode()))) << "the case shows nothing";
    const Rect2 shown = onScreen(*gate->Mark, gate->Mark->GetNode()), screen = Rect2::Between({0, 0}, Screen::Size());
    EXPECT_TRUE(screen.Contains(shown.Min()) && screen.Contains(shown.Max())) << "the chevrons are off the screen";
    EXPECT_FALSE(underCards(shown)) << "the chevrons lie under the squad's cards";
    EXPECT_FALSE(HudCover::Covers(shown)) << "the chevrons lie under the HUD";
    const Vec2 in = Vec2(gate->Mark->GetNode().Position() - arrival);
    EXPECT_NEAR(in.x, 0, 1e-3f) << "the chevrons have left the edge's line";
    EXPECT_GT(in.y, 0) << "the chevrons are not drawn in from the edge";
    EXPECT_LT(in.y, 2.5f) << "the chevrons stand far from the edge";
    EXPECT_EQ(gate->LinkPos(), arrival) << "those who come through stand elsewhere";
    EXPECT_EQ(gate->GetNode().Position(), boxAt);
    EXPECT_EQ(gate->GetNode().Get<BoxTrigger>()->Size(), boxSize);
    Screenshot(Format("Crowding_BottomEdgeOverTheCards_{0}_{1}", zone, to));

    for (const Ref<TeamChar>& member : squad) member->SetPos(arrival);
    Wait(1.2);
    EXPECT_LT(Math::Distance(Vec2(gate->Mark->GetNode().Position()), Vec2(arrival)), 1e-3f)
        << "the chevrons are not back in their place";
  }
}

// With the camera at rest at the map's foot, a bottom edge's chevrons may lie at the end of the last squad card, below
// the round buttons beside it, which cover the way straight in as far as they may be drawn: they are drawn in aslant,
// towards the middle of the screen, clear of both, and still by the edge.
TEST_F(Crowding, ABottomEdgesChevronsBesideTheLastCardAreSeenAtTheMapsFoot) {
  EnterWithTheWholeSquad();
  for (const auto& [zone, to] : {std::pair{"Zone_X11Y15", "Zone_X11Y14"}, std::pair{"Zone_X10Y15", "Zone_X10Y14"}}) {
    SCOPED_TRACE(Format("in {0} the edge to {1}", zone, to));
    const Ref<Gate> gate = BottomEdgeOf(zone, to);
    ASSERT_TRUE(gate);
    const Vec3 arrival = gate->LinkPos(), boxAt = gate->GetNode().Position();
    const auto& squad = CharManager::Inst()->Teams;
    // Where the chevrons lie over those who come through.
    const auto place = [&] {
      const Rect2 local = gate->Mark->LocalBounds().value_or(Rect2{});
      const Vec2 a = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Min(), 0)));
      const Vec2 b = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Max(), 0)));
      return Rect2::Between(glm::min(a, b), glm::max(a, b));
    };
    // The squad a little above the edge, and to its side, so that the camera rests at the foot with the chevrons'
    // place over the last card's right end.
    const auto standAt = [&](float right) {
      for (size_t i = 0; i < squad.size(); ++i) {
        squad[i]->SetPos(arrival + Vec3(right + 0.9f * (static_cast<float>(i) - 1.5f), 2.5f, 0));
      }
      Wait(3);
      return place().x;
    };
    const float pixels = Util::WorldToScreenPoint(Vec3(1, 0, 0)).x - Util::WorldToScreenPoint(Vec3(0)).x;
    const float home = standAt(0);
    const Ref<UIItemControlTeam> last = [] {
      Ref<UIItemControlTeam> last;
      for (const Ref<UIItemControlTeam>& card : Scene::FindAll<UIItemControlTeam>()) {
        if (!card->GetNode().IsActiveInTree()) continue;
        if (!last ||
            card->GetNode().Get<GuiRect>()->ScreenBounds().x > last->GetNode().Get<GuiRect>()->ScreenBounds().x)
          last = card;
      }
      return last;
    }();
    ASSERT_TRUE(last);
    const Rect2 card = last->GetNode().Get<GuiRect>()->ScreenBounds();
    standAt((home - (card.Right() - 12)) / pixels);
    ASSERT_TRUE(place().Overlaps(card) && HudCover::Covers(place())) << "the case shows nothing";
    const Rect2 shown = OnScreen(gate->Mark), screen = Rect2::Between({0, 0}, Screen::Size());
    EXPECT_TRUE(screen.Contains(shown.Min()) && screen.Contains(shown.Max())) << "the chevrons are off the screen";
    EXPECT_FALSE(shown.Overlaps(card)) << "the chevrons lie under the last card";
    EXPECT_FALSE(HudCover::Covers(shown)) << "the chevrons lie under the HUD";
    const Vec2 in = Vec2(gate->Mark->GetNode().Position() - arrival);
    EXPECT_GT(in.y, 0) << "the chevrons are not drawn in from the edge";
    EXPECT_LT(Math::Length(in), 2.5f) << "the chevrons stand far from the edge";
    EXPECT_EQ(gate->LinkPos(), arrival) << "those who come through stand elsewhere";
    EXPECT_EQ(gate->GetNode().Position(), boxAt);
    Screenshot(Format("Crowding_BottomEdgeBesideTheLastCard_{0}_{1}", zone, to));
  }
}

// The chevrons of Lantern's side edge to the Brambles, whose place lies under Wren's card, the first, while the squad
// stands up and in from the edge, are seen clear of the cards: straight in they stay under the row of cards, and
// aslant they do not rise clear within their reach, where they lay under her card; then they go up, across the way in.
TEST_F(Crowding, ASideEdgesChevronsAreSeenOffTheSquadsCards) {
  EnterWithTheWholeSquad();
  WorldMain::Inst()->MoveMap("Zone_X11Y15", Vec3(0));
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == "Zone_X11Y15" && !WorldMain::Inst()->IsLoading; }, 30));
  CharManager::Inst()->ClearAllEnemys();
  const Ref<Gate> gate = BgManager::FindGate("Zone_X10Y15");
  ASSERT_TRUE(gate && gate->Mark && gate->DirType == eMapGateDirType::Left);
  const Vec3 arrival = gate->LinkPos();
  const auto& squad = CharManager::Inst()->Teams;
  const auto first = [] {
    Ref<UIItemControlTeam> first;
    for (const Ref<UIItemControlTeam>& card : Scene::FindAll<UIItemControlTeam>()) {
      if (!card->GetNode().IsActiveInTree()) continue;
      if (!first ||
          card->GetNode().Get<GuiRect>()->ScreenBounds().x < first->GetNode().Get<GuiRect>()->ScreenBounds().x)
        first = card;
    }
    return first;
  }();
  ASSERT_TRUE(first);
  for (const float up : {4.2f, 4.8f, 5.1f}) {
    SCOPED_TRACE(Format("the squad {0} m up from the edge", up));
    for (size_t i = 0; i < squad.size(); ++i)
      squad[i]->SetPos(arrival + Vec3(3.5f + 0.5f * static_cast<float>(i), up, 0));
    Wait(2);
    const Rect2 card = first->GetNode().Get<GuiRect>()->ScreenBounds();
    const Rect2 local = gate->Mark->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    ASSERT_TRUE(Rect2::Between(glm::min(a, b), glm::max(a, b)).Overlaps(card)) << "the case shows nothing";
    const Rect2 shown = OnScreen(gate->Mark), screen = Rect2::Between({0, 0}, Screen::Size());
    EXPECT_EQ(gate->Mark->Color.a, 1) << "the chevrons are not drawn";
    EXPECT_TRUE(screen.Contains(shown.Min()) && screen.Contains(shown.Max())) << "the chevrons are off the screen";
    EXPECT_FALSE(HudCover::Covers(shown)) << "the chevrons lie under the HUD";
    const Vec2 in = Vec2(gate->Mark->GetNode().Position() - arrival);
    EXPECT_GE(in.x, -1e-3f) << "the chevrons are drawn out past the edge";
    EXPECT_LT(Math::Length(in), 2.5f) << "the chevrons stand far from the edge";
    EXPECT_EQ(gate->LinkPos(), arrival) << "those who come through stand elsewhere";
    Screenshot(Format("Crowding_SideEdgeOffTheCards_{0}", up));
  }
}

// An edge's chevrons that the HUD covers wherever they may be drawn within their reach are not drawn, rather than be
// read half under it as part of it: a bottom edge's with the squad 5 m and more over it, where the chevrons lie partly
// off the screen under the cards, and at the bottom corners under the stick or the buttons; a side edge's with the
// squad as far up from it.
TEST_F(Crowding, AnEdgesChevronsAreNotDrawnUnderTheHud) {
  EnterWithTheWholeSquad();
  const auto& squad = CharManager::Inst()->Teams;
  struct Case {
    const char* Name;
    const char* To;
    Vec2 From;  // the squad's middle, from where those who come through stand
  };
  int covered = 0;
  for (const Case& c :
       {Case{"under the third card", "Zone_X11Y14", {-2, 5.4f}},
        Case{"under the fourth card", "Zone_X11Y14", {-4, 5.8f}},
        Case{"partly off the screen", "Zone_X11Y14", {3, 5.8f}}, Case{"under the buttons", "Zone_X11Y14", {-6, 5}},
        Case{"under the stick", "Zone_X11Y14", {8, 5}},
        Case{"a side edge under the first card", "Zone_X10Y15", {3.5f, 5.4f}}}) {
    SCOPED_TRACE(c.Name);
    if (BgManager::CurMapID() != "Zone_X11Y15") {
      WorldMain::Inst()->MoveMap("Zone_X11Y15", Vec3(0));
      ASSERT_TRUE(
          StepUntil([&] { return BgManager::CurMapID() == "Zone_X11Y15" && !WorldMain::Inst()->IsLoading; }, 30));
      CharManager::Inst()->ClearAllEnemys();
    }
    const Ref<Gate> gate = BgManager::FindGate(c.To);
    ASSERT_TRUE(gate && gate->Mark);
    const Vec3 arrival = gate->LinkPos();
    for (size_t i = 0; i < squad.size(); ++i) {
      squad[i]->SetPos(arrival + Vec3(c.From.x + 0.9f * (static_cast<float>(i) - 1.5f), c.From.y, 0));
    }
    Wait(1.5);
    const Rect2 local = gate->Mark->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(local.Max(), 0)));
    if (HudCover::Covers(Rect2::Between(glm::min(a, b), glm::max(a, b)))) ++covered;
    const bool drawn = gate->Mark->Color.a > 0;
    EXPECT_FALSE(drawn && HudCover::Covers(OnScreen(gate->Mark))) << "the chevrons are drawn under the HUD";
    EXPECT_EQ(gate->LinkPos(), arrival) << "those who come through stand elsewhere";
    Screenshot(Format("Crowding_EdgesChevronsUnderTheHud_{0}", c.Name));
  }
  EXPECT_GE(covered, 5) << "the cases show little";
  // Once the squad comes down to the edge, its chevrons are drawn again.
  const Ref<Gate> gate = BgManager::FindGate("Zone_X10Y15");
  for (const Ref<TeamChar>& member : squad) member->SetPos(gate->LinkPos() + Vec3(1.5f, 0, 0));
  Wait(1.5);
  EXPECT_EQ(gate->Mark->Color.a, 1) << "the chevrons are not drawn again";
}

// A door's chevrons, as the Millbrook barn's, whose place lies under a round button on the right or under the squad's
// cards, are drawn out from the door where the HUD leaves them seen, as an edge's are: a door has no plate to show the
// way in. The door and where those who come out stand stay where they were, and in the open the chevrons lie there.
TEST_F(Crowding, ADoorsChevronsAreSeenOffTheHudsButtons) {
  EnterWithTheWholeSquad();
  WorldMain::Inst()->MoveMap("Zone_X11Y14", Vec3(0));
  ASSERT_TRUE(StepUntil([&] { return BgManager::CurMapID() == "Zone_X11Y14" && !WorldMain::Inst()->IsLoading; }, 30));
  CharManager::Inst()->ClearAllEnemys();
  Wait(1);
  const Ref<Gate> gate = BgManager::FindGate("Barn_1F");
  ASSERT_TRUE(gate && gate->IsBuildingGate && gate->Mark);
  // The barn is drawn once the squad comes near it.
  CharManager::Inst()->MoveTeams(Vec2(gate->LinkPos()) + Vec2(0, -3), true);
  Wait(1);
  BgManager::Inst()->UpdateAll();
  Step(2);
  ASSERT_TRUE(gate->Mark->GetNode().IsActiveInTree());
  const Ref<SceneNode> barn = gate->GetNode().Parent();
  ASSERT_TRUE(barn);
  const Vec2 screen = Screen::Size();
  const auto button = UIWindowControl::This->ReloadBtn->MyRect()->ScreenBounds().Center();
  const auto cards = [] {
    for (const Ref<UIItemControlTeam>& card : Scene::FindAll<UIItemControlTeam>()) {
      if (card->GetNode().IsActiveInTree()) return card->GetNode().Get<GuiRect>()->ScreenBounds().Center();
    }
    return Vec2();
  }();
  ASSERT_NE(cards, Vec2());
  for (const auto& [where, at] : {std::pair{"under the reload button", button},
                                  {"under the squad's cards", cards},
                                  {"in the open", screen / 2.f}}) {
    SCOPED_TRACE(where);
    MoveOnScreen(barn, Util::WorldToScreenPoint(gate->Sprite->GetNode().Position()), at);
    Step(2);
    const Vec3 home = gate->Sprite->GetNode().Position(), boxAt = gate->GetNode().Position();
    const bool open = at == screen / 2.f;
    // Where the chevrons lie over those who come out.
    const Rect2 mark = gate->Mark->LocalBounds().value_or(Rect2{});
    const Vec2 a = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(mark.Min(), 0)));
    const Vec2 b = Util::WorldToScreenPoint(gate->Sprite->GetNode().PointToWorld(Vec3(mark.Max(), 0)));
    if (!open)
      ASSERT_TRUE(HudCover::Covers(Rect2::Between(glm::min(a, b), glm::max(a, b)))) << "the case shows nothing";
    const Rect2 shown = OnScreen(gate->Mark), bounds = Rect2::Between({0, 0}, screen);
    EXPECT_TRUE(bounds.Contains(shown.Min()) && bounds.Contains(shown.Max())) << "the chevrons are off the screen";
    EXPECT_FALSE(HudCover::Covers(shown)) << "the chevrons lie under the HUD";
    const float moved = Math::Distance(Vec2(gate->Mark->GetNode().Position()), Vec2(home));
    if (open) EXPECT_LT(moved, 1e-3f) << "the chevrons are not in their place";
    EXPECT_LT(moved, 3.f) << "the chevrons stand far from the door";
    EXPECT_EQ(gate->Sprite->GetNode().Position(), home) << "those who come out stand elsewhere";
    EXPECT_EQ(gate->GetNode().Position(), boxAt);
    Screenshot(Format("Crowding_DoorsChevrons_{0}", where));
  }
}

// A fight's spoils in a heap among the squad and the monster it fought: every box's name can be read, for none lies
// over another, over a plate or over a figure, and each stays by its box. One whose box lies under the mission line
// stands clear of it, and is seen.
TEST_F(Crowding, TheNamesOfAFightsSpoilsStandApartByTheirBoxes) {
  EnterWorld();
  FillSquad();
  for (const char* mission : {"M0001", "M0002"}) MissionManager::Inst()->AcceptMission(mission);
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(5, 0)));
  const Vec3 heap = ToVec3(LeaderPos() + Vec2(2.5f, 0.5f));
  constexpr int kBoxes = 6;
  std::vector<Ref<DropItemBox>> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    boxes.push_back(DropItemBox::Create(heap.x, heap.y, i % 2 ? "50002" : "50001", 1 + i, 0));
    ASSERT_TRUE(boxes.back());
    boxes.back()->PlayDrop(heap, heap, 0);
  }
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(Vec2(heap) + Vec2(3, 0));
  if (!monster->EnemyDialog) monster->EnemyDialog = EnemyDialog::Create(monster);
  Wait(1);
  ASSERT_TRUE(UIWindowWorldMain::Inst() && !UIWindowWorldMain::Inst()->MissionList.empty());
  const Rect2 missionLine = UIWindowWorldMain::Inst()->MissionList.back()->GetNode().Get<GuiRect>()->ScreenBounds();
  const auto& squad = CharManager::Inst()->Teams;
  const Ref<TeamChar> leader = CharManager::LeaderInst();

  const auto body = [](const BaseChar& who, Vec3 top) {
    const Vec3 feet = who.GetNode().Position(), side(who.Radius(), 0, 0);
    const Vec2 a = Util::WorldToScreenPoint(feet - side), b = Util::WorldToScreenPoint(feet + top + side);
    return Rect2::Between(glm::min(a, b), glm::max(a, b));
  };
  struct Case {
    const char* Name;
    Vec3 Spread;        // from one box to the next, round the heap's middle
    bool UnderTheLine;  // the heap moved on the screen to just under the lowest mission line
  };
  for (const Case& c : {Case{"in a heap", {0.12f, 0.07f, 0}, false}, Case{"in a row", {0.35f, 0, 0}, false},
                        Case{"under the mission line", {0.3f, 0, 0}, true}}) {
    SCOPED_TRACE(c.Name);
    for (int i = 0; i < kBoxes; ++i) boxes[i]->SetPos(heap + c.Spread * (float(i) - kBoxes / 2.f));
    // The others and the monster among the boxes; the leader beside them, for she would pick them up.
    leader->SetPos(heap - Vec3(2.4f, 0, 0));
    for (size_t i = 1; i < squad.size(); ++i) squad[i]->SetPos(heap + Vec3(0.5f * float(i) - 1.f, -0.3f, 0));
    monster->SetPos(heap + Vec3(0.4f, 0.35f, 0));
    if (c.UnderTheLine) {
      // Its name, over it, would lie under the line.
      const Vec2 home = boxes.front()->Dialog->HomePosition();
      const Vec2 under(missionLine.Center().x, missionLine.y + 8 * GuiCanvas::ScreenScale());
      for (const Ref<DropItemBox>& box : boxes) MoveOnScreen(box->NodeRef(), home, under);
    }
    Step(3);

    std::vector<std::pair<std::string, Rect2>> plates = Plates(), figures;
    plates.emplace_back(monster->GetName(), Extent(monster->EnemyDialog->NodeRef()));
    for (const Ref<TeamChar>& member : squad) figures.emplace_back(member->GetName(), body(*member, member->LocalTop));
    figures.emplace_back(monster->GetName(), body(*monster, monster->LocalTop));
    std::vector<Rect2> names;
    for (const Ref<DropItemBox>& box : boxes) {
      const Ref<DropItemDialog> name = box->Dialog;
      ASSERT_TRUE(name && name->GetNode().IsActiveInTree());
      const Rect2 at = name->MyRect()->ScreenBounds();
      const std::string what = name->Name->Text;
      EXPECT_EQ(name->GetNode().Get<GuiGroup>()->Alpha, 1.f) << what << " is hidden under the HUD";
      EXPECT_FALSE(at.Overlaps(missionLine)) << what << " lies under the mission line";
      for (const Rect2& other : names) EXPECT_FALSE(at.Overlaps(other)) << what << " lies over another name";
      EXPECT_FALSE(at.Overlaps(OnScreen(box->UIIcon).Grown(-2))) << what << " hides its own box";
      for (const auto& [whose, plate] : plates)
        EXPECT_FALSE(at.Overlaps(plate)) << what << " hides " << whose << "'s plate";
      for (const auto& [who, figure] : figures) EXPECT_FALSE(at.Overlaps(figure)) << what << " hides " << who;
      const Vec2 feet = Util::WorldToScreenPoint(box->GetNode().Position());
      EXPECT_LT(std::abs(at.Center().x - feet.x), 1.5f * at.width) << what << " has left its box";
      EXPECT_LT(std::abs(at.Center().y - feet.y), kBoxes * at.height) << what << " has left its box";
      names.push_back(at);
    }
    Screenshot(Format("Crowding_Spoils_{0}", c.Name));
  }
}

// Each plate and name places itself among the others on the dialog layer, from lists kept while the layer's tree stays
// as it was: one that comes, goes or is hidden in the middle of a frame counts as it stands at once, and so does one
// that comes or goes below another while the layer's own children stay the same.
TEST_F(Crowding, TheLayersListsFollowItWithinAFrame) {
  EnterWorld();
  Wait(1);
  const Ref<SceneNode> layer = UIWindowManager::Inst()->UIDialog;
  ASSERT_TRUE(layer);
  const auto shown = [&] {
    return std::ranges::count_if(BaseDialog::OnLayer<DropItemDialog>(*layer), [](const Ref<DropItemDialog>& name) {
      return name && name->GetNode().IsActiveInTree();
    });
  };
  const auto before = shown();
  const Ref<SceneNode> first = SceneNode::Create("First", layer), second = SceneNode::Create("Second", layer);
  first->Add<DropItemDialog>();
  second->Add<DropItemDialog>();
  EXPECT_EQ(shown(), before + 2) << "two names spawned";
  const Ref<SceneNode> third = SceneNode::Create("Third", layer);
  third->Add<DropItemDialog>();
  EXPECT_EQ(shown(), before + 3) << "another, later in the same frame";
  second->SetActive(false);
  EXPECT_EQ(shown(), before + 2) << "one hidden";
  first->DestroyNow();
  EXPECT_EQ(shown(), before + 1) << "one destroyed";
  Step(1);
  EXPECT_EQ(shown(), before + 1) << "in the next frame";
  const Ref<DropItemDialog> nested = SceneNode::Create("Nested", third)->Add<DropItemDialog>();
  EXPECT_EQ(shown(), before + 2) << "one below another";
  Step(1);
  EXPECT_EQ(shown(), before + 2) << "below another, in the next frame";
  nested->DestroyComponentNow();
  EXPECT_EQ(shown(), before + 1) << "its part destroyed";
}

// What the HUD covers is read from its windows' parts as they stand in each frame: a part hidden, shown, copied in or
// destroyed counts from the next frame on, though the list of a window's parts is kept from frame to frame.
TEST_F(Crowding, WhatTheHudCoversFollowsItsPartsFromFrameToFrame) {
  EnterWorld();
  Wait(1);
  ASSERT_TRUE(UIWindowControl::This);
  const Ref<SceneNode> reload = UIWindowControl::This->ReloadBtn->NodeRef();
  const Vec2 at = UIWindowControl::This->ReloadBtn->MyRect()->ScreenBounds().Center();
  const Rect2 spot = Rect2::Between(at - Vec2(2), at + Vec2(2));
  EXPECT_TRUE(HudCover::Covers(spot)) << "the reload button";
  reload->SetActive(false);
  Step(1);
  EXPECT_FALSE(HudCover::Covers(spot)) << "the button hidden";
  const Ref<SceneNode> copy = reload->Instantiate(reload->Parent());
  copy->SetActive(true);
  Step(1);
  EXPECT_TRUE(HudCover::Covers(spot)) << "a copy shown in its place";
  copy->DestroyNow();
  Step(1);
  EXPECT_FALSE(HudCover::Covers(spot)) << "the copy destroyed";
  reload->SetActive(true);
  Step(1);
  EXPECT_TRUE(HudCover::Covers(spot)) << "the button shown again";
}

// A toast is read before what it covers. A bubble that it meets gives way to it, as to the HUD; over an open window it
// stands in the window's title bar, between the title and the close button, where it hides neither which window that
// is nor anything the window shows.
TEST_F(Crowding, ABubbleGivesWayToAToastAndAToastToAWindowsTitle) {
  EnterWorld();
  ChatDialog::Play(CharManager::LeaderInst(), ChatDialogData::CreateText(STRING::Get("TXT_CHAR_10001") + "!"), {});
  NOTICE::Show(STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0000")));
  Wait(1.5);
  const auto toasts = Scene::FindAll<UIItemNotice>();
  ASSERT_EQ(toasts.size(), 1u);
  const Rect2 toast = Extent(toasts[0]->GetNode().FindChild("Shade"));
  ASSERT_EQ(ChatDialog::List->size(), 1u);
  const Ref<ChatDialog> bubble = ChatDialog::List->front();
  const Ref<GuiGroup> seen = bubble->GetNode().Get<GuiGroup>();
  EXPECT_EQ(seen->Alpha, 1) << "nothing covers the bubble yet";
  // Raised as a crowd of plates would raise it, up into the toast.
  bubble->UIOffset.y += toast.Center().y - bubble->MyRect()->ScreenBounds().Center().y;
  Step(2);
  EXPECT_TRUE(bubble->MyRect()->ScreenBounds().Overlaps(toast));
  EXPECT_EQ(seen->Alpha, 0) << "the bubble shows through the toast";
  Screenshot("Crowding_BubbleUnderToast");
  NOTICE::AllClear();
  Wait(1);
  EXPECT_EQ(seen->Alpha, 1) << "the bubble stays hidden once the toast has gone";

  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  ASSERT_TRUE(UIWindow::TopWindow);
  const Ref<SceneNode> frame = UIWindow::TopWindow->GetNode().FindChild("Frame");
  const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
  const Ref<GuiLabel> title = frame->FindChild("Title")->Get<GuiLabel>();
  const float words = title->PreferredWidth() * title->ShownSize() / title->FontSize * GuiCanvas::ScreenScale();
  const Rect2 name{title->Rect()->ScreenBounds().x, bar.y, words, bar.height};
  const Rect2 close = frame->FindChild("Close")->Get<GuiRect>()->ScreenBounds();
  NOTICE::Show(STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0000")));
  Wait(1);
  const auto lines = Scene::FindAll<UIItemNotice>();
  ASSERT_EQ(lines.size(), 1u);
  const Rect2 line = Extent(lines[0]->GetNode().FindChild("Shade"));
  EXPECT_FALSE(line.Overlaps(name)) << "over the title";
  EXPECT_FALSE(line.Overlaps(close)) << "over the close button";
  EXPECT_GE(line.y, bar.y - 1) << "over what the window shows";
  Screenshot("Crowding_ToastInTitleBar");
}

// On every shape of screen a line over a window stands in its title bar: on one narrower than the design's, as at
// 800 x 600, "Bunks upgraded" stood below the bar, over the page, for the line's rise was measured in the screen's
// height and the canvas is scaled by its width.
TEST_F(Crowding, ALineStandsInAWindowsTitleBarOnEveryShapeOfScreen) {
  EnterWorld();
  GameUtil::OnFunction(eFunction::BC_Bed, "2001");
  ASSERT_TRUE(UIWindow::TopWindow);
  const Ref<SceneNode> frame = UIWindow::TopWindow->GetNode().FindChild("Frame");
  for (const auto [width, height] : {std::pair{1280, 720}, {800, 600}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    Step(2);
    NOTICE::Show(STRING::GetFormat("TXT_NPC_UPGRADE_SUCCESS", STRING::Get("TXT_NPC_2001")));
    Wait(1);
    const auto lines = Scene::FindAll<UIItemNotice>();
    ASSERT_EQ(lines.size(), 1u);
    const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
    EXPECT_NEAR(Extent(lines[0]->GetNode().FindChild("Shade")).Center().y, bar.Center().y, 2);
    Screenshot(Format("Crowding_ToastInTitleBar_{0}x{1}", width, height));
    NOTICE::AllClear();
    Wait(1);
  }
  Screen::SetSize(1280, 720);
}

// The storage stands to the left beside the backpack, off the screen's middle: a line over it stands in the room of
// its own title bar, between the title and the close button, where across the screen's middle it met the button and
// stood below the bar, over the page and the backpack's title. So does the line of the last upgrade, which brings the
// stored items back beside the backpack, where it was left over the close button.
TEST_F(Crowding, ALineOverTheStorageBesideTheBackpackStandsInItsTitleBar) {
  EnterWorld();
  const auto expectInTheBar = [](const Ref<SceneNode>& frame) {
    const auto lines = Scene::FindAll<UIItemNotice>();
    ASSERT_EQ(lines.size(), 1u);
    const Rect2 line = Extent(lines[0]->GetNode().FindChild("Shade"));
    const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
    EXPECT_NEAR(line.Center().y, bar.Center().y, 2);
    EXPECT_TRUE(line.x >= bar.x && line.Right() <= bar.Right()) << "within the bar";
    EXPECT_FALSE(line.Overlaps(frame->FindChild("Close")->Get<GuiRect>()->ScreenBounds()));
  };
  GameUtil::OnFunction(eFunction::BC_Storage, "2003");
  const auto storage = UIWindowManager::Find<UIWindowNPC_Storage>();
  ASSERT_TRUE(storage && storage->IsShow());
  const Ref<SceneNode> frame = storage->GetNode().FindChild("Frame");
  for (const auto [width, height] : {std::pair{1280, 720}, {800, 600}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    Step(2);
    for (const char* key : {"TXT_E_STORAGE_01", "TXT_E_STORAGE_02"}) {
      SCOPED_TRACE(key);
      NOTICE::Show(STRING::Get(key));
      Wait(1);
      expectInTheBar(frame);
      Screenshot(Format("Crowding_StorageLine_{0}x{1}", width, height));
      NOTICE::AllClear();
      Wait(1);
    }
  }
  Screen::SetSize(1280, 720);
  Step(2);

  for (int grade = 0; grade < 5; ++grade) {
    const auto row = NPC_UPGRADE_INFO::Get("2003", grade);
    if (!row) continue;
    for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) USER::AddItem(itemID, count, 0);
  }
  TapControl("Menu/Upgrade");
  while (!USER::GetNPC("2003", true)->IsUpgradeMax()) {
    TapControl("Info/Foot/Action");
    Wait(0.4);
  }
  Wait(1);
  ASSERT_TRUE(storage->Storage->GetNode().IsActiveInTree()) << "the stored items, beside the backpack";
  expectInTheBar(frame);
  Screenshot("Crowding_StorageUpgradedLine");
}

// The rows of a list scrolled up out of its view pass under the title bar unseen: a line still stands in the room
// there, as the workshop's "cannot carry any more grenades" does with its plans scrolled to their end, where it stood
// below the bar, over the list's heading and the picture of what was to be made.
TEST_F(Crowding, ARowScrolledOutOfItsListLeavesTheTitleBarToALine) {
  EnterWorld();
  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  const auto workshop = UIWindowManager::Find<UIWindowProduction>();
  ASSERT_TRUE(workshop && workshop->IsShow());
  workshop->SetShowLackMaterial(true);
  const Ref<GuiScroll> list = workshop->scrollRect();
  ASSERT_TRUE(list);
  // The kind of product with the longest list of plans, which runs past the list's view.
  for (const auto& menu : workshop->MenuItems) {
    if (menu == workshop->MenuUpgrade || workshop->DataList.size() > 4) continue;
    menu->MyToggle->SetOn(true);
  }
  ASSERT_GT(workshop->DataList.size(), 4u);
  list->SetVerticalPosition(0);
  Step(2);
  const Rect2 bar = workshop->GetNode().FindChild("Frame/Header")->Get<GuiRect>()->ScreenBounds();
  ASSERT_TRUE(std::ranges::any_of(list->Content->GetNode().GetAllBelow<GuiRect>(), [&](const Ref<GuiRect>& row) {
    return row->ScreenBounds().Overlaps(bar);
  })) << "a row passes under the title bar";
  NOTICE::Show(STRING::Get("TXT_LACK_GRENADE_SLOT"));
  Wait(1);
  const auto lines = Scene::FindAll<UIItemNotice>();
  ASSERT_EQ(lines.size(), 1u);
  const Rect2 line = Extent(lines[0]->GetNode().FindChild("Shade"));
  EXPECT_NEAR(line.Center().y, bar.Center().y, 2) << "over what the window shows";
}

// A line that comes while a window is open stands in the room of its title bar; once the window is closed it goes to
// its place over the field, and is not left hanging up there, where the monologue's plate stands.
TEST_F(Crowding, ALineOverAWindowsTitleGoesToItsPlaceOverTheFieldAsTheWindowCloses) {
  const std::string news = STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0001"));
  EnterWorld();
  const auto lineTop = [] {
    const auto shown = Scene::FindAll<UIItemNotice>();
    return shown.size() == 1 ? Extent(shown[0]->GetNode().FindChild("Shade")).y : -1.f;
  };
  NOTICE::Show(news);
  Wait(1);
  const float overTheField = lineTop();
  NOTICE::AllClear();
  Wait(1);

  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  ASSERT_TRUE(UIWindow::TopWindow);
  NOTICE::Show(news);
  Wait(1);
  ASSERT_GT(std::abs(lineTop() - overTheField), 8) << "the line stands in the title bar";
  UIWindow::TopWindow->Close();
  Wait(0.5);
  EXPECT_NEAR(lineTop(), overTheField, 1);
}

// A line that came over the field before a window opened over it, as the call of a bite before the help that
// nightfall opens, goes into the window's title bar rather than stay over what the window shows; once the window is
// closed it is back in its place over the field.
TEST_F(Crowding, ALineOverTheFieldGoesIntoTheTitleBarOfAWindowOpenedOverIt) {
  EnterWorld();
  const auto line = [] {
    const auto shown = Scene::FindAll<UIItemNotice>();
    return shown.size() == 1 ? Extent(shown[0]->GetNode().FindChild("Shade")) : Rect2{};
  };
  NOTICE::Show(STRING::Get("TXT_FISHING_CLICK"));
  Wait(0.5);
  const Rect2 overTheField = line();
  ASSERT_GT(overTheField.width, 0);

  const Ref<UIWindowHelp> help = UIWindowManager::Find<UIWindowHelp>();
  ASSERT_TRUE(help);
  help->Show("HELP005");
  ASSERT_EQ(UIWindow::TopWindow, help);
  Wait(0.5);
  const Ref<SceneNode> frame = help->GetNode().FindChild("Frame");
  const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
  const Ref<GuiLabel> title = frame->FindChild("Title")->Get<GuiLabel>();
  const float words = title->PreferredWidth() * title->ShownSize() / title->FontSize * GuiCanvas::ScreenScale();
  const Rect2 name{title->Rect()->ScreenBounds().x, bar.y, words, bar.height};
  const Rect2 close = frame->FindChild("Close")->Get<GuiRect>()->ScreenBounds();
  const Rect2 inBar = line();
  EXPECT_FALSE(inBar.Overlaps(name)) << "over the title";
  EXPECT_FALSE(inBar.Overlaps(close)) << "over the close button";
  EXPECT_GE(inBar.y, bar.y - 1) << "over what the window shows";
  EXPECT_FALSE(inBar.Overlaps(help->GetNode().FindChild("Frame/Body/Topic")->Get<GuiRect>()->ScreenBounds()))
      << "over the page's heading";
  Screenshot("Crowding_ToastInTitleBarOfAWindowOpenedOverIt");

  help->Close();
  Wait(0.5);
  EXPECT_NEAR(line().y, overTheField.y, 1) << "the line is not back over the field";
}

// An item's card has no title bar: a line that comes while it is open, as the one that says the last bandage is still
// taking effect, stands beside the card and its buttons, not over the item's name and kind at the card's head.
TEST_F(Crowding, ALineOverAnItemsCardStandsBesideIt) {
  EnterWorld();
  TapControl("Backpack");
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowInventory>(); }, 2));
  const Ref<UIWindowItemInfo> info = UIWindowManager::Find<UIWindowItemInfo>();
  ASSERT_TRUE(info);
  info->Show(USER::AddItem("62002", 4, 0).front(), false);
  Wait(1);
  ASSERT_EQ(UIWindow::TopWindow, info);
  const Rect2 card = Extent(info->GetNode().FindChild("Content/Main"));
  NOTICE::Show(STRING::Get("TXT_E_USEITEM_03"));
  Wait(1);
  const auto lines = Scene::FindAll<UIItemNotice>();
  ASSERT_EQ(lines.size(), 1u);
  const Rect2 line = Extent(lines[0]->GetNode().FindChild("Shade"));
  EXPECT_FALSE(line.Overlaps(card)) << "over the card";
  EXPECT_TRUE(line.Overlaps(Rect2::Between({0, 0}, Screen::Size()))) << "off the screen";
  Screenshot("Crowding_ToastBesideAnItemsCard");
}

// A banner's line a little too long for the room between the HUD's columns is set smaller rather than broken in two,
// for a second line would reach up over the monologue's plate; a much longer one still wraps.
TEST_F(Crowding, ABannerALittleTooLongIsSetSmallerRatherThanBroken) {
  EnterWorld();
  const auto shownHeight = [&](const std::string& text) {
    NOTICE::Show(text);
    Wait(0.3);
    const auto toasts = Scene::FindAll<UIItemNotice>();
    const float height = toasts.empty() ? 0 : toasts.back()->GetNode().Get<GuiRect>()->Size().y;
    NOTICE::AllClear();
    Wait(1);
    return height;
  };
  const std::string line = "New mission: clear the Wilders off the track";
  const float one = shownHeight(line);
  ASSERT_GT(one, 0);
  // The German of the second mission, which broke after its last word.
  EXPECT_LE(shownHeight("Neue Mission: Vertreibe die Wilder aus den Brombeerhecken"), one) << "in two lines";
  EXPECT_GT(shownHeight(line + " by the old windpump and the stones, and then the " + line), one);
}

// The squad fights what comes within its target range of the leader: of that circle, on a wide screen, a 4:3 one and a
// tall phone's, the HUD's solid pieces hide only a little, and the rest of what the player cannot see lies off the
// screen. A piece that the field shows through more than half counts as clear.
TEST_F(Crowding, TheHudHidesLittleOfTheCircleTheSquadFightsIn) {
  EnterWorld();
  FillSquad();
  UIWindowControl::This->UpdateTeams();
  for (const char* mission : {"M0001", "M0002", "M0004"}) MissionManager::Inst()->AcceptMission(mission);
  ASSERT_TRUE(WalkTo(LeaderPos() + Vec2(5, 0)));
  const auto solidParts = [] {
    std::vector<Rect2> parts;
    for (const Ref<UIWindow>& window :
         {Ref<UIWindowControl>(UIWindowControl::This).As<UIWindow>(), UIWindowWorldHud::Inst().As<UIWindow>(),
          UIWindowWorldMain::Inst().As<UIWindow>()}) {
      if (!window || !window->GetNode().IsActiveInTree()) continue;
      for (const Ref<GuiGraphic>& graphic : window->GetNode().GetAllBelow<GuiGraphic>()) {
        // A text hides only its letters.
        if (!graphic->IsActiveAndEnabled() || IsA<GuiLabel>(graphic.Get()) ||
            graphic->Color.a * graphic->RenderAlpha < 0.5f) {
          continue;
        }
        const Rect2 box = graphic->Rect()->ScreenBounds();
        // The skill cut-in's band across the screen is a passing show.
        if (box.width > 0 && box.height > 0 && box.width < 0.6f * Screen::Size().x) parts.push_back(box);
      }
    }
    return parts;
  };
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    Wait(1.5);
    const Vec2 centre = Util::WorldToScreenPoint(ToVec3(LeaderPos()));
    const float radius = Math::Distance(
        Util::WorldToScreenPoint(ToVec3(LeaderPos() + Vec2(CharManager::Inst()->SearchRadius, 0))), centre);
    ASSERT_GT(radius, 100);
    const auto parts = solidParts();
    const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
    int inside = 0, hidden = 0, off = 0;
    constexpr int kSteps = 120;  // samples across the circle's width
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        const Vec2 at = centre + radius * (Vec2(i, j) / float(kSteps) * 2.f - Vec2(1));
        if (Math::Distance(at, centre) > radius) continue;
        ++inside;
        if (!screen.Contains(at)) {
          ++off;
        } else if (std::ranges::any_of(parts, [&](const Rect2& part) { return part.Contains(at); })) {
          ++hidden;
        }
      }
    }
    EXPECT_LE(float(hidden) / float(inside), 0.14f) << float(off) / float(inside) << " of it is off the screen";
    Screenshot(Format("Crowding_TheCircle_{0}x{1}", width, height));
  }
}

// A new mission's banner, come to rest, stands clear of the speaker's ring of the monologue above it, on each shape of
// screen.
TEST_F(Crowding, TheBannerStandsBelowTheSpeakersRing) {
  EnterWorld();
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    UIPopupMonologue::Show(CharManager::LeaderInst()->CharID(), "My head... how long was I out?", 4, false, {});
    NOTICE::Show(STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0001")));
    Wait(1.5);
    const Ref<UIPopupMonologue> talk = *UIPopupMonologue::Inst;
    ASSERT_TRUE(talk);
    const Rect2 ring = Extent(talk->GetNode().FindChild("Line/Ring"));
    const auto toasts = Scene::FindAll<UIItemNotice>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(Extent(toasts[0]->GetNode().FindChild("Shade")).Overlaps(ring))
        << Extent(toasts[0]->GetNode().FindChild("Shade")).Top() << " over " << ring.y;
    Screenshot(Format("Crowding_BannerAndRing_{0}x{1}", width, height));
    NOTICE::AllClear();
    Wait(5);
  }
}

// A thing's name under the top of the screen, where a speaker's line comes over the field, gives way to the line, as
// it does to the HUD, rather than peep out from under her portrait and words.
TEST_F(Crowding, AThingsNameGivesWayToASpeakersLine) {
  EnterWorld();
  Wait(2);  // for the camera to settle on the leader
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name);
  UIPopupMonologue::Show(CharManager::LeaderInst()->CharID(), "Lantern. The lamp's still lit.", 4.5f, false, {});
  Wait(1);
  const Ref<UIPopupMonologue> talk = *UIPopupMonologue::Inst;
  ASSERT_TRUE(talk);
  const Rect2 line = Extent(talk->GetNode().FindChild("Line"));
  MoveOnScreen(kit->NodeRef(), OnScreen(kit->Name).Center(), Vec2(line.Center().x, line.y + 4));
  Step(3);
  EXPECT_TRUE(kit->Name->Color.a == 0 || !OnScreen(kit->Name).Overlaps(line)) << "the kit's name lies under the line";
  Screenshot("Crowding_NameUnderASpeakersLine");
  Wait(6);  // the line gone, the name is seen again
  EXPECT_EQ(kit->Name->Color.a, 1);
}

// A line that takes the place of another, as a shop's news does the word that a thing is already bought, stands clear
// of it while it fades, so that neither is read through the other; then it goes to its own place.
TEST_F(Crowding, ALineStandsClearOfTheOneItTakesThePlaceOf) {
  const std::string news = STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0001"));
  const float alone = AloneOverTheWorkshop(news);

  NOTICE::Show(STRING::Get("TXT_SHOP_DONE"));
  Wait(0.6);
  NOTICE::Show(news);
  bool both = false;
  for (int step = 0; step < 8; ++step) {
    Wait(0.1);
    const auto shown = Scene::FindAll<UIItemNotice>();
    both = both || shown.size() == 2;
    for (size_t i = 1; i < shown.size(); ++i) {
      EXPECT_FALSE(
          Extent(shown[i]->GetNode().FindChild("Shade")).Overlaps(Extent(shown[0]->GetNode().FindChild("Shade"))))
          << "at " << step;
    }
    if (step == 1) Screenshot("Crowding_TwoLines");
  }
  EXPECT_TRUE(both) << "the first was gone before the second came";
  ExpectAloneInItsPlace(2, alone);
}

// A line of another layer, as what was just made is beside a mission's news, is not faded by one that comes after it:
// the newcomer stands clear of it while it stays, and goes to its own place once it has gone, not over it.
TEST_F(Crowding, ALineWaitsForOneOfAnotherLayerToLeaveItsPlace) {
  const std::string news = STRING::GetFormat("TXT_ACCEPT_MISSION", STRING::Get("TXT_MISSION_M0001"));
  const float alone = AloneOverTheWorkshop(news);

  NOTICE::Show(STRING::Get("TXT_SHOP_DONE"), 0, 1, 2);
  Wait(0.6);
  NOTICE::Show(news);
  bool both = false;
  for (int step = 0; step < 25; ++step) {
    Wait(0.1);
    std::vector<Rect2> seen;
    for (const Ref<UIItemNotice>& line : Scene::FindAll<UIItemNotice>()) {
      if (const auto box = line->ShownBox()) seen.push_back(*box);
    }
    both = both || seen.size() == 2;
    if (seen.size() == 2) EXPECT_FALSE(seen[0].Overlaps(seen[1])) << "at " << step;
    if (step == 10) Screenshot("Crowding_BesideALineOfAnotherLayer");
  }
  EXPECT_TRUE(both) << "the first was gone before the second came";
  ExpectAloneInItsPlace(0.5, alone);
}

// The news that a mission is done and the next mission's follow one another over the field, as on waking in the bunks:
// the next comes once the first has faded, not over it.
TEST_F(Crowding, AMissionsNewsAndTheNextsFollowOneAnotherOverTheField) {
  EnterWorld();
  const auto [done, next] = AMissionToFinish("M0003");
  Finish("M0003");
  EXPECT_THAT(WatchLines(3, done, next), testing::ElementsAre(done, next));
}

// Mission news that comes while a facility's window is open, as a craft finishes a mission, does not lie over what the
// window shows: it waits for room in the title bar, beside the craft's own line there, or for the window to close,
// and comes over the field then, the next mission's after it.
TEST_F(Crowding, MissionNewsOverAWindowWaitsForRoomInItsTitleBarOrForTheWindowToClose) {
  EnterWorld();
  const auto [done, next] = AMissionToFinish("M0003");
  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  ASSERT_TRUE(UIWindow::TopWindow);
  const Ref<SceneNode> frame = UIWindow::TopWindow->GetNode().FindChild("Frame");
  const Rect2 window = frame->Get<GuiRect>()->ScreenBounds();
  const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
  const Rect2 content = Rect2::Between(window.Min(), Vec2(window.Right(), bar.y - 1));
  const std::string made = STRING::GetFormat("TXT_PRODUCT_SUCCESS", ITEM_INFO::GetName("34001", 0));
  NOTICE::Show(made, 0, 1, 3);
  Finish("M0003");
  Wait(1);
  Screenshot("Crowding_NewsWaitsForTheTitleBar");
  EXPECT_THAT(WatchLines(11, done, next, content), testing::ElementsAre(done, next)) << "in the title bar";
  Wait(5);

  // With no room coming in the title bar, until the window closes.
  const auto [doneToo, nextToo] = AMissionToFinish("M0005");
  NOTICE::Show(made, 0, 1, 30);
  Finish("M0005");
  EXPECT_THAT(WatchLines(3, doneToo, nextToo, content), testing::IsEmpty()) << "over the window";
  UIWindow::TopWindow->Close();
  EXPECT_THAT(WatchLines(5, doneToo, nextToo), testing::ElementsAre(doneToo, nextToo)) << "over the field";
}

// A line over the field that a window opens over keeps clear of the line that the window brings into its title bar, as
// the workshop's that a craft was made: the next mission's news went into the bar over it, where the two read as
// neither, and now, with no room left there, is unseen until the window is closed.
TEST_F(Crowding, ALineOverTheFieldKeepsClearOfTheLineInTheTitleBarOfAWindowOpenedOverIt) {
  EnterWorld();
  const auto [done, next] = AMissionToFinish("M0003");
  Finish("M0003");
  ASSERT_TRUE(StepUntil([&] { return GuiProbe::Shows(next); }, 5));
  GameUtil::OnFunction(eFunction::BC_Work, "2004");
  ASSERT_TRUE(UIWindow::TopWindow);
  const std::string made = STRING::GetFormat("TXT_PRODUCT_SUCCESS", ITEM_INFO::GetName("34001", 0));
  NOTICE::Show(made, 0, 1, 30);
  WatchLines(1.5, done, next);  // no two lines over each other
  EXPECT_TRUE(GuiProbe::Shows(made));
  Screenshot("Crowding_LineClearOfTheTitleBarsLine");
}

// Mission news over the field is not left over what a window opened over it shows, where the window leaves it no room,
// as the next mission's news was under the Skills window's title and is under the storage's narrow title bar:
// standing, it is unseen while the window is open and seen again over the field once it is closed; waiting there for
// the news before it to fade, it waits for room over the window, or for the window to close.
TEST_F(Crowding, MissionNewsOverTheFieldIsNotLeftOverAWindowOpenedOverIt) {
  EnterWorld();
  for (const bool standing : {true, false}) {
    SCOPED_TRACE(standing ? "standing" : "waiting");
    const char* mission = standing ? "M0003" : "M0005";
    const auto [done, next] = AMissionToFinish(mission);
    Finish(mission);
    // Standing: the next mission's news is over the field. Waiting: it has come, and the news of the end fades for it.
    const auto fading = [&done] {
      const auto lines = Scene::FindAll<UIItemNotice>();
      return std::ranges::any_of(lines, [&](const Ref<UIItemNotice>& line) {
        const auto labels = line->GetNode().GetAllBelow<GuiLabel>();
        return !line->IsUpdate() && !labels.empty() && labels.front()->Text.find(done) != std::string::npos;
      });
    };
    ASSERT_TRUE(StepUntil([&] { return standing ? GuiProbe::Shows(next) : fading(); }, 5));
    GameUtil::OnFunction(eFunction::BC_Storage, "2003");
    ASSERT_TRUE(UIWindow::TopWindow);
    const Ref<SceneNode> frame = UIWindow::TopWindow->GetNode().FindChild("Frame");
    const Rect2 window = frame->Get<GuiRect>()->ScreenBounds();
    const Rect2 bar = frame->FindChild("Header")->Get<GuiRect>()->ScreenBounds();
    const Rect2 content = Rect2::Between(window.Min(), Vec2(window.Right(), bar.y - 1));
    Wait(standing ? 0.2 : 0.6);            // as a line that was over the field goes, or fades where it stood
    WatchLines(1.2, done, next, content);  // none over what the window shows; one that fits stands in its title bar
    Screenshot("Crowding_NewsNotOverAWindow");
    UIWindow::TopWindow->Close();
    EXPECT_THAT(WatchLines(4, done, next), testing::Contains(next)) << "over the field";
    Wait(4);
  }
}

// The name of a thing the squad stands at, a workbench or a kit, stays off a member standing behind it: over her, it
// would be read as her name. It stands above her, and her plate.
TEST_F(Crowding, AThingsNameStandsClearOfAMemberBehindIt) {
  EnterWorld();
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name && kit->Name->GetNode().IsActiveInTree());
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec3 name = kit->Name->GetNode().Position();
  const Vec3 height = leader->LocalTop * leader->Scale();
  leader->SetPos(Vec3(name.x, name.y - height.y / 2, 0));
  Step(3);
  const Vec3 feet = leader->GetNode().Position();
  const Vec2 a = Util::WorldToScreenPoint(feet - Vec3(leader->Radius(), 0, 0));
  const Vec2 b = Util::WorldToScreenPoint(feet + height + Vec3(leader->Radius(), 0, 0));
  const Rect2 body = Rect2::Between(glm::min(a, b), glm::max(a, b));
  EXPECT_FALSE(OnScreen(kit->Name).Overlaps(body)) << "the kit's name lies over the leader";
  EXPECT_THAT(Covered(OnScreen(kit->Name)), testing::IsEmpty()) << "and over a plate";
  EXPECT_EQ(kit->Name->Color.a, 1);
  Screenshot("Crowding_NameOverMember");

  // With the whole squad in a file behind it, the name does not climb over all of them and their plates, to float
  // far over the kit as no one's: it goes under the kit, still clear of every plate.
  FillSquad();
  const auto& squad = CharManager::Inst()->Teams;
  for (const Ref<TeamChar>& member : squad) member->SetPos(kit->GetNode().Position() + Vec3(-3, -2, 0));
  Step(3);
  const auto overTheKit = [&] { return OnScreen(kit->Name).y - Util::WorldToScreenPoint(kit->GetNode().Position()).y; };
  const float alone = overTheKit();
  for (size_t i = 0; i < squad.size(); ++i)
    squad[i]->SetPos(kit->GetNode().Position() + Vec3(0.1f * i, 0.5f + 0.45f * i, 0));
  Step(3);
  const Rect2 filed = OnScreen(kit->Name);
  EXPECT_LT(overTheKit(), alone + 128 * GuiCanvas::ScreenScale()) << "the kit's name floats apart from it";
  EXPECT_THAT(Covered(filed), testing::IsEmpty()) << "the kit's name lies over a plate";
  EXPECT_EQ(kit->Name->Color.a, 1);
  Screenshot("Crowding_NameWithTheSquadInAFile");
}

// A thing near the top of the screen with a member just behind it, as a landing pad's craft is with the squad come
// down the road past it: its name, risen over her plate, would be cut by the screen's top, so it goes under the thing,
// whole, and still clear of every plate. So does the name of one with nobody by it, as the camp's fire by the top of
// the screen, whose name over it stood half above the screen.
TEST_F(Crowding, AThingsNameByTheTopOfTheScreenIsNotCutByIt) {
  EnterWorld();
  FillSquad();
  const Ref<NPC> kit = BgManager::GetNPC("1001");
  ASSERT_TRUE(kit && kit->Name);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  Ref<TeamChar> behind;
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (member != leader) behind = member;
  }
  ASSERT_TRUE(behind);
  Wait(2);  // for the camera to settle on the leader
  const float top = Util::GetCameraBounds(Camera::Main()).Max().y;
  kit->GetNode().SetPosition(Vec3(leader->GetNode().Position().x + 3, top - 1.6f, 0));
  behind->SetPos(kit->GetNode().Position() + Vec3(0, 0.3f, 0));
  Step(3);
  ASSERT_LT(Util::GetCameraBounds(Camera::Main()).Max().y - top, 0.01f) << "the view moved";
  const Rect2 name = OnScreen(kit->Name);
  EXPECT_LE(name.Top(), Screen::Size().y) << "the kit's name is cut by the top of the screen";
  EXPECT_THAT(Covered(name), testing::IsEmpty()) << "the kit's name lies over a plate";
  EXPECT_EQ(kit->Name->Color.a, 1);
  Screenshot("Crowding_NameByTheTop");

  // Alone, with the middle of its name on the top of the screen where it stands over it.
  behind->SetPos(leader->GetNode().Position() + Vec3(-2, 0, 0));
  kit->GetNode().SetPosition(Vec3(leader->GetNode().Position().x + 3, top - 3, 0));
  Step(3);
  const Rect2 over = OnScreen(kit->Name);
  const float middle = Util::WorldToScreenPoint(Vec3(0, top, 0)).y - over.Center().y;
  kit->GetNode().Move(
      Vec3(0, middle / (Util::WorldToScreenPoint(Vec3(0, 1, 0)).y - Util::WorldToScreenPoint(Vec3()).y), 0));
  Step(3);
  ASSERT_LT(Util::GetCameraBounds(Camera::Main()).Max().y - top, 0.01f) << "the view moved";
  const Rect2 alone = OnScreen(kit->Name);
  EXPECT_LE(alone.Top(), Screen::Size().y) << "the lone kit's name is cut by the top of the screen";
  EXPECT_LT(alone.Top(), Util::WorldToScreenPoint(kit->GetNode().Position()).y) << "and not under the kit";
  EXPECT_EQ(kit->Name->Color.a, 1);
  Screenshot("Crowding_LoneNameByTheTop");
}

// A monster coming down from the top of the screen, its head just under it, shows its whole plate: under its feet,
// where over its head it would be cut, and it goes back over its head once there is room.
TEST_F(Crowding, AMonstersPlateByTheTopOfTheScreenIsNotCutByIt) {
  EnterWorld();
  FillSquad();
  Wait(2);  // for the camera to settle on the leader
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(LeaderPos() + Vec2(4, 0));
  if (!monster->EnemyDialog) monster->EnemyDialog = EnemyDialog::Create(monster);
  ASSERT_TRUE(monster->EnemyDialog);
  const float top = Util::GetCameraBounds(Camera::Main()).Max().y;
  const float head = monster->EnemyDialog->Offset.y;
  for (const float under : {0.3f, 3.f}) {  // from the head to the top of the screen, in metres
    SCOPED_TRACE(Format("the head {0} m under the top", under));
    monster->SetPos(Vec3(monster->GetNode().Position().x, top - head - under, 0));
    Step(3);
    ASSERT_LT(Util::GetCameraBounds(Camera::Main()).Max().y - top, 0.01f) << "the view moved";
    const Rect2 plate = Extent(monster->EnemyDialog->NodeRef());
    const Vec2 feet = Util::WorldToScreenPoint(monster->GetNode().Position());
    const Vec2 over = Util::WorldToScreenPoint(monster->GetNode().Position() + monster->EnemyDialog->Offset);
    EXPECT_LE(plate.Top(), Screen::Size().y + 0.01f) << "the plate is cut by the top of the screen";
    EXPECT_NEAR(plate.Center().x, feet.x, 1) << "the plate has left the monster";
    EXPECT_THAT(Covered(plate), testing::IsEmpty()) << "the plate lies over a member's";
    if (under > 2) EXPECT_GE(plate.y, over.y - 1) << "with room over its head the plate is not back there";
    Screenshot(Format("Crowding_MonsterByTheTop_{0}", under));
  }
}

// A person's name stays by them with the squad bunched just behind: lifted over the members' plates it would stand
// over one of them, so it goes under the person's feet, clear of every plate.
TEST_F(Crowding, APersonsNameStaysByThemWithTheSquadBehind) {
  const Ref<NPC> odile = OdileWithAFullSquad();
  ASSERT_TRUE(odile && odile->Name);
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Vec3 at = odile->GetNode().Position();
  leader->SetPos(at + Vec3(0, 6, 0));
  Step(30);
  ASSERT_TRUE(odile->Name->GetNode().IsActiveInTree());
  const auto feet = [&] { return Util::WorldToScreenPoint(odile->GetNode().Position()).y; };
  const Rect2 alone = OnScreen(odile->Name);
  EXPECT_GT(alone.y, feet()) << "alone, her name stands over her";
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (member) member->SetPos(at + Vec3(0, 0.6f, 0));
  }
  Step(3);
  const Rect2 bunched = OnScreen(odile->Name);
  EXPECT_LT(bunched.Top(), feet()) << "her name is not under her feet";
  EXPECT_GT(bunched.Top(), feet() - 2 * alone.height) << "her name has wandered from her";
  EXPECT_THAT(Covered(bunched), testing::IsEmpty()) << "her name lies over a plate";
  Screenshot("Crowding_PersonsNameWithTheSquadBehind");

  // In a file behind her, the nearest just over her head, their plates rise clear of each other's figures: her name
  // does not lie over that member either.
  const auto& squad = CharManager::Inst()->Teams;
  for (size_t i = 0; i < squad.size(); ++i) squad[i]->SetPos(at + Vec3(0.1f * float(i), 0.9f + 0.5f * float(i), 0));
  Step(3);
  const Rect2 filed = OnScreen(odile->Name);
  EXPECT_THAT(Covered(filed), testing::IsEmpty()) << "her name lies over a plate";
  for (const Ref<TeamChar>& member : squad) {
    const Vec3 feet = member->GetNode().Position(), side(member->Radius(), 0, 0);
    const Vec2 a = Util::WorldToScreenPoint(feet - side);
    const Vec2 b = Util::WorldToScreenPoint(feet + member->LocalTop * member->Scale() + side);
    EXPECT_FALSE(filed.Overlaps(Rect2::Between(glm::min(a, b), glm::max(a, b))))
        << "her name lies over " << member->GetName();
  }
  Screenshot("Crowding_PersonsNameWithTheSquadInAFile");
}

// The name of a box dropped by a person's feet keeps off her name, as over the driller's in the quarry pit the name of
// the tokens dropped beside him rose clear of his figure and lay over his name; so too a box just over her head.
TEST_F(Crowding, ABoxsNameKeepsOffAPersonsName) {
  const Ref<NPC> odile = OdileWithAFullSquad();
  ASSERT_TRUE(odile && odile->Name);
  const Vec3 at = odile->GetNode().Position();
  // The squad a few steps to her west, where the camera brings her near the middle of the screen.
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (member) member->SetPos(at + Vec3(-4, -1, 0));
  }
  USER::AddItem("50001", 3, 0);
  GameUtil::DropItem(at, "50001", 0, 3, false);
  Wait(2);
  const auto boxes = Scene::FindAll<DropItemBox>();
  ASSERT_FALSE(boxes.empty());
  const Ref<DropItemBox> box = boxes.front();
  for (const auto& [where, from] :
       {std::pair{"by her feet", Vec3(0.3f, 0, 0)}, std::pair{"at her side", Vec3(0.6f, 0.4f, 0)},
        std::pair{"over her head", Vec3(0, 1.2f, 0)}}) {
    SCOPED_TRACE(where);
    box->SetPos(at + from);
    Step(3);
    const Ref<DropItemDialog> name = box->Dialog;
    ASSERT_TRUE(name && name->GetNode().IsActiveInTree());
    ASSERT_EQ(odile->Name->Color.a, 1.f) << "her name is hidden";
    const Rect2 shown = name->MyRect()->ScreenBounds(), hers = OnScreen(odile->Name);
    EXPECT_FALSE(shown.Overlaps(hers)) << "the box's name lies over hers";
    const Vec2 feet = Util::WorldToScreenPoint(box->GetNode().Position());
    // Risen over her and her name, it stands no further off than that.
    EXPECT_LT(std::abs(shown.Center().y - feet.y), 5 * shown.height) << "the name has left its box";
    Screenshot(Format("Crowding_BoxByAPerson_{0}", where));
  }
}

// A thing or a person just under the top of the screen has its name under its feet, read whole, rather than over its
// head where the top of the screen cuts it, as the campfire's was under the radio's line.
TEST_F(Crowding, ANameByTheTopOfTheScreenGoesUnderItsFeet) {
  const Ref<NPC> odile = OdileWithAFullSquad();
  const Ref<NPC> fire = BgManager::GetNPC("2002");
  ASSERT_TRUE(odile && odile->Name && fire && fire->Name);
  const Vec2 screen = Screen::Size();
  for (const Ref<NPC>& one : {fire, odile}) {
    SCOPED_TRACE(one->GetName());
    // Alone in the middle of the screen its name stands over its head; raised till the top of the screen cuts a
    // little of that name off.
    const Vec2 apart(screen.x * 0.7f, screen.y * 0.4f);
    MoveOnScreen(one->NodeRef(), Util::WorldToScreenPoint(one->GetNode().Position()), apart);
    Step(3);
    const float over = OnScreen(one->Name).Top() - apart.y;
    ASSERT_GT(over, 0);
    MoveOnScreen(one->NodeRef(), apart, Vec2(apart.x, screen.y - over + 8 * GuiCanvas::ScreenScale()));
    Step(3);
    ASSERT_TRUE(one->Name->GetNode().IsActiveInTree());
    const Rect2 name = OnScreen(one->Name);
    EXPECT_LE(name.Top(), screen.y) << "cut by the top of the screen";
    EXPECT_LT(name.Top(), Util::WorldToScreenPoint(one->GetNode().Position()).y) << "not under its feet";
    EXPECT_EQ(one->Name->Color.a, 1);
  }
  Screenshot("Crowding_NameByTheTopOfTheScreen");
}

// A thing that stands under the top row of buttons, as the camp's fire does with the squad come down past it, shows no
// name: under its feet, just below the buttons, it read as the name of one of them. Lower, clear of the row, its name
// shows again.
TEST_F(Crowding, AThingUnderTheHudShowsNoNameByIt) {
  const Ref<NPC> odile = OdileWithAFullSquad();
  const Ref<NPC> fire = BgManager::GetNPC("2002");
  ASSERT_TRUE(odile && fire && fire->Name);
  const Vec2 screen = Screen::Size();
  const float unit = GuiCanvas::ScreenScale();
  // In the gap between the second and the third button of the row, 16 units in from the top and 64 high.
  const Vec2 underTheRow(156 * unit, screen.y - 76 * unit), clear(156 * unit, screen.y - 240 * unit);
  MoveOnScreen(fire->NodeRef(), Util::WorldToScreenPoint(fire->GetNode().Position()), underTheRow);
  Step(3);
  ASSERT_TRUE(HudCover::Covers(Rect2::Between(underTheRow + Vec2(16 * unit, 0), underTheRow + Vec2(20 * unit, 4))));
  ASSERT_TRUE(fire->Name->GetNode().IsActiveInTree());
  EXPECT_EQ(fire->Name->Color.a, 0) << "its name shows at " << OnScreen(fire->Name).x << ", " << OnScreen(fire->Name).y;
  Screenshot("Crowding_ThingUnderTheHud");
  MoveOnScreen(fire->NodeRef(), underTheRow, clear);
  Step(3);
  EXPECT_EQ(fire->Name->Color.a, 1) << "clear of the row";
}

// Her hand mark stays by her name: with the squad bunched behind her it does not rise clear of their plates, to float
// over the topmost of them, apart from her, but stands beside her name under her feet.
TEST_F(Crowding, APersonsHandMarkStaysByHerNameWithTheSquadBehind) {
  const Ref<NPC> odile = OdileWithAFullSquad();
  ASSERT_TRUE(odile && odile->Name && odile->Interaction);
  const Vec3 at = odile->GetNode().Position();
  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (member) member->SetPos(at + Vec3(0, 0.6f, 0));
  }
  for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    Screen::SetSize(width, height);
    Step(4);
    const Ref<InteractionDialog> hand = odile->Interaction->MyDialog.Lock();
    ASSERT_TRUE(hand && hand->GetNode().IsActiveInTree());
    const Rect2 mark = Extent(hand->NodeRef()), name = OnScreen(odile->Name);
    EXPECT_THAT(Covered(mark), testing::IsEmpty()) << "her hand lies over a plate";
    EXPECT_LT(std::max({mark.x - name.Right(), name.x - mark.Right(), mark.y - name.Top(), name.y - mark.Top()}),
              12 * GuiCanvas::ScreenScale())
        << "her hand has wandered from her name";
    Screenshot(Format("Crowding_HandWithTheSquadBehind_{0}x{1}", width, height));
  }

  // With one member in front of her and the rest over her head, her name goes under her feet and sinks below that
  // member's plate; her hand beside it, taller than the name, keeps off the plate too.
  Screen::SetSize(1280, 720);
  const auto& squad = CharManager::Inst()->Teams;
  for (const auto [dx, dy] : {std::pair{0.6f, -0.4f}, {0.3f, -1.8f}, {0.f, -2.f}, {-0.6f, -2.2f}}) {
    SCOPED_TRACE(Format("in front by {0}, {1}", dx, dy));
    for (size_t i = 0; i < squad.size(); ++i) {
      squad[i]->SetPos(at + (i == 1 ? Vec3(dx, dy, 0) : Vec3(-0.8f + 0.8f * float(i), dy - 0.6f, 0)));
    }
    Step(3);
    const Ref<InteractionDialog> hand = odile->Interaction->MyDialog.Lock();
    ASSERT_TRUE(hand && hand->GetNode().IsActiveInTree());
    const Rect2 mark = Extent(hand->NodeRef()), name = OnScreen(odile->Name);
    EXPECT_LT(name.Top(), Util::WorldToScreenPoint(at).y) << "her name is not under her feet";
    EXPECT_THAT(Covered(mark), testing::IsEmpty()) << "her hand lies over a plate";
    EXPECT_THAT(Covered(name), testing::IsEmpty()) << "her name lies over a plate";
  }
  Screenshot("Crowding_HandWithAMemberInFront");
}

// A survivor to be rescued is named as the people of the field are: over its head alone, under its feet with the
// squad bunched behind it, its hand mark beside the name; once rescued it shows neither.
TEST_F(Crowding, ASurvivorIsNamedAsAPersonIs) {
  OdileWithAFullSquad();
  const Vec3 at(-6, 4, 0);
  const Ref<Survivor> survivor =
      SpawnManager::SpawnRealtimeMob("Survivor", 1, at, true, eSpawnEffectType::Fade).As<Survivor>();
  ASSERT_TRUE(survivor && survivor->Name && survivor->Interaction);
  CharManager::LeaderInst()->SetPos(at + Vec3(0, 6, 0));
  Step(30);
  ASSERT_TRUE(survivor->Name->GetNode().IsActiveInTree()) << "the survivor shows no name";
  EXPECT_EQ(survivor->Name->Text, STRING::Get("TXT_MOB_SURVIVOR"));
  const auto feet = [&] { return Util::WorldToScreenPoint(survivor->GetNode().Position()).y; };
  EXPECT_GT(OnScreen(survivor->Name).y, feet()) << "alone, its name stands over it";

  for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
    if (member) member->SetPos(at + Vec3(0, 0.6f, 0));
  }
  Step(4);
  const Rect2 name = OnScreen(survivor->Name);
  EXPECT_LT(name.Top(), feet()) << "its name is not under its feet";
  EXPECT_THAT(Covered(name), testing::IsEmpty()) << "its name lies over a plate";
  const Ref<InteractionDialog> hand = survivor->Interaction->MyDialog.Lock();
  ASSERT_TRUE(hand && hand->GetNode().IsActiveInTree());
  const Rect2 mark = Extent(hand->NodeRef());
  EXPECT_LT(std::max({mark.x - name.Right(), name.x - mark.Right(), mark.y - name.Top(), name.y - mark.Top()}),
            12 * GuiCanvas::ScreenScale())
      << "its hand has wandered from its name";
  Screenshot("Crowding_SurvivorsNameWithTheSquadBehind");

  survivor->EndInteraction();
  Step(2);
  EXPECT_FALSE(survivor->Name->GetNode().IsActiveInTree()) << "rescued, it is no longer named";
}

// The numbers of a hit and the call of a headshot fly off over the field, which the HUD is drawn over: by the round
// buttons on the right, the buttons over the stick, the squad's cards and the buttons at the top, where a shot from
// the squad sent them under a button or they started under one, they fly another way or start a little further in,
// and are read whole all their short life, still by what was hit.
TEST_F(Crowding, AHitsNumbersAreReadClearOfTheHud) {
  EnterWorld();
  CharManager::Inst()->ClearAllEnemys();
  Wait(0.5);
  const Ref<EnemyChar> monster = Skirmish::SpawnDummy(LeaderPos() + Vec2(4, 0));
  const Vec2 screen = Screen::Size();
  struct Case {
    const char* Name;
    const char* Shot;
    Vec2 At;  // of the screen, where the monster's middle stands
  };
  for (const Case& c :
       {Case{"by the round buttons", "Buttons", {0.727f, 0.292f}}, Case{"over the stick", "Stick", {0.164f, 0.417f}},
        Case{"over the cards", "Cards", {0.375f, 0.104f}},
        Case{"under the buttons at the top", "TopButtons", {0.27f, 0.854f}}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(c.At * screen, 0));
    monster->SetPos(Vec3(world.x, world.y, 0) - monster->LocalCenter);
    Step();
    ASSERT_TRUE(CharManager::IsInView(Ref<BaseChar>(monster))) << "the squad would not shoot it there";
    const Vec3 hit = monster->Center();
    EffectCtrl::Damage(monster, hit, Math::Normalize(hit - ToVec3(LeaderPos()) - Vec3(0, 0.8f, 0)), 123,
                       eHitType::Head);
    EffectCtrl::Headshot(monster);
    std::vector<Ref<WorldText>> texts;
    for (const Ref<TM_TextEffect>& text : Scene::FindAll<TM_TextEffect>()) {
      if (text->GetNode().IsActiveInTree()) texts.push_back(text->GetNode().Get<WorldText>());
    }
    ASSERT_EQ(texts.size(), 2u);
    const Vec2 hitOnScreen = Util::WorldToScreenPoint(hit);
    for (const Ref<WorldText>& text : texts) {
      EXPECT_LT(Math::Distance(OnScreen(text).Center(), hitOnScreen), 240 * GuiCanvas::ScreenScale())
          << text->Text << " stands far from what was hit";
    }
    for (int frame = 0; frame < 90; ++frame) {
      for (const Ref<WorldText>& text : texts) {
        // Once slapped down, as the headshot's call is, from twice its size.
        const bool read =
            text->GetNode().IsActiveInTree() && text->Color.a > 0.2f && text->GetNode().LocalScale().x <= 1.001f;
        if (read)
          ASSERT_FALSE(HudCover::Covers(OnScreen(text))) << text->Text << " under the HUD after " << frame << " frames";
      }
      if (frame == 12) Screenshot(Format("Crowding_HitNumbers_{0}", c.Shot));
      Step();
    }
  }
}

// A member downed by the HUD, as one who falls at the screen's side or foot in a fight, calls for help where she is
// seen: her call, which the HUD hid whole wherever it met a part of it, under the buttons at the top, by the minimap,
// over the buttons above the stick, by the round buttons or over the squad's cards, stands in the nearest place clear
// of it, by her and on the screen.
TEST_F(Crowding, ADownedMembersCallIsSeenByTheHud) {
  EnterWorld();
  FillSquad();
  CharManager::Inst()->ClearAllEnemys();
  Wait(0.5);
  const Ref<TeamChar> member = CharManager::Inst()->GetTeamChar(2);
  ASSERT_TRUE(member && !member->IsLeader());
  member->OnDamage(nullptr, nullptr, member->MaxHP * 10, eHitType::BodyT);
  Wait(1);
  ASSERT_TRUE(member->Injury && member->Injury->MyDialog);
  const Ref<InjuryDialog> call = member->Injury->MyDialog;
  const Vec2 screen = Screen::Size();
  struct Case {
    const char* Name;
    const char* Shot;
    Vec2 Feet;  // of the screen
  };
  for (const Case& c :
       {Case{"under the buttons at the top", "TopButtons", {0.17f, 0.75f}},
        Case{"by the minimap", "Minimap", {0.86f, 0.64f}}, Case{"over the stick's buttons", "Buttons", {0.05f, 0.31f}},
        Case{"by the round buttons", "RoundButtons", {0.73f, 0.14f}},
        Case{"at the foot by the cards", "Cards", {0.23f, 0.03f}}}) {
    SCOPED_TRACE(c.Name);
    const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(c.Feet * screen, 0));
    member->SetPos(Vec3(world.x, world.y, 0));
    Step(2);
    const Vec2 middle = Util::WorldToScreenPoint(member->Center());
    ASSERT_FALSE(HudCover::Covers(Rect2::Around(middle, Vec2(8)))) << "she is not seen there";
    const Rect2 box = call->MyRect()->ScreenBounds();
    EXPECT_EQ(call->GetNode().Get<GuiGroup>()->Alpha, 1) << "the call is hidden";
    EXPECT_FALSE(HudCover::Covers(box));
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Right() <= screen.x && box.Top() <= screen.y) << "cut by the edge";
    EXPECT_LT(Math::Distance(box.Center(), middle), 2 * box.width) << "far from her";
    Screenshot(Format("Crowding_DownedCall_{0}", c.Shot));
  }
}

}  // namespace
