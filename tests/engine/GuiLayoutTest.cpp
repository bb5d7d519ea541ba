/*
 * Places interface nodes from YAML snippets or ready templates and checks the rectangles, text
 * sizes and pixels that come out. A typical test calls Show, changes nodes or the screen, calls
 * Step so that the layout follows, and reads the result through OnScreen. Those rectangles measure
 * y upwards from the bottom, while the screenshot in the last test counts rows from the top. The
 * numbers assume a 1280 by 720 screen until a test sets another size.
 */
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/Screen.h"
#include "support/GuiProbe.h"
#include "support/GuiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using GuiLayoutTest = GuiTest;

TEST_F(GuiLayoutTest, AnchorsHoldThroughAResize) {
  Show(R"(
Corner: {GuiRect: {Anchor: TopRight, Size: [100, 50], Margin: 10}}
Strip: {GuiRect: {Anchor: FillBottom, Size: [0, 40], Margin: [20, 0, 60, 8]}}
Half: {GuiRect: {Anchors: [0, 0, 0.5, 1]}, children: {Inner: {GuiImage: {}}}}
)");
  EXPECT_EQ(OnScreen("Corner"), (Rect2{1170, 660, 100, 50}));
  EXPECT_EQ(OnScreen("Strip"), (Rect2{20, 8, 1200, 40}));
  EXPECT_EQ(OnScreen("Inner"), (Rect2{0, 0, 640, 720}));

  // Sizes now scale by 360 / 720 = 0.5, not by 800 / 1280, so Corner starts at 800 - 5 - 50 = 745
  // and Strip is (1600 - 80) / 2 = 760 wide.
  Screen::SetSize(800, 360);
  Step();
  EXPECT_EQ(OnScreen("Corner"), (Rect2{745, 330, 50, 25}));
  EXPECT_EQ(OnScreen("Strip"), (Rect2{10, 4, 760, 20}));
  EXPECT_EQ(OnScreen("Inner"), (Rect2{0, 0, 400, 360}));
}

TEST_F(GuiLayoutTest, MovingTheNodeMovesTheAnchoredPosition) {
  Show("Pin: {GuiRect: {Anchor: BottomLeft, Size: 10}}");
  Node("Pin")->SetPosition({300, 200, 0});
  Step();
  Screen::SetSize(1600, 720);
  Step();
  EXPECT_EQ(The<GuiRect>("Pin")->AnchoredPosition(), Vec2(300, 200));
  EXPECT_EQ(OnScreen("Pin"), (Rect2{300, 200, 10, 10}));
}

TEST_F(GuiLayoutTest, AWindowMadeOutsideTheCanvasFillsItOnceInside) {
  Screen::SetSize(800, 360);
  Show("Windows: {GuiRect: {}}");
  // The window has no parent yet, so there is no canvas for it to fill until SetParent puts it
  // under one.
  const Ref<SceneNode> window = Templates::Instantiate("Kit/Window");
  window->SetParent(Node("Windows"), Keep::Local);
  Step();
  EXPECT_EQ(OnScreen("Blocker"), (Rect2{0, 0, 800, 360}));
}

TEST_F(GuiLayoutTest, ARowSharesItsRoomAmongTheActiveChildren) {
  Show(R"(
Row:
  GuiRect: {Anchor: BottomLeft, Size: [400, 100]}
  GuiRow: {Padding: 10, Spacing: 20}
  children:
    A: {GuiRect: {Size: [60, 40]}}
    B: {GuiRect: {Size: [0, 80], Grow: 1}}
    Free: {GuiRect: {Floating: true}}
    C: {GuiRect: {Size: 30}}
)");
  // Padding leaves 380 across; A, C and two gaps take 60 + 30 + 40, so B grows to 250. Free floats
  // and takes neither room nor a gap.
  EXPECT_EQ(OnScreen("A"), (Rect2{10, 30, 60, 40}));
  EXPECT_EQ(OnScreen("B"), (Rect2{90, 10, 250, 80}));
  EXPECT_EQ(OnScreen("C"), (Rect2{360, 35, 30, 30}));
  EXPECT_EQ(OnScreen("Free"), OnScreen("Row"));

  Node("A")->SetActive(false);
  Step();
  EXPECT_EQ(OnScreen("B"), (Rect2{10, 10, 330, 80}));
  Node("C")->SetSiblingIndex(0);
  The<GuiRow>("Row")->Padding.Left = 0;
  Step();
  EXPECT_EQ(OnScreen("C").x, 0);
}

TEST_F(GuiLayoutTest, AGridWrapsAndCanBeRebuiltWhileHidden) {
  Show(R"(
Grid:
  active: false
  GuiRect: {Anchor: TopLeft, Size: [230, 0], Fit: Height}
  GuiGrid: {CellSize: [100, 50], Spacing: 10, Padding: 5}
  children: {A: {}, B: {}, C: {}}
)");
  // The grid is inactive, so the rebuild is asked for directly. Two cells take 210 of the 220
  // inside the padding, so C wraps, and two rows make 5 + 50 + 10 + 50 + 5 = 120.
  The<GuiRect>("Grid")->RebuildLayout();
  EXPECT_EQ(The<GuiRect>("Grid")->Size(), Vec2(230, 120));
  EXPECT_EQ(OnScreen("B"), (Rect2{115, 665, 100, 50}));
  EXPECT_EQ(OnScreen("C"), (Rect2{5, 605, 100, 50}));
}

TEST_F(GuiLayoutTest, ABubbleFollowsItsTextAndThenRests) {
  Show(R"(
Bubble:
  GuiRect: {Fit: Both, MaxSize: [200, 999]}
  GuiColumn: {Padding: 10}
  children: {Text: {GuiLabel: {Text: Hi, FontSize: 20}}}
)");
  const Ref<GuiLabel> label = The<GuiLabel>("Text");
  // One line at size 20 is 25 high, plus 20 of padding; the three lines below make 75 + 20 = 95.
  EXPECT_EQ(OnScreen("Bubble").Size(), Vec2(label->PreferredWidth() + 20, 45));

  label->Text = "Keep the lanterns burning until dawn";
  Step();
  EXPECT_EQ(label->LineCount(), 3);
  EXPECT_EQ(OnScreen("Bubble").Size(), Vec2(200, 95));
  EXPECT_EQ(label->ShownSize(), 20);

  // Neither a move of the whole bubble nor a new colour changes a size, so the count must stand
  // still.
  const int rebuilds = GuiRect::RebuildCount();
  Node("Bubble")->Move({5, 5, 0});
  label->Color = Rgba::Red;
  Step(3);
  EXPECT_EQ(GuiRect::RebuildCount(), rebuilds);
}

TEST_F(GuiLayoutTest, ALongTextShrinksBeforeItSplitsAWordOrOverflows) {
  Show("Text: {GuiRect: {Size: [120, 80]}, GuiLabel: {Text: Baumaterialien, FontSize: 20}}");
  const Ref<GuiLabel> label = The<GuiLabel>("Text");
  EXPECT_LE(label->PreferredWidth() * label->ShownSize() / 20, 121);
  EXPECT_THAT(GuiProbe::TextFaults(), IsEmpty());

  // Two hundred letters without a break do not fit even at 12, where shrinking stops, so the
  // overflow must be reported.
  label->Text = std::string(200, 'w');
  EXPECT_FLOAT_EQ(label->ShownSize(), 12);
  EXPECT_THAT(GuiProbe::TextFaults(), ElementsAre(HasSubstr("overflows")));
}

TEST_F(GuiLayoutTest, AListThatALayoutSizesIsRightInItsFirstFrame) {
  Root = Templates::Instantiate("Gallery/Kit");
  Step();
  // A list measured before its layout had sized it would shift in the second frame.
  const Rect2 first = OnScreen("Thumb");
  Step();
  EXPECT_EQ(OnScreen("Thumb"), first);
}

TEST_F(GuiLayoutTest, TheSamplePagesShowAllTheirTexts) {
  for (const char* page : {"Gallery/Kit", "Gallery/Scripts"}) {
    const Ref<SceneNode> window = Templates::Instantiate(page);
    // Without a minimum of labels, a page that showed nothing would pass the fault check.
    EXPECT_GT(GuiProbe::VisibleLabels().size(), 12u);
    EXPECT_THAT(GuiProbe::TextFaults(), IsEmpty());
    window->DestroyNow();
  }
}

TEST_F(GuiLayoutTest, EachKindOfGraphicPaintsWhereItShould) {
  Show(R"(
Back: {GuiImage: {Solid: true, Color: "#000"}}
Dial: {GuiRect: {Anchor: TopLeft, Size: 100}, GuiImage: {Sprite: Kit/Disc, Fill: Clockwise, FillAmount: 0.25}}
Clip:
  GuiRect: {Anchor: TopLeft, Size: 100, At: [200, 0]}
  GuiClip: {}
  GuiGroup: {Alpha: 0.5}
  children: {Wide: {GuiRect: {Margin: -50}, GuiImage: {Solid: true}}}
Raw: {GuiRect: {Anchor: TopLeft, Size: 100, At: [400, 0]}, GuiRawImage: {Round: true}}
Swap:
  GuiRect: {Anchor: TopLeft, Size: 100, At: [600, 0]}
  GuiImage: {Sprite: Kit/Disc}
  GuiButton: {Transition: SpriteSwap, DisabledSprite: Kit/Ring, Interactable: false}
Holder:
  GuiRect: {Anchor: TopLeft, Size: 0, At: [850, -50]}
  GuiDrawables: {}
  children: {Disc: {scale: 50, SpriteView: {Sprite: Kit/Disc}}}
)");
  Bitmap redOverGreen(1, 2, Rgba::Green);
  redOverGreen.At(0, 0) = Rgba::Red;
  The<GuiRawImage>("Raw")->Texture = MakeShared<Texture>(redOverGreen);
  const Bitmap picture = Screenshot();
  // A quarter filled clockwise from the top covers the dial's upper right. Further down, (320, 50)
  // lies on Wide but outside the clip, and (403, 3) lies in Raw's square but outside its circle.
  EXPECT_EQ(picture.At(70, 30).r, 255);
  EXPECT_EQ(picture.At(70, 70).r, 0);
  EXPECT_EQ(picture.At(30, 30).r, 0);
  EXPECT_NEAR(picture.At(250, 50).r, 128, 2);
  EXPECT_EQ(picture.At(320, 50).r, 0);
  EXPECT_EQ(picture.At(450, 10).r, 255);
  EXPECT_EQ(picture.At(403, 3).r, 0);
  EXPECT_EQ(picture.At(650, 50).r, 0);
  EXPECT_EQ(picture.At(650, 4).r, 255);
  EXPECT_EQ(picture.At(850, 50).r, 255);
}

}  // namespace
