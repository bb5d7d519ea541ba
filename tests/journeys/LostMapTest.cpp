#include "engine/gui/GuiLabel.h"
#include "journeys/WindowJourney.h"
#include "player/story/UserTutorial.h"
#include "ui/UIItemGameTime.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"

namespace {

constexpr const char* kSurveyMap = "1002";

class LostMap : public WindowJourney {};

// The crash scattered the survey map by the Brambles track: until the squad picks it up the minimap is locked and the
// clock garbled; taken, it opens them both.
TEST_F(LostMap, TheSurveyMapLiesByTheBramblesTrackAndTakingItOpensTheMinimap) {
  EnterWorld();
  ASSERT_EQ(BgManager::CurMapID(), "Zone_X10Y15");
  ASSERT_TRUE(USER::Tutorial()->IsLostMap());
  const Ref<UIWindowWorldMain> main = UIWindowWorldMain::Inst();
  ASSERT_TRUE(main);
  Step(2);
  EXPECT_TRUE(main->Minimap->Disable->IsActiveInTree());
  EXPECT_EQ(main->GameTime->TimeText->Text, "0-:-5");

  UseNPC("1001");  // the first aid kit first, which the squad needs to be on its feet
  UseNPC(kSurveyMap);
  EXPECT_TRUE(StepUntil([] { return !USER::Tutorial()->IsLostMap(); }, 5));
  Step(2);
  EXPECT_FALSE(BgManager::GetNPC(kSurveyMap)) << "the map is taken off the ground";
  EXPECT_FALSE(main->Minimap->Disable->IsActiveInTree());
  EXPECT_NE(main->GameTime->TimeText->Text, "0-:-5");
}

}  // namespace
