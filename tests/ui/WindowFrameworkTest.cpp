/*
 * Drives the window framework and its widgets from the title screen and checks them by what can be
 * seen, tapped or read back after some time. Test windows and widgets are mostly built by Make
 * from short YAML templates and come back inactive, so a test shows them or activates their node
 * before using them. Simulated taps, drags and keys go in, Wait or Step lets time pass, and the
 * checks follow. Most timed checks sit just before and just after the moment of change.
 */
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiSlider.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "packer/Pack.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/online/Server.h"
#include "support/GameTest.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/framework/UIWindowView.h"
#include "ui/notices/UIWindowWaiting.h"
#include "ui/widgets/CustomControls.h"
#include "ui/widgets/TextTypewriter.h"
#include "ui/widgets/UIAdsButton.h"
#include "ui/widgets/UICountText.h"
#include "ui/widgets/UIFade.h"
#include "windows/menu/UIWindowAbout.h"

namespace {

// Adds nothing to UIWindow. It is registered so that the YAML templates can name it.
class PlainWindow : public UIWindow {};
REGISTER_COMPONENT(PlainWindow);

class NumberCell : public BaseLayoutItem {
 public:
  void Init(Ref<UIWindow> window, Ref<SceneNode> parent, int index, Shared<int> row) {
    BaseLayoutItem::Init(window, parent, index, row);
    // The label takes the row's value and not its index, and row is dereferenced unchecked, so
    // null rows must not reach this list.
    GetNode().Get<GuiLabel>()->Text = Format("Row {0}", *row);
  }
};
REGISTER_COMPONENT(NumberCell);

class NumberList : public UIWindowScrollView<int, NumberCell> {
 public:
  void OnItemAction(int index) override {
    Clicked = index;
    InitList();  // Destroys the very cell whose click is running.
  }
  // -1 stands for no click yet, because 0 is a valid row.
  int Clicked = -1;
};
REGISTER_COMPONENT(NumberList);

class Windows : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchToTitle();
  }
  template <class T = UIWindow>
  static Ref<T> Make(const std::string& yaml) {
    // T has to be a component on the template's root. The default finds a PlainWindow through its
    // base class.
    return Templates::Build(ParseYaml(yaml, "test"), "Test")->InstantiateInactive(UIWindowManager::Node())->Get<T>();
  }
  // Needs both the stopped clock and the blur, so a false result does not prove that both are
  // undone. The popup test checks each of them for that reason.
  static bool IsPaused() { return Clock::Scale() == 0 && Util::IsCameraBlur(); }
};

TEST_F(Windows, PopupsStackPauseAndCloseByTheBackKey) {
  const auto hud = Make("PlainWindow:"), fixed = Make("PlainWindow: {IsStatic: true}");
  const auto a = Make("PlainWindow: {IsPopup: true}"), b = Make("PlainWindow: {IsPopup: true}");
  const auto overlay = Make("PlainWindow: {IsPopup: true, IsOverlay: true, IsLockEsc: true}");
  int escapes = 0;
  UIWindowManager::Inst()->SetEscFunc({}, {hud, [&] { ++escapes; }});
  const auto shown = [&] {
    std::string flags;
    // One digit per window in the order hud, fixed, a, b, overlay: "01011" means that fixed, b and
    // overlay are shown.
    for (const auto& window : {hud, fixed, a, b, overlay}) flags += window->IsShow() ? '1' : '0';
    return flags;
  };
  for (const auto& window : {hud, fixed, a, b, overlay}) window->Show();
  // The overlay locks this key, so nothing closes. Popup a hid hud, b hid a, the overlay left b in
  // place, and the static window stays throughout.
  TapKey("Escape");
  EXPECT_EQ(shown(), "01011");
  overlay->Close();
  // With the overlay gone the key closes b and brings back a. One popup is still open, so the game
  // stays paused.
  TapKey("Escape");
  EXPECT_EQ(shown(), "01100");
  EXPECT_TRUE(IsPaused());
  TapKey("Escape");
  EXPECT_EQ(shown(), "11000");
  EXPECT_TRUE(Clock::Scale() == 1 && !Util::IsCameraBlur() && escapes == 0);
  // No popup is left to take the key, so only now does it reach the function set for hud.
  TapKey("Escape");
  EXPECT_EQ(escapes, 1);
}

TEST_F(Windows, AMessageOpenedFromAnothersCallbackAnswersToo) {
  std::vector<std::string> answers;
  const auto second = [&](eMessageResultType answer, int count) {
    answers.push_back(Format("{0} {1}", answer, count));
  };
  MESSAGE::Show(eMessageType::OK, "First", {Unowned, [&](eMessageResultType answer) {
                                              answers.push_back(EnumName(answer));
                                              // Opened while the first message is still answering,
                                              // so finishing the first must neither close the
                                              // second nor drop its callback.
                                              MESSAGE::ShowCounter(eMessageType::Trash, "", "Second", 1, 5,
                                                                   {Unowned, second});
                                            }});
  TapKey("Escape");
  Scene::Find<GuiSlider>()->SetValue(3);
  WaitForText("3/5");
  TapControl("Throw away");
  // Escape answers the first message with Cancel. The second adds the slider's value, 3 of 5, to
  // its answer.
  EXPECT_THAT(answers, testing::ElementsAre("Cancel", "OK 3"));
  EXPECT_FALSE(IsPaused());
}

TEST_F(Windows, NoticesKeepToTheirLayersAndADelayedOneIsNotLost) {
  NOTICE::Show("old");
  NOTICE::Show("new", 0, 0, 1);
  NOTICE::Show("other layer", 0, 1, 1);
  // Waits 2 seconds, then takes the place of "new" on the same layer.
  NOTICE::Show("late", 2);
  Wait(0.7);
  EXPECT_TRUE(!GuiProbe::Shows("old") && GuiProbe::Shows("new") && GuiProbe::Shows("other layer"));
  WaitForText("late", 2);
  EXPECT_FALSE(GuiProbe::Shows("new"));
  Wait(4.5);
  EXPECT_FALSE(NOTICE::IsShow());
}

TEST_F(Windows, TheWaitingWindowClosesItselfWhilePaused) {
  UIWindowWaiting::SHOW("Saving", 1);
  // The 1 second limit is bracketed at 0.9 and 1.1. The clock's scale is 0 meanwhile, so the
  // countdown cannot depend on scaled time.
  Wait(0.9);
  EXPECT_TRUE(UIWindowWaiting::IsWaiting() && IsPaused());
  Wait(0.2);
  EXPECT_FALSE(UIWindowWaiting::IsWaiting());
}

TEST_F(Windows, ALongListScrollsAndSurvivesARebuildInsideAClick) {
  const auto pool = SceneNode::Create("Pool")->Add<ObjectPool>();
  const auto cell = Templates::Build(
      ParseYaml("{GuiRect: {Size: [300, 50]}, GuiLabel: , NumberCell: , GuiButton: {OnClick: Click}}", "test"),
      "NumberCell");
  // The cell template must be in the pool before InitList asks for cells.
  pool->AddPooledObjectData(MakeShared<ObjectPoolData>(ObjectPoolData{.Template = cell}));
  const auto list = Make<NumberList>(R"(
    {NumberList: , GuiCanvas: {SortOrder: 100}, GuiRect: {Size: [400, 250]}, GuiClip: , GuiScroll: {Content: Content},
     children: {Content: {GuiRect: {Anchor: FillTop, Fit: Height}, GuiColumn: }}})");
  for (int i = 0; i < 500; ++i) list->DataList.push_back(MakeShared<int>(i));
  list->InitList();
  list->Show();
  Drag({640, 260}, {640, 460});
  EXPECT_GT(list->GetDragAmount(), 0);
  list->StopDrag();
  // About five rows of 50 fit the view of 250, so a jump to row 400 leaves row 398 out of sight.
  list->MoveIndex(400);
  Step();
  EXPECT_TRUE(GuiProbe::Shows("Row 400") && !GuiProbe::Shows("Row 398"));
  TapControl("Row 401");
  EXPECT_EQ(list->Clicked, 401);
  // Still one child per row after the rebuild. Old rows left behind would raise the number above
  // 500.
  EXPECT_EQ(list->ItemNode()->ChildCount(), 500);

  list->Find(495);
  EXPECT_EQ(list->LayoutItemList.size(), 18u);
  // Only the cells near the view exist: 18 of them starting at 482 end at 499, the last row.
  EXPECT_EQ(list->LayoutItemList.front()->Index, 482);
}

TEST_F(Windows, AFadeStopsTouchesUntilItIsCleared) {
  bool covered = false;
  UIFade::Set(eFadeType::Out, 1, {Unowned, [&] { covered = true; }});
  Step();
  EXPECT_THROW(TapControl("UIWindowIntroMain/Language"), std::exception);
  // Clears the fade before its second is over. The wait then passes that second, to show that the
  // dropped callback never runs.
  UIFade::Set(0);
  Wait(1.2);
  EXPECT_FALSE(covered);
  TapControl("UIWindowIntroMain/Language");
}

// A double tap on a popup's button that closes it, over a window with a button beneath that one and another aside.
TEST_F(Windows, TheSecondTouchOfADoubleTapThatClosesAPopupReachesNothingBeneath) {
  // Beneath and the popup's Yes share a size and have no offset, so one point hits both. Aside
  // lies 400 away.
  const auto below = Make(
      "{PlainWindow: , GuiRect: , GuiCanvas: {SortOrder: 100}, children: {Beneath: {GuiRect: {Size: 80}, GuiButton: },"
      " Aside: {GuiRect: {Size: 80, At: [400, 0]}, GuiButton: }}}");
  // As an overlay it leaves the window below shown, so Beneath is there to be hit once the popup
  // closes.
  const auto popup = Make(
      "{PlainWindow: {IsPopup: true, IsOverlay: true}, GuiRect: , GuiCanvas: {SortOrder: 200},"
      " children: {Yes: {GuiRect: {Size: 80}, GuiButton: {OnClick: Close}}}}");
  std::vector<std::string> clicks;
  for (const std::string name : {"Beneath", "Aside"}) {
    // name is captured by value because the loop variable is gone by the time of a click.
    below->GetNode().FindChild(name)->Get<GuiButton>()->OnClick.Add({Unowned, [&, name] { clicks.push_back(name); }});
  }
  below->Show();
  popup->Show();
  // Located while the popup is open, since the later taps need the point after Yes has gone.
  const Vec2 yes = GuiProbe::Locate("Yes");
  Tap(yes);
  Tap(yes);
  EXPECT_FALSE(popup->IsShow());
  EXPECT_THAT(clicks, testing::IsEmpty()) << "the second touch reached beneath";

  // A deliberate tap a moment later acts, and so does a quick one elsewhere.
  Wait(0.4);
  Tap(yes);
  popup->Show();
  Tap(yes);
  TapControl("Aside");
  EXPECT_THAT(clicks, testing::ElementsAre("Beneath", "Aside"));
}

TEST_F(Windows, TextsCountInWholeStepsAndTypeThroughTags) {
  const auto counter = Make<UICountText>("{GuiLabel: , UICountText: {Value: .}, TextTypewriter: {Speed: 10}}");
  counter->GetNode().SetActive(true);
  counter->Init(0.5)->Set(3, 1);
  std::set<std::string> seen;
  for (int i = 0; i < 62; ++i, Step()) seen.insert(counter->Value->Text);
  // Steps of 1 from 0.5 give 1.5 and 2.5. The next would be 3.5, so the count stops at the target
  // 3.
  EXPECT_THAT(seen, testing::ElementsAre("0.5", "1.5", "2.5", "3"));

  const auto typewriter = counter->GetNode().Get<TextTypewriter>();
  int ends = 0;
  typewriter->Init({Unowned, [&] { ++ends; }});
  // Four characters count here: the tags are skipped, and é and ü are one each despite their
  // several bytes. At 10 a second they appear at 0, 0.1, 0.2 and 0.3, so three show at 0.28.
  typewriter->Play("a<color=#FF0000>éü</color>d");
  Wait(0.28);
  EXPECT_TRUE(counter->Value->VisibleCharacters == 3 && ends == 0);
  Wait(1);
  EXPECT_EQ(ends, 1);

  typewriter->Play("abc", 0.5f);
  Wait(0.45);
  EXPECT_EQ(counter->Value->VisibleCharacters, 0) << "nothing is typed before the delay";
  Wait(0.1);
  EXPECT_EQ(counter->Value->VisibleCharacters, 1);
  typewriter->Play("xy", 1);
  typewriter->ForceDone();
  // -1 means no limit on the characters. The end is heard twice in all: "abc" was replaced before
  // it finished and adds none.
  EXPECT_TRUE(counter->Value->Text == "xy" && counter->Value->VisibleCharacters == -1 && ends == 2)
      << "skipped in its delay, the text shows whole and the end is heard";
}

TEST_F(Windows, TheAdvertButtonCountsDownItsWaitAndComesBackOnItsOwn) {
  const auto ads = Make<UIAdsButton>(
      "{UIAdsButton: {Btn: Watch, Cooltime: Wait, CooltimeText: Wait/Label},"
      " children: {Watch: {GuiRect: }, Wait: {GuiRect: , children: {Label: {GuiLabel: }}}}}");
  ads->GetNode().SetActive(true);
  // 12300 ms ahead is shown rounded up, as 13 seconds.
  USER::Data()->AdsEndTime = SERVER::UtcNow() + 12300;
  ads->Play();
  Step();
  EXPECT_TRUE(ads->IsCooltime && !ads->Btn->GetNode().IsActiveSelf() && ads->Cooltime->GetNode().IsActiveSelf());
  EXPECT_EQ(ads->CooltimeText->Text, STRING::GetFormat("TXT_COOLTIME_ADS", 13));
  // Passes the end time without another Play, so the button must notice it by itself.
  Wait(12.5);
  EXPECT_TRUE(!ads->IsCooltime && ads->Btn->GetNode().IsActiveSelf() && !ads->Cooltime->GetNode().IsActiveSelf());
}

TEST_F(Windows, TheCreditsTakeTouchesAfterASecondFadeOutBeforeClosingAndAreMadeAnewOnceDestroyed) {
  UIWindowManager::Show<UIWindowAbout>();
  const auto about = UIWindowManager::Find<UIWindowAbout>();
  const auto touch = about->GetNode().FindChild("Touch")->Get<GuiButton>();
  const auto group = about->GetNode().Get<GuiGroup>();
  // Switched off by hand, so that the routine has something to turn back on after its second.
  touch->Interactable = false;
  about->StartRoutine(about->_EnableTouch());
  Wait(0.9);
  EXPECT_FALSE(touch->Interactable);
  Wait(0.2);
  EXPECT_TRUE(touch->Interactable);

  about->StartRoutine(about->_PlayClose());
  Wait(0.2);
  // Partly faded at 0.2 seconds and still shown: the window may close only once the fade is over.
  EXPECT_TRUE(about->IsShow() && group->Alpha > 0.2f && group->Alpha < 0.8f) << group->Alpha;
  Wait(0.3);
  EXPECT_FALSE(about->IsShow());
  UIWindowManager::Show<UIWindowAbout>();
  EXPECT_EQ(group->Alpha, 1) << "shown again, it is not left clear";

  about->Close();
  about->GetNode().DestroyNow();
  Step();
  // Find builds a new window here, so neither null nor the destroyed one may come back.
  const auto again = UIWindowManager::Find<UIWindowAbout>();
  EXPECT_TRUE(again && again != about);
}

TEST_F(Windows, ACustomToggleShowsItsCheckWhileOnAndItsOwnGraphicWhileOff) {
  const auto toggle = Make<ToggleCustom>(
      "{GuiRect: , ToggleCustom: {Check: Check, ActiveGraphic: Off},"
      " children: {Check: {GuiRect: , GuiImage: }, Off: {GuiRect: , GuiImage: }}}");
  const auto check = toggle->Check, off = toggle->GetNode().FindChild("Off");
  toggle->GetNode().SetActive(true);
  toggle->SetOnSilently(true);
  Step();
  EXPECT_TRUE(check->IsActiveSelf() && !off->IsActiveSelf());
  off->SetActive(true);  // out of step with the state, until it is brought back
  toggle->UpdateToggle();
  EXPECT_FALSE(off->IsActiveSelf());
  // Checked without a Step in between, so SetOn has to switch both graphics at once.
  toggle->SetOn(false);
  EXPECT_TRUE(!check->IsActiveSelf() && off->IsActiveSelf());
}

}  // namespace
