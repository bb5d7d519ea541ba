#include "data/texts/TextData.h"
#include "player/story/MissionManager.h"
#include "support/GameTest.h"
#include "windows/story/UIWindowDialogue.h"

namespace {

class DialogueWindow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    EnterWorld();
  }
  static Ref<SceneNode> Choices() {
    return UIWindowManager::Find<UIWindowDialogue>()->GetNode().FindDescendant("Choices");
  }
  // Taps the speech on, page by page, until the choices are offered.
  void ReadToTheChoices() {
    for (int taps = 0; taps < 12 && !Choices()->IsActiveInTree(); ++taps) {
      Wait(0.3);
      TapControl("UIWindowDialogue/Backdrop");
    }
    Wait(0.3);
    ASSERT_TRUE(Choices()->IsActiveInTree()) << "the choices never came";
  }
};

// Odile's questions lead to their answers and back in the same window; only the way out ends the conversation.
TEST_F(DialogueWindow, AQuestionIsAnsweredInTheSameWindowAndOnlyTheWayOutReportsTheEnd) {
  std::vector<bool> ends;
  MissionManager::Inst()->ShowDialogue(nullptr, "4001", "4001-02-01", false,
                                       {Unowned, [&](bool isEnd) { ends.push_back(isEnd); }});
  ReadToTheChoices();
  TapControl(STRING::Get("TXT_DLG_ASK_DUSK"));
  Step(2);
  EXPECT_TRUE(UIWindowManager::IsShow<UIWindowDialogue>() && ends.empty()) << "a question keeps the conversation";
  EXPECT_FALSE(Choices()->IsActiveInTree()) << "the answer is read before the questions come again";

  ReadToTheChoices();  // the answer leads back to the questions
  TapControl(STRING::Get("TXT_DLG_LEAVE"));
  Step(2);
  EXPECT_FALSE(UIWindowManager::IsShow<UIWindowDialogue>());
  EXPECT_EQ(ends, std::vector<bool>{false}) << "heard once, and the row was not the end";
}

}  // namespace
