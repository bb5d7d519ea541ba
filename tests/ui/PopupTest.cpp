#include <gmock/gmock.h>

#include "combat/PlayData.h"
#include "data/missions/GoalInfo.h"
#include "data/story/MonologueInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiScroll.h"
#include "engine/text/RichText.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Gui.h"
#include "foundation/GameColor.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserSpawn.h"
#include "player/story/MissionManager.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "ui/ChatDialog.h"
#include "ui/UIPopupGathering.h"
#include "ui/UIPopupMonologue.h"
#include "ui/UIPopupProgress.h"
#include "ui/controls/UIItemGathering.h"
#include "ui/controls/UIItemGauge.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/notices/UIWindowNotice.h"
#include "world/GatheringObject.h"

namespace {

class Popups : public Arena {
 protected:
  static Ref<UIPopupMonologue> Monologue() { return *UIPopupMonologue::Inst; }
  static bool HasBubble(Ref<BaseChar> c) {
    for (const Ref<ChatDialog>& bubble : *ChatDialog::List) {
      if (bubble && bubble->Owner == c->NodeRef() && !bubble->Removed) return true;
    }
    return false;
  }
};

// Lines type at a steady 0.03 s a character, whatever the script: bytes would take Korean three times as long.
TEST_F(Popups, AMonologueTypesItsLineByCharactersAndCloses) {
  Begin({"10001", "10003"});
  struct Case {
    std::string text;
    int characters;
  };
  const Case cases[] = {
      {"적이 다가온다. 모두 준비해!", 16},
      {"สวัสดีครับ หัวหน้า", 18},
      {"<color=#FFF26B>Wilders</color> ahead, stay sharp.", 26},
  };
  for (const Case& line : cases) {
    ASSERT_EQ(RichText::Length(line.text), line.characters) << line.text;
    UIPopupMonologue::Show("10003", line.text, 5, false, {});
    const Ref<UIPopupMonologue> popup = Monologue();
    ASSERT_TRUE(popup);
    const float typing = 0.03f * static_cast<float>(line.characters);
    Wait(0.25 + typing / 2);
    EXPECT_NEAR(popup->Contents->VisibleCharacters, line.characters / 2, 2) << line.text;
    Wait(typing / 2 + 0.1);
    EXPECT_EQ(popup->Contents->VisibleCharacters, -1) << line.text;
    EXPECT_EQ(popup->Contents->Text, line.text);
    EXPECT_NEAR(popup->Group->Alpha, 1, 0.01f);

    // The line lasts its duration from the start, then the popup fades and goes.
    Wait(5 - 0.35 - typing);
    Wait(0.6);
    EXPECT_FALSE(Monologue());
    EXPECT_TRUE(popup->Removed);
  }
}

TEST_F(Popups, MonologueLinesQueueOnceAndTheSpeakerShowsTheSpeechMark) {
  Begin({"10001", "10003"});
  UIPopupMonologue::Show("10003", "Hold here.", 1, false, {});
  UIPopupMonologue::Show("10003", "Hold here.", 1, false, {});
  UIPopupMonologue::Show("10001", "{0} rounds left.", 1, true, {"12"});
  const Ref<UIPopupMonologue> popup = Monologue();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Datas.size(), 1u);
  EXPECT_EQ(popup->Datas.front().Text, "12 rounds left.");
  Wait(0.5);
  EXPECT_TRUE(HasBubble(Member(2)));
  EXPECT_FALSE(HasBubble(Leader()));

  // A second was too short for the first line, which stands until it has been read.
  Wait(1.3);
  ASSERT_TRUE(popup->CurData);
  EXPECT_EQ(popup->CurData->CharID, "10003");
  Wait(0.4);
  ASSERT_TRUE(popup->CurData);
  EXPECT_EQ(popup->CurData->CharID, "10001");
  EXPECT_TRUE(popup->WarningTween->IsActiveSelf());
  EXPECT_TRUE(popup->Datas.empty());

  // Nothing, and an empty line, leave the popup as it is.
  UIPopupMonologue::Show("10001", std::vector<std::string>{}, 1, false, {});
  UIPopupMonologue::Show("10001", "", 1, false, {});
  EXPECT_TRUE(popup->Datas.empty());
  Wait(3);
  EXPECT_FALSE(Monologue());
}

TEST_F(Popups, TheLineGrowsTwentyForEachLineBeyondTwo) {
  Begin();
  UIPopupMonologue::Show("10001", "One.", 4, false, {});
  const Ref<UIPopupMonologue> popup = Monologue();
  ASSERT_TRUE(popup);
  for (const auto& [lines, height] : {std::pair{1, 40.0f}, {2, 40.0f}, {3, 60.0f}, {5, 100.0f}}) {
    popup->SetLine(lines);
    EXPECT_FLOAT_EQ(popup->Bg->Rect()->SizeDelta().y, height) << lines;
    // The text fills its plate from top to bottom, or the last line's descenders hang over its rim.
    const Rect2 plate = popup->Bg->Rect()->ScreenBounds(), text = popup->Contents->Rect()->ScreenBounds();
    EXPECT_NEAR(text.y, plate.y, 0.01f) << lines;
    EXPECT_NEAR(text.Top(), plate.Top(), 0.01f) << lines;
  }
  Wait(0.3);
  popup->Play("10001", "First line\nsecond line\nthird line", false);
  Wait(2);
  EXPECT_FLOAT_EQ(popup->Bg->Rect()->SizeDelta().y, 60);
}

// Every line of every monologue, in every language, is there to be read before it fades. Typing outruns reading, so
// a reader at 15 characters a second who starts as the line appears is to be done half a second before the fade. Each
// line is shown on its own, so that it first fades in, as a row's first line does; a goal's remark has the longest goal
// name of the language in its place.
TEST_F(Popups, EveryMonologueLineStandsLongEnoughToReadInEveryLanguage) {
  Begin({"10001"});
  const std::string speaker = Leader()->CharID();
  for (const eLanguage language : EnumValues<eLanguage>()) {
    USER::Option()->Language = language;
    std::string longest;
    for (const auto& goal : GOAL_INFO::All()) {
      const std::string name = STRING::Get(goal->GoalName);
      if (RichText::Length(name) > RichText::Length(longest)) longest = name;
    }
    for (const auto& row : MONOLOGUE_INFO::All()) {
      for (const std::string& text : MONOLOGUE_INFO::GetStrings(row)) {
        UIPopupMonologue::Show(speaker, text, MissionManager::MonologueTime, false, {longest});
        const Ref<UIPopupMonologue> popup = Monologue();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(StepUntil([&] { return popup->Group->Alpha >= 1; }, 1));
        const double shown = Clock::PreciseRealNow();
        ASSERT_TRUE(StepUntil([&] { return !popup->IsUpdate; }, 30));
        const std::string line = RichText::Strip(popup->Contents->Text);
        const std::string where = EnumName(language) + " " + row->MonologueID + ": " + line;
        EXPECT_EQ(popup->Contents->VisibleCharacters, -1) << where;
        EXPECT_GE(Clock::PreciseRealNow() - shown, RichText::Length(line) / 15.0 + 0.5) << where;
        ASSERT_TRUE(StepUntil([] { return !Monologue(); }, 2));
      }
    }
  }
}

TEST_F(Popups, ProgressBarsStackAndCloseUpWhenOneEnds) {
  Begin();
  std::vector<Ref<UIPopupProgress>> bars;
  for (const float seconds : {5.0f, 1.0f, 5.0f}) {
    bars.push_back(UIPopupProgress::Play("Passing", GameColor::InteractionBar, false, seconds, {}));
    ASSERT_TRUE(bars.back());
  }
  const auto y = [](const Ref<UIPopupProgress>& bar) { return bar->MyRect()->AnchoredPosition().y; };
  EXPECT_EQ(y(bars[0]), 192);
  EXPECT_EQ(y(bars[1]), 224);
  EXPECT_EQ(y(bars[2]), 256);
  Wait(0.5);
  EXPECT_NEAR(bars[1]->Bar->Value(), 0.5f, 0.05f);
  EXPECT_TRUE(bars[1]->IsProgress());
  Wait(0.6);
  EXPECT_TRUE(bars[1]->Removed);
  EXPECT_EQ(y(bars[2]), 224);
  EXPECT_EQ(UIPopupProgress::Popups->size(), 2u);

  // Stopping twice, or a removed bar, does nothing more.
  bars[0]->Stop();
  bars[0]->Stop();
  EXPECT_EQ(y(bars[2]), 192);
  UIPopupProgress::Clear();
  EXPECT_TRUE(UIPopupProgress::Popups->empty());
}

TEST_F(Popups, AReversedBarEmptiesThenCallsBackAndMayStartAgain) {
  Begin();
  int done = 0;
  Ref<UIPopupProgress> again;
  const auto bar = UIPopupProgress::Play("Massed fire", GameColor::BurstBar, true, 2,
                                         {Unowned, [&] {
                                            // The finished bar is back in the pool, so this may well be the same one.
                                            if (++done == 1)
                                              again = UIPopupProgress::Play("Again", Rgba::White, false, 1, {});
                                          }});
  ASSERT_TRUE(bar);
  Step();
  EXPECT_NEAR(bar->Bar->Value(), 1, 0.02f);
  EXPECT_EQ(bar->Bar->Color(), GameColor::BurstBar);
  Wait(1);
  EXPECT_NEAR(bar->Bar->Value(), 0.5f, 0.03f);

  // A paused game holds the bar.
  Clock::SetScale(0);
  Wait(3);
  EXPECT_EQ(done, 0);
  Clock::SetScale(1);
  Wait(1.1);
  EXPECT_EQ(done, 1);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->Removed);
  EXPECT_TRUE(again->IsUpdate);
  EXPECT_EQ(again->Title->Text, "Again");
  EXPECT_EQ(*UIPopupProgress::Popups, std::vector{again});
  Wait(1.2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(UIPopupProgress::Popups->empty());
}

class Loot : public Popups {
 protected:
  // A searched crate, with its finds in the save.
  Ref<GatheringObject> Crate(const std::vector<RewardItemData>& finds) {
    const Ref<GatheringObject> crate = SceneNode::Create("Crate")->Add<GatheringObject>();
    crate->UserData = UserSpawnGatheringObj::Create("Zone", 7, true, false);
    for (const RewardItemData& find : finds) crate->UserData->Items.push_back(MakeShared<RewardItemData>(find));
    return crate;
  }
  // Leaves this many free slots in the backpack.
  static void Room(int slots) { PlayData::SquadInst()->InvenSlotMax = USER::Inventory()->ShowCount() + slots; }
  static int Owned(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, 0); }
};

TEST_F(Loot, TakingAllLeavesWhatDoesNotFitWithANotice) {
  Begin();
  const Ref<GatheringObject> crate = Crate({{"50001", 150, 0}, {"21001", 1, 0}});
  bool closed = false;
  const auto popup = UIPopupGathering::Show(crate, {Unowned, [&] { closed = true; }});
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Items.size(), 2u);
  // One popup at a time: a second crate gets the open one.
  EXPECT_EQ(UIPopupGathering::Show(Crate({{"50001", 1, 0}}), {}), popup);
  EXPECT_EQ(popup->LinkedObj, crate);

  const int scrap = Owned("50001");
  Room(1);
  popup->OnPickUpAll();
  Step();
  EXPECT_EQ(Owned("50001"), scrap + 99);
  ASSERT_EQ(crate->UserData->Items.size(), 2u);
  EXPECT_EQ(crate->UserData->Items[0]->Count, 51);
  // The partly taken row says what is left.
  EXPECT_THAT(popup->Items[0]->Title->Text, testing::HasSubstr("x51"));
  EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_LACK_INVENTORY")));
  EXPECT_FALSE(closed);

  // The rest, given room, clears the crate and closes the list.
  Room(3);
  popup->OnPickUpAll();
  EXPECT_TRUE(crate->UserData->Items.empty());
  EXPECT_TRUE(crate->UserData->Clear);
  EXPECT_TRUE(popup->Removed);
  EXPECT_FALSE(*UIPopupGathering::Inst);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Owned("50001"), scrap + 150);
}

// The word that the backpack is full stands clear of the list it speaks of, a long one with its title reaching up
// to where the word would stand, on its way and at rest.
TEST_F(Loot, TheFullBackpacksNoticeStandsClearOfALongList) {
  Begin();
  const auto popup =
      UIPopupGathering::Show(Crate({{"50001", 150, 0}, {"50006", 2, 0}, {"21001", 1, 0}, {"50001", 3, 0}}), {});
  ASSERT_TRUE(popup);
  Step(2);
  Room(0);
  popup->OnPickUpAll();
  const Rect2 list = popup->GetNode().Get<GuiRect>()->ScreenBounds();
  for (int step = 0; step < 8; ++step) {
    Wait(0.1);
    const auto lines = UIWindowNotice::ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Overlaps(list)) << "at " << step;
  }
  Screenshot("Loot_FullBackpack");
}

TEST_F(Loot, TakingARowRenumbersTheRestAndTheLastClosesTheList) {
  Begin();
  Room(10);
  const Ref<GatheringObject> crate = Crate({{"50001", 3, 0}, {"50006", 2, 0}, {"21001", 1, 0}});
  const auto popup = UIPopupGathering::Show(crate, {});
  ASSERT_TRUE(popup);
  popup->Items[0]->Click();
  ASSERT_EQ(popup->Items.size(), 2u);
  EXPECT_EQ(popup->Items[0]->Index, 0);
  EXPECT_EQ(popup->Items[1]->Index, 1);
  EXPECT_EQ(crate->UserData->Items[0]->ID, "50006");
  popup->Items[1]->Click();
  popup->Items[0]->Click();
  EXPECT_TRUE(popup->Removed);
  EXPECT_TRUE(crate->UserData->Clear);

  // Closed by the interaction with loot left, the crate keeps it for next time.
  const Ref<GatheringObject> heap = Crate({{"50001", 4, 0}});
  UIPopupGathering::Show(heap, {})->RemovePooly();
  EXPECT_FALSE(heap->UserData->Clear);
  EXPECT_EQ(UIPopupGathering::Show(heap, {})->Items.size(), 1u);
}

// The list is as high as its rows up to three of them, so that what lies in a heap is seen at a glance; more scroll.
TEST_F(Loot, TheListShowsUpToThreeRowsAndScrollsThroughMore) {
  Begin();
  const std::vector<RewardItemData> finds = {
      {"50001", 3, 0}, {"50006", 2, 0}, {"21001", 1, 0}, {"38001", 60, 0}, {"50002", 4, 0}};
  const auto shown = [](const Ref<UIPopupGathering>& popup) {
    const std::vector<Ref<GuiLabel>> labels = GuiProbe::VisibleLabels();
    std::vector<int> rows;
    for (int i = 0; i < std::ssize(popup->Items); ++i) {
      if (Extension::Contains(labels, popup->Items[i]->Title)) rows.push_back(i);
    }
    return rows;
  };
  std::vector<float> heights;
  for (int count = 1; count <= std::ssize(finds); ++count) {
    const auto popup = UIPopupGathering::Show(Crate({finds.begin(), finds.begin() + count}), {});
    ASSERT_TRUE(popup);
    Step();
    std::vector<int> expected;
    for (int i = 0; i < std::min(count, 3); ++i) expected.push_back(i);
    EXPECT_EQ(shown(popup), expected) << count << " finds";
    EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty()) << count << " finds";
    EXPECT_TRUE(GuiProbe::Shows(STRING::Get("TXT_TAKE_ALL")));
    heights.push_back(popup->MyRect()->Size().y);

    if (count == std::ssize(finds)) {
      Screenshot("Loot_FiveFinds");
      // Scrolled to the end, it shows the last rows; the next heap's list starts at its top again.
      Extension::SetAmount(popup->List, 1);
      Step();
      EXPECT_EQ(shown(popup), (std::vector{2, 3, 4}));
      Screenshot("Loot_FiveFindsScrolled");
      popup->RemovePooly();
      const auto again = UIPopupGathering::Show(Crate(finds), {});
      Step();
      EXPECT_EQ(shown(again), (std::vector{0, 1, 2}));
    }
    (*UIPopupGathering::Inst)->RemovePooly();
  }
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
  EXPECT_EQ(heights[2], heights[3]);
  EXPECT_EQ(heights[3], heights[4]);
}

}  // namespace
