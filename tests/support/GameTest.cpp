/*
 * Walks the game from its first scene into the field by touches and waits. Each stage builds on
 * the one before: EnterWorld calls LaunchToTitle, which calls Launch. A wait that runs out throws,
 * so the test ends at the step that stuck.
 */
#include "support/GameTest.h"

#include "data/texts/TextData.h"
#include "player/USER.h"
#include "player/story/UserTutorial.h"
#include "world/WorldMain.h"

void GameTest::Launch() {
  Scene::Load("Load");
  Step(3);
}

void GameTest::LaunchToTitle() {
  Launch();
  if (Scene::Name() == "Spec") TapControl("UIWindowSpec/High");
  WaitForScene("Intro");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
}

void GameTest::EnterWorld() {
  LaunchToTitle();
  // Set before Start is tapped, so the flag already stands when the game leaves the title.
  USER::Tutorial()->Opening = true;
  TapControl("UIWindowIntroMain/Start");
  WaitForScene("World");
  // IsValid comes first because Inst is dereferenced next. Loading gets 30 seconds, not the usual
  // 10.
  const bool entered = StepUntil([] { return WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }, 30);
  if (!entered) throw std::runtime_error("the world never finished entering its first map");
}

void GameTest::WaitForScene(std::string_view name) {
  if (!StepUntil([&] { return Scene::Name() == name; })) {
    throw std::runtime_error(Format("the scene is {0}, not {1}", Scene::Name(), name));
  }
}

void GameTest::WaitForText(std::string_view text, double realSeconds) {
  if (!StepUntil([&] { return GuiProbe::Shows(text); }, realSeconds)) {
    throw std::runtime_error(
        Format("'{0}' never showed, only: {1}", text, Strings::Join(GuiProbe::VisibleTexts(), " | ")));
  }
}

void GameTest::ExpectCleanTexts() {
  EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());
  EXPECT_THAT(GuiProbe::VisibleTexts(), testing::Each(testing::Not(testing::ContainsRegex("TXT_|txt_"))));
}
