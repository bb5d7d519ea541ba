/*
 * Checks the GUI helpers on small layouts that Show builds from text: sizes, lines and points are
 * read back at once, and only the fade is stepped through frames.
 */
#include "engine/gui/GuiImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/Extension.Gui.h"
#include "support/GuiTest.h"

using testing::ElementsAre;

namespace {

using ExtensionGuiTest = GuiTest;

// For 20 by 45 the scale is 40 / 45, so the width of 17.8 becomes 18; 25 by 80 gives 12.5 and so
// 12, 27 by 80 gives 13.5 and so 14. A small picture is enlarged, and one without a texture
// shrinks to nothing.
TEST_F(ExtensionGuiTest, ClampSizeFitsTheLongerSideAndRoundsHalvesToEven) {
  Show("Picture: {GuiRawImage: {}}");
  const Ref<GuiRawImage> picture = The<GuiRawImage>("Picture");
  const std::pair<Vec2i, Vec2> cases[] = {
      {{100, 50}, {80, 40}}, {{30, 30}, {40, 40}}, {{20, 45}, {18, 40}}, {{25, 80}, {12, 40}}, {{27, 80}, {14, 40}}};
  for (const auto& [native, expected] : cases) {
    picture->Texture = MakeShared<Texture>(native.x, native.y);
    Extension::ClampSize(picture, 80, 40);
    EXPECT_EQ(picture->Rect()->Size(), expected);
  }
  picture->Texture = nullptr;
  Extension::ClampSize(picture, 80, 40);
  EXPECT_EQ(picture->Rect()->Size(), Vec2(0));
}

TEST_F(ExtensionGuiTest, LinesAreKnownAtOnceAndKeepTheirTags) {
  Show("Text: {GuiRect: {Size: [70, 20]}, GuiLabel: {FontSize: 20}}");
  The<GuiLabel>("Text")->Text = "ab\nnight <color=#FF0000>falls</color>";
  EXPECT_THAT(Extension::GetLineStrings(The<GuiLabel>("Text")),
              ElementsAre("ab", "night ", "<color=#FF0000>falls</color>"));
}

TEST_F(ExtensionGuiTest, AWorldPointIsMeasuredFromThePicturesPivot) {
  Show("Map: {GuiRect: {Size: 200, Pivot: [0, 0.5]}, GuiRawImage: {}}");
  const Ref<Camera> camera = SceneNode::Create("Camera")->Add<Camera>();
  camera->Target = MakeShared<RenderTexture>("Map", 64, 64);
  // The world origin lies in the middle of the picture, which is 100 to the right of a pivot on
  // the left edge and level with it.
  EXPECT_EQ(Extension::WorldToImagePoint(The<GuiRawImage>("Map"), camera, {0, 0, 0}, {64, 64}), Vec2(100, 0));
}

TEST_F(ExtensionGuiTest, AFadeStartsAtOnceAndCanOutlastAPause) {
  Show("Panel: {GuiGroup: {}}");
  Clock::SetScale(0);
  int completions = 0;
  // With the scale at 0 only unscaled time passes, so the fade must count that to end at all.
  Extension::DOFade(The<GuiGroup>("Panel"), 0, 1, 0.1f, true, {Unowned, [&] { ++completions; }});
  EXPECT_EQ(The<GuiGroup>("Panel")->Alpha, 0);
  Step(10);
  EXPECT_EQ(The<GuiGroup>("Panel")->Alpha, 1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
