#include "data/items/ItemInfo.h"
#include "data/items/RewardItemData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "support/Arena.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemCountText.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"

namespace {

class Widgets : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin();
  }
  template <class T>
  static Ref<T> Make(std::string_view path) {
    const Ref<SceneNode> node = Templates::Instantiate(path, UIWindowManager::Inst()->UINode);
    return node ? node->Get<T>() : nullptr;
  }
  static bool IsShown(AnyNode node) { return node && node->IsActiveSelf(); }
};

TEST_F(Widgets, AnIconShowsTheCountOfStacksAboveItsMinimumAndTheGradeOfParts) {
  const auto icon = Make<UIItemIcon>("UI/ItemIcon");
  ASSERT_TRUE(icon);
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
  const Case cases[] = {
      {1, "100%", Rgba::White},
      {0.5f, "50%", Rgba::White},
      {0.31f, "31%", GameColor::DurabilityWarning},
      {0.001f, "1%", GameColor::DurabilityWarning},
      {0, "0%", GameColor::DurabilityBroken},
  };
  for (const Case& c : cases) {
    helmet->SetDurability(full * c.rate);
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
  Step(2);
  const int owned = USER::Inventory()->GetTotalCount("50001", eStorageType::All);
  EXPECT_EQ(text->MyText->Text, Format("x{0}", owned));
  // The inventory tells the labels of what it gains; a word about another item changes nothing.
  USER::Inventory()->AddItem("50001", 7, 0);
  EXPECT_EQ(text->MyText->Text, Format("x{0}", owned + 7));
  text->MyText->Text.clear();
  UIItemCountText::Refresh("50006");
  EXPECT_EQ(text->MyText->Text, "");
  UIItemCountText::Refresh("50001");
  EXPECT_EQ(text->Count, owned + 7);

  text->GetNode().DestroyNow();
  EXPECT_TRUE(std::ranges::none_of(*UIItemCountText::List, [](const auto& one) { return static_cast<bool>(one); }));
  UIItemCountText::Refresh("50001");
}

TEST_F(Widgets, ACompareBarShowsTheMarginInGreenWhenAheadAndRedWhenBehind) {
  const auto bar = Make<UIItemCompareBar>("UI/CompareBar");
  ASSERT_TRUE(bar);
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
  bar->SetBar(30, 0);
  EXPECT_FALSE(IsShown(bar->CompareBar));
  EXPECT_FLOAT_EQ(bar->Bar->FillAmount(), 0);
}

}  // namespace
