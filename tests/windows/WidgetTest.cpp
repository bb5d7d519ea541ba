/*
 * Checks the small UI pieces that the larger windows are built from, one at a time and without
 * opening those windows. A test builds a widget from its template under the window manager's UI
 * node, hands it data through its setters, then reads labels, colours, fill amounts and active
 * flags straight from its public fields. Handlers such as OnClick and OnAction are called directly
 * instead of through simulated touches. Characters and inventory come from the shared player
 * state, so tests set the levels, points and items they depend on, or measure against a count
 * taken beforehand.
 */
#include <gmock/gmock.h>

#include "data/chars/CharLvInfo.h"
#include "data/items/ItemInfo.h"
#include "data/items/RewardItemData.h"
#include "data/skills/SkillInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "player/squad/UserChar.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIItemNpcInfo.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemCountText.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/widgets/UIItemFormationTeam.h"
#include "windows/widgets/UIItemInventoryChar.h"
#include "windows/widgets/UIItemSkill.h"
#include "windows/widgets/UIItemSkillInfo.h"
#include "windows/widgets/UIItemSkillTeam.h"

namespace {

class Widgets : public Arena {
 protected:
  // The arena's own set-up has to come before Begin; the tests rely on both, since they use the
  // leader and the inventory from their first lines.
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }
  // Yields null when the template gives no node, so callers assert the result before touching its
  // fields. The node becomes a child of the live UI root.
  template <class T>
  static Ref<T> Make(std::string_view path) {
    const Ref<SceneNode> node = Templates::Instantiate(path, UIWindowManager::Inst()->UINode);
    return node ? node->Get<T>() : nullptr;
  }
  // Reads the node's own flag and ignores its ancestors, so a hidden parent does not make a part
  // count as hidden. A null node counts as not shown.
  static bool IsShown(AnyNode node) { return node && node->IsActiveSelf(); }
};

TEST_F(Widgets, AnIconShowsTheCountOfStacksAboveItsMinimumAndTheGradeOfParts) {
  const auto icon = Make<UIItemIcon>("UI/ItemIcon");
  ASSERT_TRUE(icon);
  // The second case below relies on this minimum: a stack of 1 is not above 1, so its count stays
  // blank.
  ASSERT_EQ(icon->MinCount, 1);
  struct Case {
    const char* itemID;
    int count;
    const char* shown;
    bool grade;
  };
  const Case cases[] = {
      {"50001", 5, "5", false},      // a stack
      {"50001", 1, "", false},       // no more than the minimum
      {"21001", 3, "", false},       // gear never stacks
      {"31001", 1, "", true},        // a part shows its grade
      {"38001", 400, "400", false},  // rounds are parts without a grade
  };
  // One icon serves all the cases, so a count or grade left over from the previous item would fail
  // the next one. The order matters too: the last case leaves "400" for the check on an unknown
  // id.
  for (const Case& c : cases) {
    icon->Set(c.itemID, c.count, false, 0, 0);
    EXPECT_EQ(icon->Count->Text, c.shown) << c.itemID;
    EXPECT_TRUE(IsShown(icon->Icon)) << c.itemID;
    EXPECT_EQ(IsShown(icon->Grade), c.grade) << c.itemID;
    if (c.grade) EXPECT_EQ(icon->Grade->Color, GameColor::GetGrade(ITEM_INFO::GetItemGrade(c.itemID), true));
  }
  // An id without a row changes nothing.
  icon->Set("nothing", 9, false, 0, 0);
  EXPECT_EQ(icon->Count->Text, "400");
  icon->SetEmpty();
  EXPECT_FALSE(IsShown(icon->Icon));
  EXPECT_EQ(icon->Count->Text, "");
}

TEST_F(Widgets, ARewardIconReportsItsItemCountAndQuality) {
  const auto reward = Make<UIItemCount>("UI/ItemCount");
  ASSERT_TRUE(reward);
  std::tuple<std::string, int, int> heard;
  reward->Set(RewardItemData{"50001", 12, 2},
              {Unowned, [&](std::string id, int count, int quality) { heard = {id, count, quality}; }});
  EXPECT_EQ(reward->Count->Text, "12");
  reward->OnClick();
  EXPECT_EQ(heard, std::make_tuple(std::string("50001"), 12, 2));
  // Unlike UIItemIcon, which keeps its previous picture and count for an unknown id, this widget
  // hides its icon.
  reward->Set("nothing", 1, 0, {});
  EXPECT_FALSE(IsShown(reward->Icon));
}

TEST_F(Widgets, ASlotShowsWhatIsLeftOfAnItemRoundedUpInTheColourOfItsWear) {
  const auto slot = Make<UIItemSlot>("UI/ItemSlot");
  ASSERT_TRUE(slot);
  const Shared<UserItemData> helmet = USER::Inventory()->AddItem("21001", 1);
  ASSERT_TRUE(helmet);
  const float full = static_cast<float>(helmet->Data->Durability);
  struct Case {
    float rate;
    const char* shown;
    Rgba color;
  };
  // The rates straddle the limits: 0.5 is still white while 0.31 already warns. A rate of 0.001 is
  // 0.1 percent and rounds up to "1%", so "0%" in the broken colour is kept for an item with
  // nothing left.
  const Case cases[] = {
      {1, "100%", Rgba::White},
      {0.5f, "50%", Rgba::White},
      {0.31f, "31%", GameColor::DurabilityWarning},
      {0.001f, "1%", GameColor::DurabilityWarning},
      {0, "0%", GameColor::DurabilityBroken},
  };
  for (const Case& c : cases) {
    helmet->SetDurability(full * c.rate);
    // The slot is set again after the wear changes, because the text and colour are checked right
    // away with no frame in between.
    slot->Set(true, helmet);
    EXPECT_TRUE(IsShown(slot->Durability)) << c.rate;
    EXPECT_EQ(slot->Durability->Text, c.shown) << c.rate;
    EXPECT_EQ(slot->Durability->Color, c.color) << c.rate;
  }
  EXPECT_EQ(slot->Quality(), 1);
  EXPECT_FALSE(IsShown(slot->NotUse));

  // Empty, it shows what would fit; unusable, only the lock.
  slot->Set(true, nullptr);
  EXPECT_TRUE(IsShown(slot->Empty));
  EXPECT_FALSE(IsShown(slot->Icon));
  EXPECT_FALSE(IsShown(slot->Durability));
  EXPECT_EQ(slot->Quality(), 0);
  // The row is still remembered while the slot is locked: its grade mark is hidden, yet
  // TuningPartsGrade answers from it.
  slot->SetData(false, ITEM_INFO::Get("31001"), false);
  EXPECT_TRUE(IsShown(slot->NotUse));
  EXPECT_FALSE(IsShown(slot->Icon));
  EXPECT_FALSE(IsShown(slot->Grade));
  EXPECT_EQ(slot->TuningPartsGrade(), ITEM_INFO::Get("31001")->TuningPartsGrade);
}

TEST_F(Widgets, ACountTextFollowsWhatThePlayerHasAndLeavesTheListWithItsLabel) {
  const auto text = Make<UIItemCountText>("UI/ItemCountText");
  ASSERT_TRUE(text);
  text->ItemID = "50001";
  text->Format = "x{0}";
  // The item and format are assigned after the label was created, so frames must pass before its
  // text reflects them.
  Step(2);
  // Taken as a baseline because the player may already own some; the checks then hold for any
  // starting count.
  const int owned = USER::Inventory()->GetTotalCount("50001", eStorageType::All);
  EXPECT_EQ(text->MyText->Text, Format("x{0}", owned));
  // The inventory tells the labels of what it gains; a word about another item changes nothing.
  USER::Inventory()->AddItem("50001", 7, 0);
  EXPECT_EQ(text->MyText->Text, Format("x{0}", owned + 7));
  // Blanking the text makes a redraw visible: if the refresh for the other item touched this
  // label, the text would no longer be empty.
  text->MyText->Text.clear();
  UIItemCountText::Refresh("50006");
  EXPECT_EQ(text->MyText->Text, "");
  UIItemCountText::Refresh("50001");
  EXPECT_EQ(text->Count, owned + 7);

  // Destroyed at once, not at the end of a frame, so the list can be checked on the next line.
  // That check accepts an empty list as well as entries whose reference is dead, and the last
  // Refresh must get through without the label.
  text->GetNode().DestroyNow();
  EXPECT_TRUE(std::ranges::none_of(*UIItemCountText::List, [](const auto& one) { return static_cast<bool>(one); }));
  UIItemCountText::Refresh("50001");
}

TEST_F(Widgets, ACompareBarShowsTheMarginInGreenWhenAheadAndRedWhenBehind) {
  const auto bar = Make<UIItemCompareBar>("UI/CompareBar");
  ASSERT_TRUE(bar);
  // The arguments are the value, the one it is compared with, and the maximum. The solid bar fills
  // to the smaller of the two and the coloured one reaches the larger: 60 against 40 of 100 gives
  // 0.4 solid and 0.6 green. Equal values leave no margin, so the coloured bar is hidden.
  bar->SetCompare(40, 40, 100);
  EXPECT_FALSE(IsShown(bar->CompareBar));
  EXPECT_FLOAT_EQ(bar->Bar->FillAmount(), 0.4f);
  bar->SetCompare(60, 40, 100);
  EXPECT_TRUE(IsShown(bar->CompareBar));
  EXPECT_EQ(bar->CompareBarImg->Color, Rgba::FromHex(0x70AD47));
  EXPECT_FLOAT_EQ(bar->Bar->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(bar->CompareBar->FillAmount(), 0.6f);
  bar->SetCompare(20, 40, 100);
  EXPECT_EQ(bar->CompareBarImg->Color, Rgba::FromHex(0xC00000));
  EXPECT_FLOAT_EQ(bar->Bar->FillAmount(), 0.2f);
  // A maximum of zero must give an empty bar, not a division by zero.
  bar->SetBar(30, 0);
  EXPECT_FALSE(IsShown(bar->CompareBar));
  EXPECT_FLOAT_EQ(bar->Bar->FillAmount(), 0);
}

// Of the reasons that a skill cannot be raised, the first that applies is given.
TEST_F(Widgets, ASkillSaysWhyItCannotBeRaised) {
  const auto info = Make<UIItemSkillInfo>("UI/SkillInfo");
  ASSERT_TRUE(info);
  const Shared<UserChar> wren = USER::GetChar("10001");
  const auto second = SKILL_TREE_INFO::Get("Tree10001", 1, 2);  // Lv 6, and the first at Lv 2
  ASSERT_TRUE(second);
  struct Case {
    int charLevel, firstLevel, level, used;
    std::string reason;  // empty: it can be raised
  };
  // Several reasons overlap, which pins their order. At level 3 a member has two points: with both
  // used, the lack of points wins although the first skill and the character level fall short too.
  // With none used, the missing first skill is named ahead of the level. At level 4 with the first
  // skill at 2, one point is left and only the required level 6 stands in the way.
  const Case cases[] = {
      {20, 2, 5, 0, STRING::Get("TXT_SKILL_LV_MAX")},
      {3, 0, 0, 2, STRING::Get("TXT_SKILL_POINT_LACK")},
      {3, 0, 0, 0, STRING::GetFormat("TXT_SKILL_NEED_PRIOR_SKILL", SKILL_INFO::GetName("ARDrill"), 2)},
      {4, 2, 0, 0, STRING::GetFormat("TXT_SKILL_NEED_CHAR_LV", 6)},
      {8, 2, 1, 0, ""},
  };
  for (const Case& c : cases) {
    wren->Level = c.charLevel;
    wren->ResetSkill();
    if (c.firstLevel > 0) wren->SetSkillLevel("ARDrill", c.firstLevel);
    if (c.level > 0) wren->SetSkillLevel("SteadyHands", c.level);
    // Written after the reset and the level setters, so the total is exactly what the case
    // intends. The last case comes to 0 + 2 + 1 = 3 points used.
    wren->UsedSkillPoint = c.used + c.firstLevel + c.level;
    int raised = 0;
    info->Set(second, wren, {Unowned, [&] { ++raised; }});
    EXPECT_EQ(IsShown(info->Condition), !c.reason.empty()) << c.reason;
    EXPECT_EQ(IsShown(info->Action), c.reason.empty()) << c.reason;
    if (!c.reason.empty()) EXPECT_EQ(info->Condition->Text, c.reason);
    // The next level is shown only between the first and the last.
    EXPECT_EQ(IsShown(info->UpgradeInfo), c.level > 0 && c.level < 5) << c.level;
    // An unlearnt skill describes the effect of level 1, so level 0 is never used in the title.
    EXPECT_EQ(info->CurTitle->Text, STRING::GetFormat("TXT_SKILL_LV_EFFECT", std::max(c.level, 1)));
    // The callback runs once even in the cases that show a reason. What holds back a raise is the
    // hidden Action control, not a check inside OnAction.
    info->OnAction();
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(Widgets, SkillNodesDimWhatIsNotLearntAndTabsMarkPointsToSpend) {
  const auto node = Make<UIItemSkill>("UI/SkillNode");
  ASSERT_TRUE(node);
  const auto first = SKILL_TREE_INFO::Get("Tree10001", 1, 1);
  // Reads the colour anew on each call, so the checks follow the node through its changes of
  // state.
  const auto alpha = [&] { return node->Icon->Color.a; };
  node->Set(first, 2, true, true);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(node->Info->Text, "2/5");
  // Unlearnt and unselected is the dimmest state, 0.6; selecting the node by a click lifts it to
  // 0.8, still below the full 1 of a learnt skill. The caption changes from level out of maximum
  // to the level required.
  node->Set(first, 0, false, true).SetSelect(false);
  EXPECT_FLOAT_EQ(alpha(), 0.6f);
  EXPECT_EQ(node->Info->Text, STRING::GetFormat("TXT_LV", first->RequireLv));
  bool clicked = false;
  node->SetAction({Unowned, [&] { clicked = true; }}).OnClick();
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(node->IsSelected());
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
  EXPECT_FALSE(node->Btn->Interactable);
  // The skill being read is not greyed like a control out of use, which would show it dimmer than the rest.
  EXPECT_EQ(node->Btn->ColorFor(node->Btn->State()), Rgba::White);

  const auto tab = Make<UIItemSkillTeam>("UI/SkillTeam");
  const Shared<UserChar> wren = Leader()->UserCharData;
  wren->Level = 5;
  // Level 5 gives four points. With four used nothing is left and the name is white; with none
  // used it takes the highlight. The colour is written into the label's text as markup, hence the
  // substring match.
  for (const auto& [used, color] : {std::pair{4, "#FFFFFF"}, {0, "#FFF26B"}}) {
    wren->UsedSkillPoint = used;
    tab->Set(Leader());
    EXPECT_THAT(tab->Name->Text, testing::HasSubstr(color)) << used;
  }
}

// A facility's text that takes two lines is given two at its full size, the first time it shows as after.
TEST_F(Widgets, AFacilityPageGivesItsTextTheLinesItTakes) {
  const auto info = Make<UIItemNpcInfo>("UI/Windows/NpcInfo");
  ASSERT_TRUE(info);
  const Ref<GuiRect> page = info->GetNode().Get<GuiRect>();
  // Where the text wraps depends on the width, so the page gets a fixed size before Init and the
  // first layout.
  page->SetSize({640, 560});
  info->Init();
  page->RebuildLayout();
  const std::string text =
      "A lathe for the mechanic: new plans, finer parts and better results from every one of them.";
  for (int shown = 0; shown < 2; ++shown) {
    info->SetDesc(text);
    // The layout is rebuilt by hand because the line count is read without a frame passing.
    page->RebuildLayout();
    EXPECT_EQ(info->Desc->LineCount(), 2) << shown;
    EXPECT_FLOAT_EQ(info->Desc->ShownSize(), info->Desc->FontSize) << shown;
  }
}

TEST_F(Widgets, AMemberCardRefusesChangesThatTheSquadCannotMake) {
  const auto card = Make<UIItemFormationTeam>("UI/FormationTeam");
  ASSERT_TRUE(card);
  card->Set(Leader()->UserCharData);
  EXPECT_TRUE(IsShown(card->Leader));
  EXPECT_FALSE(IsShown(card->Team));
  // The refusal below depends on the leader having no companions to hand the lead to.
  ASSERT_TRUE(USER::GetMembers().empty());
  card->OnChangeLeader();
  Step();
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_E_CHANGE_MEMBER")));
}

TEST_F(Widgets, TheCharacterPanelShowsLevelWornGearAndTheShieldOnlyWithTheMainWeapon) {
  const auto panel = Make<UIItemInventoryChar>("UI/InventoryChar");
  ASSERT_TRUE(panel);
  const Shared<UserChar> wren = Leader()->UserCharData;
  const Shared<UserItemData> helmet = Equip(Leader(), "21001");
  const int top = CHAR_LV_INFO::MAX_LEVEL();
  // One below the top level, so there is still a next level whose required experience can be
  // shown.
  wren->Level = top - 1;
  wren->Exp = 10;
  panel->Set(Leader());
  EXPECT_EQ(panel->Level->Text, STRING::GetFormat("TXT_LV", top - 1));
  EXPECT_EQ(panel->ExpText->Text, Format("10 / {0}", CHAR_LV_INFO::GetMaxExp(top - 1)));
  EXPECT_EQ(panel->GetUserItem(eItemSubType::Head), helmet);
  EXPECT_TRUE(IsShown(panel->SlotHead->Icon));
  EXPECT_TRUE(panel->SlotShield->IsUse);

  wren->Level = top;
  wren->WeaponSlot = 1;
  // The panel is set again to take in the new level and weapon slot. At the top level the 10
  // experience left from before is disregarded: the bar is full and the text says so.
  panel->Set(Leader());
  EXPECT_EQ(panel->ExpText->Text, STRING::Get("TXT_MAX"));
  EXPECT_FLOAT_EQ(panel->Exp->FillAmount(), 1);
  EXPECT_FALSE(panel->SlotShield->IsUse);
  EXPECT_FALSE(panel->GetUserItem(eItemSubType::Bullet));
}

}  // namespace
