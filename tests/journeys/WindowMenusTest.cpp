#include "data/texts/TextData.h"
#include "journeys/WindowJourney.h"
#include "player/UserOption.h"
#include "player/story/UserTutorial.h"
#include "windows/menu/UIWindowAbout.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/menu/UIWindowPause.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/squad/UIWindowFormation.h"
#include "windows/squad/UIWindowGoal.h"
#include "windows/squad/UIWindowSkill.h"
#include "windows/story/UIWindowOpening.h"
#include "windows/title/UIWindowLanguage.h"
#include "windows/title/UIWindowSpec.h"

namespace {

using Shown = bool (*)();
template <typename T>
bool IsShown() {
  return UIWindowManager::IsShow<T>();
}

class WindowMenus : public WindowJourney, public testing::WithParamInterface<eLanguage> {
 protected:
  // Touches the control, sees the window come, and sends it away with the back key.
  void OpenAndLeave(std::string_view control, Shown shown, std::string_view picture) {
    SCOPED_TRACE(control);
    TapControl(control);
    ASSERT_TRUE(StepUntil(shown, 3)) << "nothing opened";
    Step(2);
    Screenshot(picture);
    ExpectCleanTexts();
    TapKey("Escape");
    ASSERT_TRUE(StepUntil([&] { return !shown(); }, 3)) << "the back key left it open";
  }
};

// The field's buttons each open their window, and the pause window's buttons theirs, in every language, with every
// label inside its box. (The workshop's and the shop's buttons show once their facilities have been used, as the
// camp's journeys show.)
TEST_P(WindowMenus, TheFieldsButtonsAndThePauseWindowsOpenTheirWindows) {
  LaunchToTitle();
  if (GetParam() != USER::Option()->Language) {
    TapControl("UIWindowIntroMain/Language");
    TapControl("UIWindowLanguage/" + EnumName(GetParam()));
    Step(3);
    WaitForText(STRING::Get("TXT_INTRO_TOUCH"));
  }
  ASSERT_EQ(USER::Option()->Language, GetParam());
  USER::Tutorial()->Opening = true;
  TapControl("UIWindowIntroMain/Start");
  WaitForScene("World");
  ASSERT_TRUE(StepUntil([] { return WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }, 30));
  UseNPC("1001");  // the first aid kit brings the leader round, and the squad's buttons with it
  ASSERT_TRUE(StepUntil([] { return !USER::Tutorial()->IsWeakness(); }, 10));
  Wait(3);
  for (const auto& [control, shown] : std::vector<std::pair<const char*, Shown>>{
           {"UIWindowWorldHud/Backpack", IsShown<UIWindowInventory>},
           {"UIWindowWorldHud/Skill", IsShown<UIWindowSkill>},
           {"UIWindowWorldHud/Formation", IsShown<UIWindowFormation>},
           {"UIWindowWorldHud/Goal", IsShown<UIWindowGoal>},
       }) {
    OpenAndLeave(control, shown,
                 Format("Menus_{0}_{1}", EnumName(GetParam()),
                        std::string_view(control).substr(17)));  // after "UIWindowWorldHud/"
  }

  TapControl("UIWindowWorldHud/Pause");
  ASSERT_TRUE(StepUntil(IsShown<UIWindowPause>, 3));
  for (const auto& [control, shown] : std::vector<std::pair<const char*, Shown>>{
           {"UIWindowPause/Help", IsShown<UIWindowHelp>},
           {"UIWindowPause/About", IsShown<UIWindowAbout>},
           {"Language/Value", IsShown<UIWindowLanguage>},
           {"Spec/Value", IsShown<UIWindowSpec>},
           {"UIWindowPause/Opening", IsShown<UIWindowOpening>},
       }) {
    std::string picture = Format("Menus_{0}_Pause_{1}", EnumName(GetParam()), control);
    std::ranges::replace(picture, '/', '_');
    OpenAndLeave(control, shown, picture);
    ASSERT_TRUE(StepUntil(IsShown<UIWindowPause>, 3)) << control << ": the pause window stays beneath";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowMenus, testing::ValuesIn(EnumValues<eLanguage>()),
                         [](const testing::TestParamInfo<eLanguage>& info) { return EnumName(info.param); });

}  // namespace
