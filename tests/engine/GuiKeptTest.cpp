#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiKept.h"
#include "engine/gui/GuiLabel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteView.h"
#include "support/GuiTest.h"

namespace {

// A button kept as a picture, inside a panel that fades, beside another kept one and over a backdrop.
constexpr const char* Widgets = R"(
Back: {GuiImage: {Solid: true, Color: "#27313D"}}
Panel:
  GuiRect: {Anchor: BottomLeft, Size: [400, 300], At: [20, 20]}
  GuiGroup: {}
  children:
    Frame:
      GuiRect: {Anchor: BottomLeft, Size: 200, At: [40, 40]}
      GuiKept: {}
      GuiGroup: {}
      GuiImage: {Sprite: Kit/Button}
      children:
        Icon: {GuiRect: {Margin: 50}, GuiImage: {Sprite: Kit/Disc, Color: "#FFF26B"}}
        Fill: {GuiRect: {Margin: 12}, GuiImage: {Sprite: Kit/Disc, Fill: Clockwise, FillAmount: 0, Color: "#0A0C12B8"}}
        Text: {GuiRect: {Anchor: FillBottom, Size: [0, 40]}, GuiLabel: {Text: Ready, FontSize: 24}}
        Raw: {GuiRect: {Anchor: TopRight, Size: 32, At: [-8, -8]}, GuiRawImage: {}}
    Neighbour:
      GuiRect: {Anchor: BottomLeft, Size: 100, At: [280, 180]}
      GuiKept: {}
      GuiImage: {Sprite: Kit/Disc, Color: "#5DADE2"}
Preview:
  GuiRect: {Anchor: BottomLeft, Size: 64, At: [600, 40]}
  GuiKept: {}
  children: {Picture: {GuiRawImage: {}}}
)";

class GuiKeptTest : public GuiTest {
 protected:
  // A picture painted over the screen and its parts painted one by one round apart, by two steps at most where a fade
  // halves them twice.
  static constexpr int Rounding = 2;

  void TearDown() override {
    KeptPicture::IsOn = true;
    GuiTest::TearDown();
  }

  // The frame with every part painted as it is.
  Bitmap PaintedAsUsual() {
    KeptPicture::IsOn = false;
    Bitmap picture = Screenshot();
    KeptPicture::IsOn = true;
    return picture;
  }

  // Of the channels of two pictures.
  static int LargestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.Pixels.size() != b.Pixels.size()) return 255;
    int largest = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) {
      const Color32 p = a.Pixels[i], q = b.Pixels[i];
      largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
  }
  static int PixelsApart(const Bitmap& a, const Bitmap& b) {
    if (a.Pixels.size() != b.Pixels.size()) return static_cast<int>(std::max(a.Pixels.size(), b.Pixels.size()));
    int apart = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) apart += a.Pixels[i] != b.Pixels[i];
    return apart;
  }
};

TEST_F(GuiKeptTest, AKeptPictureIsDrawnAgainTheFrameAnythingUnderItChanges) {
  Show(Widgets);
  // The raw image shows a written texture, which a write changes in place.
  const Shared<Texture> written = MakeShared<Texture>(Bitmap(2, 2, Rgba::Red));
  The<GuiRawImage>("Raw")->Texture = written;
  // The preview shows what a camera draws into its target: its pixels change without a write.
  const Ref<Camera> camera = SceneNode::Create("Camera")->Add<Camera>();
  camera->Target = MakeShared<RenderTexture>("Preview", 32, 32);
  camera->OrthographicSize = 1;
  camera->LayerMask = Layers::MaskOf("CharUI");
  const Ref<SpriteView> square = SceneNode::Create("Square")->Add<SpriteView>();
  square->SetSprite(SpriteSheet::Sprite("Samples/Square"));
  square->GetNode().SetLayer(Layers::Id("CharUI"));
  square->Color = Rgba::Green;
  The<GuiRawImage>("Picture")->Texture = camera->Target;

  const auto image = [this](std::string_view name) { return The<GuiImage>(name); };
  struct Change {
    const char* What;
    std::function<void()> Make;
    bool IsKept = true;  // whatever it changes is kept again
  };
  const Change changes[] = {
      {"a sprite", [&] { image("Frame")->Sprite = SpriteSheet::Sprite("Kit/ButtonAccent"); }},
      {"a colour", [&] { image("Icon")->Color = Rgba::Red; }},
      {"a state's tint", [&] { image("Frame")->StateTint = Rgba::Gray; }},
      {"a fill", [&] { image("Fill")->SetFillAmount(0.4f); }},
      {"a child hidden", [&] { Node("Icon")->SetActive(false); }},
      {"a child shown", [&] { Node("Icon")->SetActive(true); }},
      {"a size", [&] { The<GuiRect>("Frame")->SetSizeDelta({160, 220}); }},
      {"a place", [&] { The<GuiRect>("Frame")->SetAnchoredPosition({70, 30}); }},
      {"a turn", [&] { Node("Frame")->SetLocalAngle(10); }},
      {"a text", [&] { The<GuiLabel>("Text")->Text = "Empty"; }},
      {"a child added",
       [&] {
         const Ref<SceneNode> added = SceneNode::Create("Added", Node("Frame"));
         added->Add<GuiRect>()->SetSize({40, 40});
         const Ref<GuiImage> fill = added->Add<GuiImage>();
         fill->Solid = true;
         fill->Color = Rgba::Blue;
       }},
      {"a child removed", [&] { Node("Fill")->DestroyNow(); }},
      {"a written texture", [&] { written->Write(0, 0, Bitmap(2, 2, Rgba::Blue)); }},
      {"a camera's picture", [&] { square->Color = Rgba::Yellow; }, false},
      {"a neighbour's colour", [&] { image("Neighbour")->Color = Rgba::Green; }},
      {"its own fade", [&] { The<GuiGroup>("Frame")->Alpha = 0.5f; }},
      {"a fade above it", [&] { The<GuiGroup>("Panel")->Alpha = 0.7f; }},
      {"a material",
       [&] {
         image("Icon")->Material = MakeShared<Material>("UI/Grayscale");
         image("Icon")->Material->SetFloat("_GrayscaleAmount", 1);
       }},
  };
  for (const auto& [what, change, isKept] : changes) {
    SCOPED_TRACE(what);
    // Settled: the parts are drawn from their pictures, which are not painted again.
    for (int frame = 0; frame < 3; ++frame) Screenshot();
    const int painted = KeptPicture::PaintCount();
    const Bitmap before = Screenshot();
    EXPECT_EQ(KeptPicture::PaintCount(), painted);
    EXPECT_LE(LargestDifference(before, PaintedAsUsual()), Rounding);

    change();
    Step();
    const Bitmap changed = Screenshot();
    Bitmap later;
    for (int frame = 0; frame < 3; ++frame) later = Screenshot();
    EXPECT_EQ(KeptPicture::PaintCount() > painted, isKept);
    const Bitmap expected = PaintedAsUsual();
    // The change shows, so that a stale picture would be seen.
    EXPECT_GT(PixelsApart(before, expected), 50);
    EXPECT_GT(LargestDifference(before, expected), 8 * Rounding);
    // In the frame of the change, and once it is kept again.
    EXPECT_LE(LargestDifference(changed, expected), Rounding);
    EXPECT_LE(LargestDifference(later, expected), Rounding);
  }
}

TEST_F(GuiKeptTest, AKeptPictureFollowsANewScreenSize) {
  Show(Widgets);
  for (int frame = 0; frame < 3; ++frame) Screenshot();
  Screen::SetSize(800, 600);
  Step();
  const Bitmap changed = Screenshot();
  for (int frame = 0; frame < 3; ++frame) Screenshot();
  const Bitmap later = Screenshot();
  const Bitmap expected = PaintedAsUsual();
  ASSERT_EQ(changed.Width, 800);
  EXPECT_LE(LargestDifference(changed, expected), Rounding);
  EXPECT_LE(LargestDifference(later, expected), Rounding);
}

TEST_F(GuiKeptTest, PartsThatOverlapAreKeptApartAndOnesThatFindNoRoomArePaintedAsUsual) {
  Show(R"(
Edge: {GuiRect: {Anchor: TopLeft, Size: 100, At: [-50, -20]}, GuiKept: {}, GuiImage: {Sprite: Kit/Disc}}
Big: {GuiRect: {Anchor: BottomLeft, Size: [1200, 400], At: [40, 40]}, GuiKept: {}, GuiImage: {Sprite: Kit/Panel}}
First: {GuiRect: {Anchor: BottomLeft, Size: 100, At: [20, 20]}, GuiKept: {}, GuiImage: {Sprite: Kit/Disc}}
Second: {GuiRect: {Anchor: BottomLeft, Size: 100, At: [70, 70]}, GuiKept: {}, GuiImage: {Sprite: Kit/Button}}
)");
  const int painted = KeptPicture::PaintCount();
  for (int frame = 0; frame < 4; ++frame) Screenshot();
  // The shared texture is half the screen's height, so the big one has no room; the one past the screen's edge has none
  // either.
  EXPECT_EQ(KeptPicture::PaintCount(), painted + 2);
  EXPECT_LE(LargestDifference(Screenshot(), PaintedAsUsual()), Rounding);
  for (const char* name : {"Big", "Edge", "Second"}) {
    The<GuiImage>(name)->Color = Rgba::Red;
    Step();
    EXPECT_LE(LargestDifference(Screenshot(), PaintedAsUsual()), Rounding) << name;
  }
}

}  // namespace
