#include "data/texts/TextData.h"
#include "player/USER.h"
#include "player/story/MissionManager.h"
#include "support/GameTest.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/widgets/UIChar.h"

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

// Left of the text stands who speaks: the figure of someone the squad knows, the radio for a call from someone it has
// not met, and otherwise nothing, the text then taking the place.
TEST_F(DialogueWindow, ASpeakerWhoCannotBeShownLeavesNoEmptyPlaceBesideTheText) {
  struct Case {
    const char* Row;
    bool IsMet, ShowsFigure, ShowsRadio;
    float TextLeft;  // canvas units from the left of the stage
  };
  ASSERT_EQ(USER::GetNPCGrade("4001"), 0) << "the squad meets Odile in the camp, later";
  for (const auto& [row, isMet, showsFigure, showsRadio, textLeft] :
       {Case{"4001-00-01", false, false, true, 280}, Case{"4001-02-01", false, false, false, 0},
        Case{"4001-00-01", true, true, false, 280}}) {
    SCOPED_TRACE(Format("{0}, {1}", row, isMet ? "met" : "not met"));
    if (isMet) USER::GetNPC("4001", true);
    MissionManager::Inst()->ShowDialogue(nullptr, "", row, false, {});
    Step(3);
    const auto window = UIWindowManager::Find<UIWindowDialogue>();
    ASSERT_TRUE(window->IsShow());
    const SceneNode& node = window->GetNode();
    EXPECT_EQ(node.FindDescendant("Speaker")->Get<UIChar>()->HasFigure(), showsFigure);
    EXPECT_EQ(node.FindDescendant("Caller")->IsActiveInTree(), showsRadio);
    EXPECT_EQ(node.FindDescendant("Box")->Get<GuiRect>()->OffsetMin().x, textLeft);
    window->Close();
    Step(2);
  }
}

}  // namespace
