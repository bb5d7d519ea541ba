/*
 * Drives buttons, toggles, sliders, scroll lists and key bindings with simulated fingers, keys and
 * a wheel, and checks which events they raise. Watch subscribes to a button and writes its events
 * into one shared list; TakeEvents hands that list over and empties it, so each check sees just
 * what happened since the last. Watch therefore has to come before the input that it should
 * record. Two YAML scenes, Controls and List, serve several tests each.
 */
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiScroll.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "support/GuiProbe.h"
#include "support/GuiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

class GuiTouchTest : public GuiTest {
 protected:
  void Watch(const std::string& name) {
    const Ref<GuiButton> button = The<GuiButton>(name);
    // The lambdas capture by copy because they outlive this call, and with it the name that the
    // parameter refers to.
    button->OnPress.Add({Unowned, [=, this] { Events.push_back(name + " down"); }});
    button->OnRelease.Add({Unowned, [=, this] { Events.push_back(name + " up"); }});
    button->OnClick.Add({Unowned, [=, this] { Events.push_back(name + " click"); }});
  }
  std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

  std::vector<std::string> Events;
};

constexpr const char* Controls = R"(
Cover: {active: false, GuiCanvas: {SortOrder: 1}, GuiImage: {IsTarget: true}}
A: {GuiRect: {Anchor: BottomLeft, Size: 100}, GuiButton: {}, GuiKey: {Keys: [Space]}}
B: {GuiRect: {Anchor: BottomRight, Size: 100}, GuiButton: {}}
Stick: {GuiRect: {Size: 10}, GuiKeyStick: {}}
)";

TEST_F(GuiTouchTest, EachFingerHasItsOwnButtonAndOnlyALiftInsideClicks) {
  Show(Controls);
  Watch("A");
  Watch("B");
  Press({50, 50}, 1);
  Press({1230, 50}, 2);
  // Finger 1 leaves A before it lifts, so A gets its release but no click; finger 2 stays on B and
  // clicks.
  MoveTo({500, 50}, 1);
  Release(1);
  Release(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("A down", "B down", "A up", "B up", "B click"));

  // Hiding a held button releases it at once without a click, and the later lift must add nothing.
  Press({50, 50}, 1);
  Node("A")->SetActive(false);
  Release(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("A down", "A up"));

  // The button dies inside its own press handler, so the rest of the tap must cope without it.
  The<GuiButton>("B")->OnPress.Add({Unowned, [this] { Node("B")->DestroyNow(); }});
  TapControl("B");
  EXPECT_THAT(TakeEvents(), ElementsAre("B down"));
}

TEST_F(GuiTouchTest, ACoveredOrLockedButtonCannotBeTapped) {
  Show(Controls);
  Watch("A");
  Node("Cover")->SetActive(true);
  EXPECT_THAT([&] { TapControl("A"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by")));
  Tap({50, 50});

  // Cover now lets touches through, so the locked group on the root is what stops this tap. The
  // final tap, with Cover still shown, proves it.
  Node("Cover")->Add<GuiGroup>()->BlocksTouches = false;
  const Ref<GuiGroup> group = Root->Add<GuiGroup>();
  group->Interactable = false;
  Tap({50, 50});
  EXPECT_THAT(TakeEvents(), IsEmpty());

  group->Interactable = true;
  TapControl("Canvas/A");
  EXPECT_THAT(TakeEvents(), ElementsAre("A down", "A up", "A click"));
}

TEST_F(GuiTouchTest, TouchesPassThroughClearPixels) {
  Show(
      "Disc: {GuiRect: {Anchor: BottomLeft, Size: 100}, GuiButton: {}, GuiImage: {Sprite: Kit/Disc, AlphaThreshold: "
      "0.1}}");
  EXPECT_TRUE(GuiCanvas::ControlAt({50, 50}));
  EXPECT_FALSE(GuiCanvas::ControlAt({4, 4}));
}

TEST_F(GuiTouchTest, AKeyHoldsItsButtonUntilThatIsCovered) {
  Show(Controls);
  Watch("A");
  Input::PressKey("Space");
  Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("A down"));
  Input::ReleaseKey("Space");
  Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("A up", "A click"));

  Input::PressKey("Space");
  Step(3);
  // Space is still held here: being covered ends the press without a click and takes the key's
  // touch away.
  Node("Cover")->SetActive(true);
  Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("A down", "A up"));
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(GuiTouchTest, KeysPushAStickFromItsHome) {
  Show(Controls);
  Input::PressKey("W");
  Step(2);
  ASSERT_EQ(Input::Touches().size(), 1u);
  // The key's touch first lands on the stick's centre and moves 100 up a frame later, so the stick
  // sees a press and then a drag.
  EXPECT_EQ(Input::Touches()[0].Position, Vec2(640, 360));
  Step();
  EXPECT_EQ(Input::Touches()[0].Position, Vec2(640, 460));

  Node("Cover")->SetActive(true);
  Step(3);
  EXPECT_THAT(Input::Touches(), IsEmpty());
  Node("Cover")->SetActive(false);
  Step(3);
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(GuiTouchTest, TogglesOfAGroupExcludeEachOtherEvenWhenHidden) {
  Show(R"(
Tabs:
  GuiRow: {}
  GuiToggleGroup: {}
  children:
    A: {GuiRect: {Size: 100}, GuiToggle: {On: true, Check: Mark}, children: {Mark: {}}}
    B: {GuiRect: {Size: 100}, GuiToggle: {}}
)");
  for (const std::string name : {"A", "B"}) {
    The<GuiToggle>(name)->OnChanged.Add({Unowned, [=, this](bool on) { Events.push_back(name + (on ? "+" : "-")); }});
  }
  // A is already on, and a tap does not switch off the toggle that is on, so this raises no event.
  TapControl("A");
  TapControl("B");
  EXPECT_THAT(TakeEvents(), ElementsAre("A-", "B+"));
  EXPECT_FALSE(Node("Mark")->IsActiveSelf());

  Node("Tabs")->SetActive(false);
  // Setting the same state twice reports once. Unlike a tap, SetOn(false) may leave the group with
  // none on.
  The<GuiToggle>("A")->SetOn(true);
  The<GuiToggle>("A")->SetOn(true);
  The<GuiToggle>("A")->SetOn(false);
  EXPECT_THAT(TakeEvents(), ElementsAre("B-", "A+", "A-"));
}

TEST_F(GuiTouchTest, ASliderReportsWholeStepsWithinItsRange) {
  Show(
      "Slider: {GuiRect: {Anchor: BottomLeft, Size: [400, 50]}, GuiSlider: {Min: 1, Max: 5, Value: 1, WholeNumbers: "
      "true}}");
  std::vector<float> values;
  The<GuiSlider>("Slider")->OnChanged.Add({Unowned, [&](float value) { values.push_back(value); }});
  // The 400 of width span a range of 4: x 190 gives about 2.9 and x 220 about 3.2, both rounded to
  // 3, so the second reports nothing. Past the end the value stops at 5.
  Press({190, 20}, 1);
  MoveTo({220, 20}, 1);
  MoveTo({900, 300}, 1);
  Release(1);
  EXPECT_THAT(values, ElementsAre(3, 5));
}

constexpr const char* List = R"(
List:
  GuiRect: {Anchor: BottomLeft, Size: 200, At: [0, 200]}
  GuiClip: {}
  GuiScroll: {Content: Content}
  children:
    Content:
      GuiRect: {Anchor: FillTop, Fit: Height}
      GuiColumn: {Stretch: true}
      children:
        First: {GuiRect: {Size: 100}, GuiButton: {}}
        Gap: {GuiRect: {Size: 1000}}
        Last: {GuiRect: {Size: 100}, GuiButton: {}}
)";

TEST_F(GuiTouchTest, DraggingAListCancelsThePressAndCoastsEvenWhilePaused) {
  Show(List);
  Watch("First");
  Clock::SetScale(0);
  const Ref<GuiScroll> scroll = The<GuiScroll>("List");
  // The content is 1200 high in a view of 200, which leaves 1000 to scroll. Four moves of 20 make
  // 80, so the position falls from 1 to 0.92.
  Press({100, 310}, 1);
  for (int step = 1; step <= 4; ++step) MoveTo({100, 310 + 20 * step}, 1);
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 0.92f);
  Release(1);
  Step(200);
  EXPECT_THAT(TakeEvents(), ElementsAre("First down", "First up"));
  EXPECT_LT(scroll->VerticalPosition(), 0.8f);
  EXPECT_FALSE(scroll->IsMoving());

  scroll->SetVerticalPosition(1);
  Press({100, 390}, 1);
  // Position 1 is the top, so dragging down pulls the list past its end, and letting go must bring
  // it back.
  MoveTo({100, 250}, 1);
  EXPECT_GT(scroll->VerticalPosition(), 1);
  Release(1);
  Step(120);
  EXPECT_NEAR(scroll->VerticalPosition(), 1, 1e-4);
}

TEST_F(GuiTouchTest, AListClipsTouchesTakesTheWheelAndFollowsItsContent) {
  Show(List);
  Watch("Last");
  const Ref<GuiScroll> scroll = The<GuiScroll>("List");
  Input::MovePointer({100, 350});
  Input::TurnWheel({0, -1});
  Step();
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 0.92f);
  // After scrolling by 80, First spans y 380 to 480, so this point lies on it but above the clip's
  // edge at 400.
  EXPECT_FALSE(GuiCanvas::ControlAt({100, 450}));

  TapControl("Last");
  EXPECT_THAT(TakeEvents(), ElementsAre("Last down", "Last up", "Last click"));

  // Only Last remains, 100 high in a view of 200. Content that short rests by its pivot: first at
  // the top edge, 400, then around the middle, 300.
  Node("Gap")->SetActive(false);
  Node("First")->SetActive(false);
  Step();
  EXPECT_EQ(OnScreen("Last").Top(), 400);
  The<GuiRect>("Content")->SetPivot({0.5f, 0.5f});
  Step();
  EXPECT_EQ(OnScreen("Last").Center().y, 300);
}

}  // namespace
