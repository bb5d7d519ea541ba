/*
 * Plays fights through the real control window: the fixture begins one, hands the thumbs to the
 * window, and the tests send touches and keys, let time run, and compare what the window shows
 * with the state of the squad, the inventory and the user's data. Points to touch are looked up on
 * the screen as it stands, so the tests hold no layout positions. Stick and fire button have a
 * finger each, which stays down until it is released, so both can be held together. Tests that
 * loop over cases end each with a restart, so that the next begins afresh.
 */
#include <gmock/gmock.h>

#include "combat/PlayData.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/FireTypeInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Camera.h"
#include "foundation/GameType.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "support/Arena.h"
#include "support/Crate.h"
#include "support/GuiProbe.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemControlTeamInventory.h"
#include "ui/controls/UIItemFireTypeSetting.h"
#include "ui/controls/UIItemGathering.h"
#include "ui/controls/UIItemTacticalBtn.h"
#include "ui/controls/UIItemUseSlot.h"
#include "windows/menu/UIWindowAbout.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"

namespace {

// Fingers of the left and the right thumb.
constexpr int kStickFinger = 1, kFireFinger = 2;

// A fight worked through the real control window, by touches on what it shows.
class ControlWindow : public Arena {
 protected:
  // The frame at the end lets the window run once before a test looks for its buttons.
  void Start(const std::vector<std::string>& charIDs = {"10001"}) {
    Begin(charIDs);
    UseControls();
    Step();
  }

  // Asked for anew at each call, so that no test carries a window over a restart.
  static Ref<UIWindowControl> Controls() { return UIWindowControl::This; }
  static Vec2 Middle(Ref<SceneNode> node) { return node->Get<GuiRect>()->ScreenBounds().Center(); }
  static Vec2 StickHome() { return Middle(Controls()->MoveCtrl->NodeRef()); }
  // A point where a touch reaches the button, which its middle need not be if something covers it.
  // When there is none, value() throws and ends the test here.
  static Vec2 ActionButton() { return GuiProbe::TouchPointOf(Controls()->ControlBtn->Get<GuiControl>()).value(); }

  // The left thumb lands on the stick and pushes it that far, in canvas units.
  void PushStick(Vec2 push) {
    Press(StickHome(), kStickFinger);
    // Touches are in screen pixels, so the push is scaled: on a canvas drawn at twice its size, 90
    // units become 180 pixels.
    MoveTo(StickHome() + push * GuiCanvas::ScreenScale(), kStickFinger);
  }
};

TEST_F(ControlWindow, SteeringWhileFiringEmptiesTheMagazineReloadsAndFiresOnWithoutANewPress) {
  Start();
  SpawnDummy({7, 0});
  const Ref<TeamChar> leader = Leader();
  const int full = leader->MaxAmmo();
  const Vec2 from = PosOf(leader);

  PushStick({0, 90});
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() < full; })) << "the held button fires";

  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() == 0; }, 20));
  EXPECT_GT(PosOf(leader).y, from.y + 0.5f) << "and the stick steers meanwhile";
  ASSERT_TRUE(StepUntil([&] { return Controls()->IsReload(); }, 2)) << "an empty magazine starts the reload fill";
  // Checked a frame into the fill: the finger is still on the button, yet the leader's own flag
  // has to be off, or it would go on trying to shoot with an empty magazine.
  Step();
  EXPECT_EQ(leader->CurAmmo(), 0);
  EXPECT_FALSE(leader->IsPressShoot) << "no shot while the fill runs";

  ASSERT_TRUE(StepUntil([&] { return !Controls()->IsReload(); }, 10));
  // Above 0 shows that the reload filled the magazine, and below full that a shot has left it
  // since, with no new press in between.
  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() > 0 && leader->CurAmmo() < full; }, 5))
      << "firing goes on, the button still held";
  EXPECT_GT(PosOf(leader).y, from.y + 1) << "the leader kept walking";

  Release(kFireFinger);
  Release(kStickFinger);
  // Taken after both fingers are up, so that a second later any further shot or step shows as a
  // difference. The position has a little slack for coming to a halt.
  const int left = leader->CurAmmo();
  const Vec2 stopped = PosOf(leader);
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), left);
  EXPECT_NEAR(PosOf(leader).y, stopped.y, 0.1f);
  EXPECT_EQ(Controls()->AmmoText->Text, Format("{0}/{1}", left, full));
}

// Beside something to use, the button fires while an enemy is in the leader's sights, and says how to get at the thing:
// finish the enemy or step back. Once none is in sight the button is the hand.
TEST_F(ControlWindow, BesideSomethingToUseTheButtonFiresWhileAnEnemyIsInSightAndSaysHowToGetAtIt) {
  Start();
  // A fight begun without a zone may have no manager to find things near the leader, so one is
  // added by hand.
  if (!InteractionManager::IsValid()) SceneNode::Create("Interactions")->Add<InteractionManager>();
  const Ref<InteractionObj> crate = PlaceCrate(PosOf(Leader()));
  const Ref<EnemyChar> foe = SpawnDummy({5, 0});
  const Ref<TeamChar> leader = Leader();
  // Both must hold at once before the key is tapped, the enemy as target and the crate in reach;
  // with just one of them the button would have nothing to choose between.
  ASSERT_TRUE(StepUntil([&] { return leader->IsValidTarget() && InteractionManager::Inst()->NearObj == crate; }, 3));
  const int full = leader->CurAmmo();
  TapKey("Space");
  Wait(1);
  EXPECT_EQ(Controls()->CurControlType, eControlType::Shoot);
  EXPECT_EQ(leader->CurAmmo(), full - 1);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_MONO_SP003")));

  // The crate is still near, so with the target gone the same button changes over to it.
  foe->GetNode().Destroy();
  EXPECT_TRUE(StepUntil([] { return Controls()->CurControlType == eControlType::Interaction; }, 3));
}

// What the squad fights is what the player sees: a Wilder in the open field between the stick and the squad's cards is
// taken and shot, while one standing on the stick or on a card is not.
TEST_F(ControlWindow, AWilderInTheOpenBesideTheStickIsShotAndOnesUnderTheControlsAreNot) {
  Start({"10001", "10003", "10005"});
  Step(2);
  const Ref<Camera> camera = Camera::Main();
  const Rect2 stick = Controls()->MoveCtrl->NodeRef()->Get<GuiRect>()->ScreenBounds();
  const Rect2 card = Controls()->ItemTeams.front()->GetNode().Get<GuiRect>()->ScreenBounds();
  // Its body's middle on that point of the screen.
  const auto standingOn = [&](Vec2 screen) {
    // Spawned at the origin first, because the distance from its node to its body's middle can be
    // measured only once it exists. Taking that off the wanted point puts the middle there: with a
    // middle 0.5 above the node, the node goes 0.5 below the point.
    const Ref<EnemyChar> wilder = SpawnDummy({});
    const Vec3 lift = wilder->Center() - wilder->GetNode().Position();
    wilder->GetNode().SetPosition(camera->ScreenToWorld(ToVec3(screen, 0)) - lift);
    return wilder;
  };
  const Ref<EnemyChar> onTheStick = standingOn(stick.Center()), onTheCard = standingOn(card.Center());
  Step(2);
  HoldFire();
  Wait(2);
  HoldFire(false);
  for (const Ref<EnemyChar>& unseen : {onTheStick, onTheCard}) {
    EXPECT_FALSE(CharManager::IsInView(unseen));
    // Full health after two seconds of held fire shows that no shot was aimed at it, nor hit it by
    // chance.
    EXPECT_EQ(unseen->HP, unseen->MaxHP);
    // Removed so that neither can be a target, or stop a shot, in the second half.
    CharManager::DeleteChar(unseen);
  }
  EXPECT_FALSE(Leader()->Target);

  // Above the card's middle, at half the height between the two tops: with tops at 200 and 300
  // that is 250. It clears the card as long as the stick's top is the higher of the two.
  const Ref<EnemyChar> open = standingOn({card.Center().x, (card.Top() + stick.Top()) / 2});
  Step(2);
  EXPECT_TRUE(CharManager::IsInView(open));
  HoldFire();
  Wait(2);
  HoldFire(false);
  EXPECT_TRUE(Leader()->Target == open);
  EXPECT_LT(open->HP, open->MaxHP);
}

// A press let go before the next frame, on the key or the screen, is a shot; taps faster than the weapon fires wait for
// it rather than being lost, but one made while the leader cannot fire is dropped.
TEST_F(ControlWindow, EachTapOfTheActionButtonFiresAShot) {
  Start();
  SpawnDummy({7, 0});
  const Ref<TeamChar> leader = Leader();
  const int full = leader->MaxAmmo();

  TapKey("Space");
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), full - 1) << "a key tapped";

  // Goes to Input directly, so that press and release both arrive before the next frame and the
  // button is never seen held.
  Input::PressFinger(kFireFinger, ActionButton());
  Input::ReleaseFinger(kFireFinger);
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), full - 2) << "a touch as short";

  // Both taps come before the weapon can fire twice. With the key and the touch above that makes 1
  // + 1 + 2 = 4 shots.
  TapKey("Space");
  TapKey("Space");
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), full - 4) << "two taps in a row";

  leader->AddSturnFlag(eSturnFlag::StatusEffect);
  TapKey("Space");
  // The stun is lifted before any time passes, so the leader could fire again during the wait: a
  // tap that had been kept would show as a fifth shot.
  leader->DelSturnFlag(eSturnFlag::StatusEffect);
  Wait(1);
  EXPECT_EQ(leader->CurAmmo(), full - 4) << "a tap while stunned is not kept for later";
}

TEST_F(ControlWindow, AGrenadeNeedsSomeoneToThrowIt) {
  struct Case {
    bool isStunned;
    bool thrown;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.isStunned ? "a lone stunned leader" : "a leader on its feet");
    Start();
    USER::AddItem(GameType::GrenadeID, 3, 0);
    // The squad is the leader alone, so once it is stunned nobody else can throw.
    if (c.isStunned) Leader()->AddSturnFlag(eSturnFlag::StatusEffect);
    // Read after the three are added, so that the difference below is the throw and nothing else.
    const int before = PlayData::SquadInst()->GrenadeCur();

    TapKey("G");
    Wait(2);
    EXPECT_EQ(Controls()->GrenadeBtn->IsFilling(), c.thrown) << "the cool-down runs only for a throw";
    EXPECT_EQ(PlayData::SquadInst()->GrenadeCur(), before - (c.thrown ? 1 : 0));
    Restart();
  }
}

TEST_F(ControlWindow, AWindowHiddenWhileFireIsHeldStopsTheSquadFiring) {
  Start();
  SpawnDummy({6, 0});
  const Ref<TeamChar> leader = Leader();
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(StepUntil([&] { return leader->CurAmmo() < leader->MaxAmmo(); }));

  // A window over the field hides the controls, with the finger still down.
  UIWindowManager::Show<UIWindowAbout>();
  Step();
  ASSERT_FALSE(Controls()->IsShow());
  EXPECT_FALSE(Controls()->IsPressShoot);
  EXPECT_FALSE(Controls()->ConfirmPressShoot());
  // Lifted while the controls are hidden. A press they had kept would have no release left to end
  // it, and the squad would fire on its own when they came back.
  Release(kFireFinger);
  TapKey("Escape");
  ASSERT_TRUE(StepUntil([&] { return Controls()->IsShow(); }, 2)) << "the controls come back";

  // Read once the controls are back, so the shots fired before they were hidden do not count.
  const int left = leader->CurAmmo();
  Wait(1.5);
  EXPECT_EQ(leader->CurAmmo(), left) << "and nobody fires by itself";
  EXPECT_FALSE(leader->IsPressShoot);
}

TEST_F(ControlWindow, TheUseItemPanelKeepsASlotForEachQualityBestFirst) {
  Start();
  const auto inventory = USER::Inventory();
  // Item, count, quality: two of quality 0 and one of quality 1, which the panel lists as {1, 1},
  // {0, 2}.
  inventory->AddItem("60001", 2, 0);
  inventory->AddItem("60001", 1, 1);
  TapControl("Card1/Back");
  const Ref<UIItemControlTeamInventory> panel = Controls()->TeamInventory;
  ASSERT_TRUE(panel->IsActiveAndEnabled());
  const auto slots = [&] {
    std::vector<std::pair<int, int>> shown;  // quality and count, in display order
    for (const auto& slot : panel->Items) shown.emplace_back(slot->Quality(), slot->CurCount);
    return shown;
  };
  using Slots = std::vector<std::pair<int, int>>;
  EXPECT_EQ(slots(), (Slots{{1, 1}, {0, 2}})) << "the better one heals more, and comes first";

  inventory->AddItem("60001", 1, 2);
  Step();
  EXPECT_EQ(slots(), (Slots{{2, 1}, {1, 1}, {0, 2}})) << "a quality picked up while it is open gets a slot";

  // Takes one of the two of quality 0, so that slot drops to 1; the same call again brings it to 0
  // and the slot has to go, while the better ones stay as they are.
  ASSERT_TRUE(inventory->UseStack("60001", 1, 0, eStorageType::Inventory));
  Step();
  EXPECT_EQ(slots(), (Slots{{2, 1}, {1, 1}, {0, 1}})) << "every slot of the item is recounted";
  ASSERT_TRUE(inventory->UseStack("60001", 1, 0, eStorageType::Inventory));
  Step();
  EXPECT_EQ(slots(), (Slots{{2, 1}, {1, 1}})) << "the last of a kind takes its slot away";

  TapControl("Card1/Back");
  EXPECT_FALSE(panel->IsActiveAndEnabled()) << "a second tap on the card closes it";
}

TEST_F(ControlWindow, AnEmptyUseItemPanelSaysSoUntilSomethingToEatIsCarried) {
  Start();
  const auto inventory = USER::Inventory();
  // A tin left in the camp's storage is not to hand.
  ASSERT_TRUE(inventory->InventoryToStorage(inventory->AddItem("60001", 0), 1));
  TapControl("Card1/Back");
  const Ref<UIItemControlTeamInventory> panel = Controls()->TeamInventory;
  ASSERT_TRUE(panel->IsActiveAndEnabled());
  // Asks whether it is active in the tree, not just itself, so a note inside a closed panel does
  // not count as shown.
  const auto noteShown = [&] { return panel->Empty->IsActiveInTree(); };
  // The tin in storage is still owned, so a panel that counted storage too would have a slot here.
  EXPECT_TRUE(panel->Items.empty());
  EXPECT_TRUE(noteShown()) << "nothing carried, so the panel says what would show";

  inventory->AddItem("60001", 1, 0);
  Step();
  EXPECT_EQ(panel->Items.size(), 1u);
  EXPECT_FALSE(noteShown()) << "a find while it is open takes the note away";

  ASSERT_TRUE(inventory->UseStack("60001", 1, 0, eStorageType::Inventory));
  Step();
  EXPECT_TRUE(panel->Items.empty());
  EXPECT_TRUE(noteShown()) << "and eating the last brings it back";
}

TEST_F(ControlWindow, AGatheringRowTakesWhatTheSquadCanCarryAndSaysWhatIsLeft) {
  struct Case {
    int held, offered, left;
    bool removed;
  };
  // A squad carries four grenades.
  for (const Case c : {Case{0, 3, 0, true}, Case{0, 10, 6, false}, Case{4, 10, 10, false}}) {
    // With room for 4, holding 0 and offered 10 takes 4 and leaves 6; holding 4 takes none and
    // leaves all 10; holding 0 and offered 3 takes all, and the row goes.
    SCOPED_TRACE(Format("{0} held, {1} offered", c.held, c.offered));
    Start();
    // Uses up the grenades the squad starts with, so that the count begins at exactly what the
    // case holds.
    USER::Inventory()->UseBullet(GameType::GrenadeID, PlayData::SquadInst()->GrenadeCur());
    if (c.held > 0) USER::AddItem(GameType::GrenadeID, c.held, 0);
    const Ref<UIItemGathering> row = ObjectPool::Spawn<UIItemGathering>(Controls()->NodeRef());
    // The row and the test share this one object: the row lowers its count as it takes, and the
    // test reads from it what is left.
    const auto reward = MakeShared<RewardItemData>(*RewardItemData::Create(GameType::GrenadeID, c.offered, 0));
    // Stays -1 when the callback is not called. The 7 given to Set is just an index to recognise
    // when the row hands it back.
    int removedIndex = -1;
    row->Set(reward, 7, {Unowned, [&](int index) { removedIndex = index; }});
    row->Click();
    Step();

    EXPECT_EQ(PlayData::SquadInst()->GrenadeCur(), c.held + c.offered - c.left);
    EXPECT_EQ(removedIndex, c.removed ? 7 : -1);
    EXPECT_EQ(GuiProbe::Shows(STRING::Get("TXT_LACK_GRENADE_SLOT")), c.left > 0);
    if (!c.removed) {
      EXPECT_EQ(reward->Count, c.left);
      EXPECT_THAT(row->Title->Text, testing::EndsWith(Format(" x{0}", c.left))) << "the row says what is left";
    }
    Restart();
  }
}

TEST_F(ControlWindow, ATacticalUnitIsRefusedForTheFirstReasonThatHoldsAndCalledOtherwise) {
  struct Case {
    int grade, charges;
    bool hasTarget;
    const char* refusal;  // none when it is called
  };
  // Each row clears away the reason that refused the one before. The first has neither grade nor
  // charges and is refused for its grade, which shows the order of the checks.
  const Case cases[] = {
      {0, 0, true, "TXT_E_TACTICAL_01"},
      {1, 0, true, "TXT_E_TACTICAL_02"},
      {1, 2, false, "TXT_E_TACTICAL_05"},
      {1, 2, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal ? c.refusal : "called");
    Start();
    const Shared<UserNPC> mortar = USER::GetNPC("2008", true);
    mortar->Grade = c.grade;
    mortar->Val_Int_1 = c.charges;
    // Grade and charges were changed behind the window's back, so it is told to read them again
    // before the tap.
    Controls()->UpdateTacticals();
    if (c.hasTarget) SpawnDummy({4, 0});
    // Time for the squad to find the dummy, since being spawned does not yet make it a target.
    Wait(0.5);
    const std::string name = TACTICAL_INFO::GetName(TACTICAL_INFO::Get("2008"));

    TapControl("Tactical1/Button");
    const Ref<UIControlFillButton> button = Controls()->Tacticals.front()->FillBtn;
    if (c.refusal) {
      EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat(c.refusal, name)));
      EXPECT_FALSE(button->IsFilling());
      EXPECT_EQ(mortar->Val_Int_1, c.charges);
    } else {
      EXPECT_TRUE(button->IsFilling());
      EXPECT_EQ(mortar->Val_Int_1, c.charges - 1);
      // Clears what the call itself may have announced, so that a notice showing afterwards could
      // only come from the second tap.
      NOTICE::AllClear();
      Step();
      TapControl("Tactical1/Button");
      EXPECT_EQ(mortar->Val_Int_1, c.charges - 1) << "a tap during the cool-down does nothing";
      EXPECT_FALSE(NOTICE::IsShow()) << "and says nothing";
    }
    Restart();
  }
}

TEST_F(ControlWindow, TheFireTypeChooserSetsTheSquadsFireAndTogglesAutoFire) {
  Start();
  const auto option = USER::Option();
  // Remembered rather than assumed, so the test holds whichever way the option starts out; the
  // second tap brings it back.
  const bool wasAuto = option->IsAuto;
  TapControl("FireTypeOpen");
  const Ref<SceneNode> chooser = Controls()->FireTypeSetting->NodeRef();
  ASSERT_TRUE(chooser->IsActiveInTree());

  TapControl(STRING::Get("TXT_AUTO_FIRE"));
  EXPECT_NE(option->IsAuto, wasAuto);
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get(wasAuto ? "TXT_AUTO_FIRE_OFF" : "TXT_AUTO_FIRE_ON")));
  TapControl(STRING::Get("TXT_AUTO_FIRE"));
  EXPECT_EQ(option->IsAuto, wasAuto) << "the auto-fire row toggles at every tap";

  const std::string current = USER::Data()->FireTypeID;
  TapControl(STRING::Get(FIRE_TYPE_INFO::Get(current)->FireTypeName));
  EXPECT_TRUE(chooser->IsActiveInTree()) << "the fire type in use does nothing";
  // Another row that characters may use; the one in use has to be left out, since tapping it
  // changes nothing.
  const auto other =
      FIRE_TYPE_INFO::First([&](const FireTypeInfo& row) { return row.IsCharUse && row.FireTypeID != current; });
  TapControl(STRING::Get(other->FireTypeName));
  EXPECT_EQ(USER::Data()->FireTypeID, other->FireTypeID);
  EXPECT_FALSE(chooser->IsActiveInTree()) << "choosing closes it";
}

TEST_F(ControlWindow, InputSwitchedOffLetsGoOfFireAndLocksTheTimedButtons) {
  Start();
  const Ref<TeamChar> leader = Leader();
  Press(ActionButton(), kFireFinger);
  ASSERT_TRUE(Controls()->IsPressShoot);

  UIWindowControl::SetEnable(false);
  // Switched off twice but on just once below: the switch is a plain state, not a count of calls,
  // so one call is enough to undo both.
  UIWindowControl::SetEnable(false);
  EXPECT_FALSE(Controls()->IsPressShoot);
  EXPECT_FALSE(Controls()->ReloadBtn->Btn->Interactable);
  const Vec2 from = PosOf(leader);
  PushStick({90, 0});
  Wait(0.5);
  EXPECT_EQ(PosOf(leader), from) << "the stick reads no touches";
  // Both fingers are lifted while input is off, so the push after it is switched on again is a new
  // press and not one carried over.
  Release(kStickFinger);
  Release(kFireFinger);

  UIWindowControl::SetEnable(true);
  EXPECT_TRUE(Controls()->ReloadBtn->Btn->Interactable);
  PushStick({90, 0});
  Wait(0.5);
  EXPECT_GT(PosOf(leader).x, from.x + 0.3f);
  Release(kStickFinger);
}

class Fishing : public ControlWindow {
 protected:
  static Ref<UIItemControlFishing> Panel() { return Controls()->Fishing; }
  // Looks at both panels, since fishing swaps one for the other and leaving both up, or neither,
  // would be wrong.
  static bool InCombat() { return Controls()->Combat->IsActiveSelf() && !Panel()->GetNode().IsActiveSelf(); }
  static int Fish() { return USER::Inventory()->GetTotalCount("51002", 0); }
  // The click button is in the tree only during a bite, so its appearance is the sign. False if
  // none comes within 15 seconds.
  bool WaitForBite() {
    return StepUntil([] { return Panel()->BtnClick->IsActiveInTree(); }, 15);
  }
};

TEST_F(Fishing, EnoughPressesDuringTheBiteLandTheFish) {
  Start();
  Controls()->OnFishing("6001");
  EXPECT_FALSE(InCombat());
  EXPECT_TRUE(Leader()->IsFishing);
  ASSERT_TRUE(WaitForBite());

  int presses = 0;
  // The button goes away when the fish is landed or lost, which ends the loop. The limit of 20 is
  // above the 11 presses of the longer catch and keeps a bite that never ends from hanging the
  // test.
  while (Panel()->BtnClick->IsActiveInTree() && presses < 20) {
    TapKey("Space");
    Step();
    ++presses;
  }
  EXPECT_TRUE(presses == 6 || presses == 11) << presses << " presses: a perch takes 6, a pike 11";
  ASSERT_TRUE(StepUntil([] { return InCombat(); }, 10)) << "the combat panel comes back";
  EXPECT_EQ(Fish(), 1);
  EXPECT_FALSE(Leader()->IsFishing);
}

TEST_F(Fishing, TooFewPressesLetTheFishGo) {
  Start();
  Controls()->OnFishing("6001");
  ASSERT_TRUE(WaitForBite());
  // One press where the easier catch takes 6; the bite then runs out by itself.
  TapKey("Space");
  ASSERT_TRUE(StepUntil([] { return InCombat(); }, 15));
  EXPECT_EQ(Fish(), 0);
  EXPECT_TRUE(GuiProbe::Shows("It got away."));
}

TEST_F(Fishing, DamageOrANameWithoutAFishingPointEndsItAndTheLeaderWalksAgain) {
  for (const bool isHurt : {true, false}) {
    SCOPED_TRACE(isHurt ? "hurt while waiting" : "no such fishing point");
    Start();
    if (isHurt) {
      Controls()->OnFishing("6001");
      Wait(1);
      // A single point of damage is enough to break off the wait.
      Hurt(Leader(), 1);
    } else {
      Controls()->OnFishing("NoSuchSpot");
    }
    ASSERT_TRUE(StepUntil([] { return InCombat(); }, 2));
    EXPECT_FALSE(Controls()->IsFishing());
    EXPECT_FALSE(Leader()->IsFishing);
    // Long enough for fishing that had merely been hidden to go on to a bite and its end, which
    // would show as a fish or as the message.
    Wait(12);
    EXPECT_EQ(Fish(), 0);
    EXPECT_FALSE(GuiProbe::Shows("It got away."));

    // The panel coming back is not enough: the stick has to move the leader again, so fishing must
    // have let go of it too.
    const Vec2 from = PosOf(Leader());
    PushStick({90, 0});
    Wait(1);
    Release(kStickFinger);
    EXPECT_GT(PosOf(Leader()).x, from.x + 0.5f);
    Restart();
  }
}

}  // namespace
