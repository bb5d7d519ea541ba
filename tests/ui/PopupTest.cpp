#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/text/RichText.h"
#include "support/Arena.h"
#include "ui/ChatDialog.h"
#include "ui/UIPopupMonologue.h"
#include "ui/framework/UIWindowManager.h"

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

  Wait(0.7);
  ASSERT_TRUE(popup->CurData);
  EXPECT_EQ(popup->CurData->CharID, "10001");
  EXPECT_TRUE(popup->WarningTween->IsActiveSelf());
  EXPECT_TRUE(popup->Datas.empty());

  // Nothing, and an empty line, leave the popup as it is.
  UIPopupMonologue::Show("10001", std::vector<std::string>{}, 1, false, {});
  UIPopupMonologue::Show("10001", "", 1, false, {});
  EXPECT_TRUE(popup->Datas.empty());
  Wait(2);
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
  }
  Wait(0.3);
  popup->Play("10001", "First line\nsecond line\nthird line", false);
  Wait(2);
  EXPECT_FLOAT_EQ(popup->Bg->Rect()->SizeDelta().y, 60);
}

}  // namespace
