#include "data/texts/TextData.h"
#include "engine/gui/GuiClip.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "player/USER.h"
#include "player/story/UserTutorial.h"
#include "support/GameTest.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowOpening.h"
#include "world/WorldMain.h"

namespace {

class WindowOpening : public GameTest {
 protected:
  static Vec2 Middle() { return Screen::Size() / 2.f; }
  static bool InTheWorld() { return Scene::Name() == "World" && WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }
  // The pictures of the opening's panels that show now, and how much of the screen the speaker may take: the portrait
  // as far as its clip lets it show.
  static std::vector<Rect2> ShownPictures() {
    std::vector<Rect2> shown;
    const Ref<UIWindowOpening> opening = UIWindowManager::Find<UIWindowOpening>();
    for (const char* panelName : {"One", "Two", "Four"}) {
      const Ref<SceneNode> panel = opening->GetNode().FindChild(panelName);
      if (!panel->IsActiveInTree() || panel->Get<GuiGroup>()->Alpha <= 0) continue;
      for (const char* pictureName : {"P1/Frame", "P2/Frame", "P3/Frame"}) {
        const Ref<SceneNode> picture = panel->FindChild(pictureName);
        if (picture->Get<GuiGroup>()->Alpha > 0) shown.push_back(picture->Get<GuiRect>()->ScreenBounds());
      }
    }
    return shown;
  }
  static std::optional<Rect2> Portrait() {
    const Ref<UIWindowDialogue> dialogue = UIWindowManager::Find<UIWindowDialogue>();
    const Ref<SceneNode> speaker = dialogue->GetNode().FindChild("Stage/Figures/Floor/Speaker");
    if (!speaker->IsActiveInTree()) return std::nullopt;
    const Rect2 drawn = speaker->Get<GuiRect>()->ScreenBounds();
    const Ref<GuiClip> clip = speaker->GetAbove<GuiClip>();
    if (!clip) return drawn;
    const Rect2 window = clip->GetNode().Get<GuiRect>()->ScreenBounds();
    const Vec2 low = glm::max(drawn.Min(), window.Min()), high = glm::min(drawn.Max(), window.Max());
    return Rect2::Between(low, high);
  }
};

// A first start, by touches alone: the graphics level, the title, the opening's narration and both of its
// conversations, into the world; the next start goes from the title straight there.
TEST_F(WindowOpening, AFirstStartIsTappedThroughTheOpeningIntoTheWorldAndTheNextGoesStraightThere) {
  Launch();
  ASSERT_EQ(Scene::Name(), "Spec");
  TapControl("UIWindowSpec/Low");
  WaitForScene("Intro");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
  ASSERT_FALSE(USER::Tutorial()->Opening);
  TapControl("UIWindowIntroMain/Start");
  ASSERT_TRUE(StepUntil([] { return UIWindowManager::IsShow<UIWindowOpening>(); }, 5));
  Wait(2);
  Screenshot("Opening_Narration");
  ExpectCleanTexts();

  // Each speaker of the two conversations is heard, the crash's in the order the story tells it.
  const std::vector<std::string> speakers = {STRING::Get("TXT_CHAR_10006"), STRING::Get("TXT_CHAR_10002"),
                                             STRING::Get("TXT_CHAR_10005"), STRING::Get("TXT_CHAR_10001")};
  std::vector<std::string> heard;
  int conversations = 0;
  bool talking = false, sawBoth = false;
  std::optional<Rect2> covered;
  const bool arrived = StepUntil(
      [&] {
        if (InTheWorld()) return true;
        const bool now = UIWindowManager::IsShow<UIWindowDialogue>();
        if (now && !talking) ++conversations;
        talking = now;
        if (now) {
          // The crew talk at the bottom with the speaker at the left; the comic's pictures stay clear of the speaker.
          if (const auto portrait = Portrait(); portrait && !covered) {
            for (const Rect2& picture : ShownPictures()) {
              if (picture.Overlaps(*portrait)) covered = picture;
            }
          }
          for (const std::string& name : speakers) {
            if (GuiProbe::Shows(name) && (heard.empty() || heard.back() != name)) heard.push_back(name);
          }
          if (conversations == 2 && !sawBoth) {
            sawBoth = true;
            Screenshot("Opening_SecondConversation");
            ExpectCleanTexts();
          }
        }
        if (Scene::Name() == "Intro" && UIWindowManager::IsShow<UIWindowOpening>()) Tap(Middle());
        return false;
      },
      240);
  ASSERT_TRUE(arrived) << "the scene is " << Scene::Name()
                       << ", showing: " << Strings::Join(GuiProbe::VisibleTexts(), " | ");
  EXPECT_EQ(conversations, 2);
  EXPECT_FALSE(covered) << "a picture at (" << covered->x << ", " << covered->y << ") under the speaker";
  for (const std::string& name : speakers) EXPECT_THAT(heard, testing::Contains(name));
  EXPECT_TRUE(USER::Tutorial()->Opening);
  Screenshot("Opening_World");

  // The opening counts as seen: the next touch of the title enters the world at once.
  Restart();
  Launch();
  ASSERT_EQ(Scene::Name(), "Intro");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
  TapControl("UIWindowIntroMain/Start");
  bool opened = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        opened = opened || UIWindowManager::IsShow<UIWindowOpening>();
        return InTheWorld();
      },
      30));
  EXPECT_FALSE(opened);
}

}  // namespace
