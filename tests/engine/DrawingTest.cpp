#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/HidingMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TileMap.h"
#include "engine/render/TiledSpriteView.h"
#include "support/EngineTest.h"

namespace {

// A black screen of 400 x 200 pixels that shows 4 x 2 units.
class Drawing : public EngineTest {
 protected:
  Drawing() { Options.Size = {400, 200}; }
  void SetUp() override {
    EngineTest::SetUp();
    camera = SceneNode::Create("Camera")->Add<Camera>();
    camera->OrthographicSize = 1;
  }

  template <class View = SpriteView>
  Ref<View> Square(Rgba color, int order = 0, Ref<SceneNode> parent = {}) {
    const Ref<View> view = SceneNode::Create("Square", parent)->Add<View>();
    view->SetSprite(SpriteSheet::Sprite("Samples/Square"));
    view->Color = color;
    view->SortingOrder = order;
    return view;
  }

  static std::string Hex(Color32 pixel) {
    return Rgba::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a).ToHex(pixel.a != 255);
  }
  std::string ColorAt(Vec2 world = {}) {
    const Vec2i pixel(camera->WorldToScreen(ToVec3(world)));
    return Hex(Screenshot().At(pixel.x, Screen::Height() - 1 - pixel.y));
  }

  Ref<Camera> camera;
};

TEST_F(Drawing, LayerThenOrderThenDepthDecideWhatIsInFront) {
  Square(Rgba::Red, 98000);
  const Ref<SpriteView> blue = Square(Rgba::Blue, INT32_MIN);
  EXPECT_EQ(ColorAt(), "FF0000");
  blue->SortingOrder = 98000;
  EXPECT_EQ(ColorAt(), "0000FF");
  blue->GetNode().SetPosition({0, 0, 1});
  EXPECT_EQ(ColorAt(), "FF0000");
  blue->SortingOrder = -5;
  blue->SortingLayerId = SortingLayer::IdOf("BG");
  EXPECT_EQ(ColorAt(), "0000FF");
  blue->GetNode().DestroyNow();
  EXPECT_EQ(ColorAt(), "FF0000");
}

TEST_F(Drawing, AGroupSortsAsOneUntilItIsDisabled) {
  const Ref<SortingGroup> outer = SceneNode::Create("Outer")->Add<SortingGroup>();
  const Ref<SortingGroup> inner = SceneNode::Create("Inner", outer->NodeRef())->Add<SortingGroup>();
  Square(Rgba::Red, 1000, inner->NodeRef());
  Square(Rgba::Green, 50, outer->NodeRef());
  Square(Rgba::Blue, 10);
  EXPECT_EQ(ColorAt(), "0000FF");
  outer->SortingOrder = 11;
  EXPECT_EQ(ColorAt(), "00FF00");
  inner->SetComponentEnabled(false);
  EXPECT_EQ(ColorAt(), "FF0000");
  inner->SetComponentEnabled(true);
  EXPECT_EQ(ColorAt(), "00FF00");
  // Of two groups on one node, the one still enabled holds its drawables together.
  const Ref<SortingGroup> twin = outer->GetNode().Add<SortingGroup>();
  twin->SortingOrder = 11;
  outer->SetComponentEnabled(false);
  EXPECT_EQ(ColorAt(), "00FF00");
}

TEST_F(Drawing, EachShaderGivesItsColour) {
  camera->Background = Rgba::Blue;
  const Ref<SpriteView> view = Square(Rgba::Red);
  const std::pair<const char*, const char*> cases[] = {
      {"Default", "FF0000"}, {"Additive", "FF00FF"}, {"UI/Grayscale", "4C4C4C"}};
  for (const auto& [shader, expected] : cases) {
    view->Material = MakeShared<Material>(shader);
    view->Material->SetFloat("_GrayscaleAmount", 1);
    EXPECT_EQ(ColorAt(), expected) << shader;
  }
  view->SetSprite("Crate");
  view->Color = Rgba::White;
  view->Material = MakeShared<Material>("Unlit/Transparent Colored (OnlyColor)");
  view->Material->SetColor("_Color", Rgba::Red);
  view->ColorOverride = Rgba::Green;
  EXPECT_EQ(ColorAt({0, 0.3f}), "00FF00");
  EXPECT_EQ(ColorAt({0.4f, 0.6f}), "0000FF");
}

TEST_F(Drawing, ATargetTextureHoldsOnlyItsCamerasLayersAndDepthsRightWayUp) {
  const Ref<Camera> preview = SceneNode::Create("Preview")->Add<Camera>();
  preview->Target = MakeShared<RenderTexture>("Preview", 64, 64);
  preview->OrthographicSize = 1;
  preview->Background = Rgba::Clear;
  preview->FarClip = 1;
  preview->LayerMask = Layers::MaskOf("CharUI");
  camera->LayerMask = ~preview->LayerMask;
  Square(Rgba::Blue, 5);
  for (const auto& [color, position] :
       {std::pair{Rgba::Red.WithAlpha(0.6f), Vec3(0, 0.5f, 0)}, {Rgba::Green, Vec3(0, 0, 2)}}) {
    SceneNode& node = Square(color, 9)->GetNode();
    node.SetLayer(Layers::Id("CharUI"));
    node.SetPosition(position);
  }
  EXPECT_EQ(ColorAt({0, 0.2f}), "0000FF");
  const Bitmap picture = preview->Target->Read();
  EXPECT_EQ(Hex(picture.At(32, 20)), "FF000099");
  EXPECT_EQ(Hex(picture.At(32, 44)), "00000000");
  EXPECT_EQ(Bitmap::FromPng(picture.ToPng()).value().Pixels, picture.Pixels);
}

// A corner past the target's edge by rounding is drawn on it, and one past it by more is not moved: its colour still
// reaches the edge in the share that it would.
TEST_F(Drawing, OnlyACornerPastTheTargetsEdgeByRoundingIsPutOnIt) {
  const RenderTexture target("Target", 64, 48);
  const Rect2 pixels = Rect2::Between({}, {64, 48});
  DrawList list;
  list.Begin(pixels, 1);
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
  list.AddQuad(Texture::White(),
               {{{{-10, 10}, {}, red}, {{10, 10}, {}, green}, {{10, 20}, {}, green}, {{-10, 20}, {}, red}}});
  list.AddRect(Texture::White(), {}, Rect2::Between({61, 45}, Vec2(64, 48) + 1e-5f), {}, Rgba::Blue);
  list.AddRect(Texture::White(), {}, Rect2::Between({30, -1000}, {32, 1000}), {}, Rgba::White);
  Gpu::SetTarget(&target);
  Gpu::Clear(Rgba::Clear);
  Gpu::Draw(list, {{pixels.width / 2, 0}, {0, pixels.height / 2}, pixels.Center()});
  const Bitmap picture = target.Read();  // its first row is the top
  const auto at = [&](int x, int fromBottom) { return picture.At(x, 47 - fromBottom); };
  // The middle of the first pixel is 10.5 of the 20 from the red side to the green.
  EXPECT_NEAR(at(0, 15).r, 255 * 9.5 / 20, 2);
  EXPECT_NEAR(at(0, 15).g, 255 * 10.5 / 20, 2);
  for (const auto& [x, y] : {std::pair{63, 47}, {61, 45}}) EXPECT_EQ(Hex(at(x, y)), "0000FF");
  for (const auto& [x, y] : {std::pair{60, 47}, {63, 44}, {29, 0}, {32, 47}}) EXPECT_EQ(Hex(at(x, y)), "00000000");
  for (const auto& [x, y] : {std::pair{30, 0}, {31, 47}}) EXPECT_EQ(Hex(at(x, y)), "FFFFFF");
}

TEST_F(Drawing, AMaskHidesWhatItCoversEvenWhenMirrored) {
  const Ref<SpriteView> view = Square(Rgba::Red);
  view->Mask = SceneNode::Create("Mask")->Add<HidingMask>();
  view->Mask->Pivot = {0.5f, 1};
  for (const float mirror : {1.0f, -1.0f}) {
    view->Mask->GetNode().SetLocalScale({mirror, 1, 1});
    EXPECT_EQ(ColorAt({0.2f, 0.2f}), "FF0000");
    EXPECT_EQ(ColorAt({0.2f, -0.2f}), "000000");
  }
  view->Mask->Size.y = 0;
  EXPECT_EQ(ColorAt({0.2f, -0.2f}), "FF0000");
}

TEST_F(Drawing, AHugeTiledSpriteIsSeamlessAndCostsOnlyWhatIsSeen) {
  const Ref<TiledSpriteView> floor = Square<TiledSpriteView>(Rgba::Red);
  floor->Dimensions = {100'030, 100'030};
  camera->GetNode().SetPosition({0.123f, 0.377f, 0});
  EXPECT_EQ(Screenshot().Pixels, Bitmap(400, 200, Rgba::Red).Pixels);
  DrawList list;
  Renderer::Collect(*camera, list);
  EXPECT_LE(list.Vertices().size(), 5u * 3 * 4);
  EXPECT_EQ(list.Batches().size(), 1u);
}

// Drawing takes each node's placement from culling, and a plain view's corners from the record that it keeps. Between
// frames, whatever changes (a view moved, recoloured, given another sprite, put in another order, flipped, stretched,
// sized, tinted, put on a layer that the camera does not see, grouped, moved under another node or hidden, or its
// parent moved) shows in the next frame's list just as the views, read afresh, draw themselves. The second view sorts
// in a group of its own, which the paint order holds among the drawables.
TEST_F(Drawing, EachFrameDrawsTheViewsAsTheyAreNow) {
  const Ref<SceneNode> parent = SceneNode::Create("Parent");
  const Ref<SortingGroup> group = SceneNode::Create("Group")->Add<SortingGroup>();
  group->SortingOrder = 2;
  group->GetNode().SetLocalPosition({-0.5f, 0.375f, 0});
  const Ref<SpriteView> first = Square(Rgba::Red, 1, parent), second = Square(Rgba::Blue, 0, group->NodeRef());
  const Ref<TiledSpriteView> tiled = Square<TiledSpriteView>(Rgba::Green, 3, parent);
  tiled->Dimensions = {30, 20};
  first->GetNode().SetLocalPosition({0.5f, 0.25f, 0});
  tiled->GetNode().SetLocalScale({2, 1, 1});
  const auto expect = [&](std::initializer_list<Drawable*> inOrder, const char* after) {
    SCOPED_TRACE(after);
    DrawList collected, fresh;
    Renderer::Collect(*camera, collected);
    fresh.Begin(collected.View(), collected.PixelsPerUnit());
    for (Drawable* drawable : inOrder) {
      fresh.SetMaterial(drawable->Material.Get(), drawable->ColorOverride);
      drawable->Draw(fresh);
    }
    ASSERT_EQ(collected.Vertices().size(), fresh.Vertices().size());
    for (size_t i = 0; i < fresh.Vertices().size(); ++i) {
      EXPECT_EQ(collected.Vertices()[i].Position, fresh.Vertices()[i].Position) << i;
      EXPECT_EQ(collected.Vertices()[i].Uv, fresh.Vertices()[i].Uv) << i;
      EXPECT_EQ(collected.Vertices()[i].Color, fresh.Vertices()[i].Color) << i;
    }
  };
  expect({first.Get(), second.Get(), tiled.Get()}, "made");
  first->GetNode().Move({0.25f, -0.5f, 0});
  expect({first.Get(), second.Get(), tiled.Get()}, "moved");
  parent->SetLocalPosition({-0.75f, 0.125f, 0});
  parent->SetLocalAngle(30);
  expect({first.Get(), second.Get(), tiled.Get()}, "parent moved");
  second->Color = Rgba::Yellow;
  first->SetSprite(SpriteSheet::Sprite("Samples/Crate"));
  expect({first.Get(), second.Get(), tiled.Get()}, "recoloured and re-sprited");
  first->SortingOrder = 4;
  expect({second.Get(), tiled.Get(), first.Get()}, "reordered");
  first->FlipX = true;
  first->Scale = {1.5f, 0.5f};
  second->Size = {0.5f, 0.25f};
  second->ColorOverride = Rgba::Green.WithAlpha(0.5f);
  expect({second.Get(), tiled.Get(), first.Get()}, "flipped, stretched, sized and tinted");
  first->GetNode().SetLayer(Layers::Id("CharUI"));
  camera->LayerMask = ~Layers::MaskOf("CharUI");
  expect({second.Get(), tiled.Get()}, "on a layer that the camera does not see");
  first->GetNode().SetLayer(Layers::Default);
  parent->Add<SortingGroup>()->SortingOrder = -1;
  expect({tiled.Get(), first.Get(), second.Get()}, "grouped under their parent");
  second->GetNode().SetParent(parent);
  expect({second.Get(), tiled.Get(), first.Get()}, "moved into the group");
  tiled->GetNode().SetActive(false);
  second->SetComponentEnabled(false);
  expect({first.Get()}, "hidden");
}

TEST_F(Drawing, BlurAndVignetteLeaveAClippedOverlayAlone) {
  struct Patch : ScreenOverlay {
    void DrawOverlay(DrawList& list) override {
      list.PushClip({0, 0, 50, 20});
      list.PushClip({0, 0, 20, 50});
      list.AddRect(Texture::White(), {}, list.View(), {}, Rgba::Green);
    }
  };
  SceneNode::Create("Patch")->Add<Patch>();
  Square(Rgba::Black);
  camera->Background = Rgba::White;
  camera->VignetteIntensity = 1;
  camera->Blur = true;
  const Bitmap picture = Screenshot();
  EXPECT_NEAR(picture.At(246, 100).r, 80, 60) << "light seeps over the square's edge";
  EXPECT_LT(picture.At(399, 0).r, 60);
  EXPECT_EQ(Hex(picture.At(19, 180)), "00FF00");
  EXPECT_NE(Hex(picture.At(20, 180)), "00FF00");
  EXPECT_NE(Hex(picture.At(19, 179)), "00FF00");
}

TEST_F(Drawing, ScreenPointsStartAtTheBottomLeftAndFollowAResize) {
  camera->GetNode().SetPosition({10, 5, 0});
  EXPECT_EQ(Vec2(camera->ScreenToWorld({0, 0, 0})), Vec2(8, 4));
  Screen::SetSize(200, 200);
  EXPECT_EQ(Vec2(camera->WorldToScreen({11, 5, 0})), Vec2(200, 100));
  EXPECT_EQ(Screenshot().Width, 200);
}

TEST_F(Drawing, TileCellsRoundDownAndBlocksKeepTheirGaps) {
  const Ref<TileMap> map = SceneNode::Create("Map")->Add<TileMap>();
  EXPECT_EQ(map->CellAt({-0.1f, 2, 0}), Vec2i(-1, 1));
  const auto tile = MakeShared<MapTile>();
  map->SetTile({-1, 0}, tile);
  EXPECT_EQ(map->TilesIn({-1, -1}, {2, 2}), (std::vector<Shared<MapTile>>{{}, {}, tile, {}}));
  EXPECT_EQ(ColorAt({-1, 0.5f}), "FFFFFF");
  EXPECT_EQ(ColorAt({1, 0.5f}), "000000");
}

TEST_F(Drawing, ASpriteKeepsItsSizeInBothVariantsAndSurvivesUnloading) {
  const Ref<SpriteView> view = Square(Rgba::Red);
  EXPECT_FALSE(view->SetSprite("Nothing"));
  EXPECT_EQ(ColorAt(), "FF0000");
  SpriteSheet::Load("Samples")->UnloadTextures();
  EXPECT_EQ(ColorAt(), "FF0000");

  const Shared<const SpriteDef> high = SpriteSheet::Sprite("Samples/Crate");
  SpriteSheet::SetHighResolution(false);
  const Shared<const SpriteDef> low = SpriteSheet::Sprite("Samples/Crate");
  EXPECT_EQ(low->Texture->Size() * 2.0f, high->Texture->Size());
  EXPECT_EQ(low->Bounds, high->Bounds);
  EXPECT_EQ(low->UntrimmedBounds, (Rect2{-0.5f, -0.2f, 1, 1}));
  EXPECT_LT(low->Bounds.height, 0.95f);
  EXPECT_EQ(low->FindAttachPoint("Lid"), Vec2(0, 0.68f));
  EXPECT_EQ(low->Colliders.at(0).at(0), Vec2(-0.36f, 0.3f));
  EXPECT_EQ(low->AlphaAt({0.5f, 0.5f}), 1);

  EXPECT_FALSE(SpriteSheet::Sprite("Samples/Nothing"));
  ExpectError("Samples/Nothing");
}

// A page from a file is premultiplied where it lies on its way to the card; neither a second upload nor a read of its
// pixels may see those bytes.
TEST_F(Drawing, APagesSoftEdgesDrawAndReadTheSameAfterItIsUploadedAndUnloaded) {
  const Ref<SpriteView> view = Square(Rgba::White);
  view->SetSprite(SpriteSheet::Sprite("Samples/Crate"));
  const Texture& page = *view->Sprite()->Texture;
  Vec2i edge(-1);
  for (int y = 0; y < page.Height() && edge.x < 0; ++y) {
    for (int x = 0; x < page.Width() && edge.x < 0; ++x) {
      const Color32 pixel = page.PixelAt(x, y);
      if (pixel.a > 0 && pixel.a < 200 && pixel.r + pixel.g + pixel.b > 0) edge = {x, y};
    }
  }
  ASSERT_GE(edge.x, 0) << "the crate has no soft edge";
  const Color32 straight = page.PixelAt(edge.x, edge.y);

  const Bitmap first = Screenshot();
  EXPECT_EQ(page.PixelAt(edge.x, edge.y), straight);
  SpriteSheet::Load("Samples")->UnloadTextures();
  EXPECT_EQ(Screenshot().Pixels, first.Pixels);
  EXPECT_EQ(page.PixelAt(edge.x, edge.y), straight);

  // Decoded side by side with another page, which readies the bytes for the card, and then read or drawn.
  const Shared<Texture> other = Texture::Load("Sprites/Samples.0@1x");
  ASSERT_TRUE(other);
  const std::array<const Texture*, 2> pages = {&page, other.Get()};
  SpriteSheet::Load("Samples")->UnloadTextures();
  Texture::DecodeAll(pages);
  EXPECT_EQ(page.PixelAt(edge.x, edge.y), straight);
  EXPECT_EQ(Screenshot().Pixels, first.Pixels);
  SpriteSheet::Load("Samples")->UnloadTextures();
  Texture::DecodeAll(pages);
  EXPECT_EQ(Screenshot().Pixels, first.Pixels);
  EXPECT_EQ(page.PixelAt(edge.x, edge.y), straight);
}

// A page drawn through a whole frame only where its halved copies are sampled keeps only those on the card, a quarter
// of its memory, and draws the same pixels at every size and turn; drawn larger, it is sent to the card whole again.
TEST_F(Drawing, APageDrawnOnlySmallKeepsItsHalvedCopiesAloneAndDrawsTheSame) {
  std::vector<Ref<SpriteView>> crates;
  for (const auto [scale, angle] :
       {std::pair{0.35f, 0.0f}, {0.3f, 45.0f}, {0.2f, 30.0f}, {0.1f, 0.0f}, {0.05f, 70.0f}}) {
    const Ref<SpriteView> crate = Square(Rgba::White);
    crate->SetSprite(SpriteSheet::Sprite("Samples/Crate"));
    crate->GetNode().SetLocalPosition({-1.6f + static_cast<float>(crates.size()) * 0.8f, 0, 0});
    crate->GetNode().SetLocalScale({scale, scale, 1});
    crate->GetNode().SetLocalAngle(angle);
    crates.push_back(crate);
  }
  const Texture& page = *crates[0]->Sprite()->Texture;
  const Bitmap whole = Screenshot();
  EXPECT_FALSE(page.IsHalvedOnCard());
  Step();
  EXPECT_EQ(Screenshot().Pixels, whole.Pixels);
  EXPECT_TRUE(page.IsHalvedOnCard());
  Step();
  EXPECT_EQ(Screenshot().Pixels, whole.Pixels);

  crates[0]->GetNode().SetLocalScale({1, 1, 1});
  const Bitmap larger = Screenshot();
  EXPECT_FALSE(page.IsHalvedOnCard());
  Step();
  EXPECT_EQ(Screenshot().Pixels, larger.Pixels);
  EXPECT_FALSE(page.IsHalvedOnCard());
  SpriteSheet::Load("Samples")->UnloadTextures();
  EXPECT_EQ(Screenshot().Pixels, larger.Pixels);
}

TEST_F(Drawing, ADrawJoinsAnEarlierBatchOnlyOverWhatItDoesNotCover) {
  Texture page(8, 8), other(8, 8);
  page.BlankUv = Vec2(0.25f, 0.75f);
  DrawList list;
  list.Begin({0, 0, 100, 100}, 1);
  const auto square = [&](const Texture& texture, float x, float y = 0) {
    list.AddRect(texture, {}, {x, y, 10, 10}, {}, Rgba::White);
  };
  square(page, 0);
  square(other, 10);  // touches the first along an edge, which is not covering it
  square(page, 20);
  square(Texture::White(), 40);  // a plain fill, drawn from the page's blank
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].Texture, &page);
  EXPECT_EQ(list.Batches()[0].IndexCount, 18u);
  EXPECT_EQ(list.Vertices()[12].Uv, *page.BlankUv);
  EXPECT_EQ(list.Indices()[6], 8u);

  square(page, 15, 5);              // over the other texture's square, so after it
  square(Texture::White(), 13, 2);  // also over it; joins the page that follows
  list.PushClip({0, 0, 100, 50});
  square(page, 60);  // another clip is another batch
  ASSERT_EQ(list.Batches().size(), 4u);
  EXPECT_EQ(list.Batches()[2].Texture, &page);
  EXPECT_EQ(list.Batches()[2].IndexCount, 12u);
  EXPECT_EQ(list.Batches()[3].Clip, (Rect2{0, 0, 100, 50}));
  EXPECT_EQ(list.Batches()[3].FirstIndex, 36u);
}

// A batch covers its squares with eight rectangles at most; a ninth square grows the rectangle that grows least, so
// a draw in a gap left open still joins an earlier batch across it, and one in a gap now covered does not. A list
// filled again holds only what was added since, as a new one would.
TEST_F(Drawing, ABatchsRectanglesGrowLeastAndAListFilledAgainKeepsNothingOfBefore) {
  Texture page(8, 8), other(8, 8);
  DrawList list;
  const auto square = [&list](const Texture& texture, float x, float y, float size = 10) {
    list.AddRect(texture, {}, {x, y, size, size}, {}, Rgba::White);
  };
  const auto fill = [&] {
    list.Begin({0, 0, 300, 100}, 1);
    square(page, 0, 50);
    for (int i = 0; i < 10; ++i) square(other, 20.0f * static_cast<float>(i), 0);  // the last two grow the eighth
    square(page, 11, 2, 8);   // between the first two, where no rectangle reaches: joins the first batch
    square(page, 171, 2, 8);  // between the last two, which one rectangle now covers: a batch of its own
  };
  fill();
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
  EXPECT_EQ(list.Batches()[1].IndexCount, 60u);
  EXPECT_EQ(list.Batches()[2].Texture, &page);

  list.Begin({0, 0, 300, 100}, 1);
  square(other, 0, 0);
  square(page, 30, 0);
  DrawList fresh;
  fresh.Begin({0, 0, 300, 100}, 1);
  fresh.AddRect(other, {}, {0, 0, 10, 10}, {}, Rgba::White);
  fresh.AddRect(page, {}, {30, 0, 10, 10}, {}, Rgba::White);
  ASSERT_EQ(list.Vertices().size(), fresh.Vertices().size());
  for (size_t i = 0; i < fresh.Vertices().size(); ++i) {
    EXPECT_EQ(list.Vertices()[i].Position, fresh.Vertices()[i].Position);
    EXPECT_EQ(list.Vertices()[i].Color, fresh.Vertices()[i].Color);
  }
  EXPECT_TRUE(std::ranges::equal(list.Indices(), fresh.Indices()));
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[1].FirstIndex, 6u);
  EXPECT_EQ(list.Batches()[1].IndexCount, 6u);

  fill();  // as long again as the first time
  EXPECT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Vertices().size(), 52u);
  EXPECT_EQ(list.Indices().size(), 78u);
}

// What a batch adds once its eight rectangles are taken is folded into them only when a later draw searches back past
// it, in the order added and only what it added in this fill. Here the order tells: the square at (150, 30) grows the
// eighth rectangle and the one at (130, 30) grows it again, while in the other order they would grow the seventh and
// the eighth, and the seventh would then cover (116, 11). Left out, neither would cover (141, 11).
TEST_F(Drawing, ABatchsLaterSquaresAreFoldedIntoItsRectanglesInTheOrderAddedWhenADrawSearchesPastIt) {
  Texture page(8, 8), other(8, 8);
  DrawList list;
  const auto square = [&list](const Texture& texture, float x, float y, float size = 10) {
    list.AddRect(texture, {}, {x, y, size, size}, {}, Rgba::White);
  };
  const auto fill = [&](std::initializer_list<Vec2> later) {
    list.Begin({0, 0, 300, 100}, 1);
    square(page, 0, 50);
    for (int i = 0; i < 8; ++i) square(other, 20.0f * static_cast<float>(i), 0);
    for (const Vec2& at : later) square(other, at.x, at.y);
  };
  fill({{116, 11}});  // never searched past, so never folded, and nothing of it is kept for the next fill
  ASSERT_EQ(list.Batches().size(), 2u);

  fill({{150, 30}, {130, 30}});
  square(page, 116, 11, 8);  // uncovered: joins the first batch across the second
  square(page, 141, 11, 8);  // covered: a batch of its own
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches()[0].IndexCount, 12u);
  EXPECT_EQ(list.Batches()[1].IndexCount, 60u);
  EXPECT_EQ(list.Batches()[2].IndexCount, 6u);
  EXPECT_EQ(list.Indices().size(), 78u);
  EXPECT_EQ(list.Indices()[6], 44u);  // the first batch's second square, the twelfth added
}

// What covers fully is painted without blending, which changes no pixel; a large plain fill keeps a batch of its own,
// untextured, rather than sampling a page's blank at every pixel.
TEST_F(Drawing, WhatCoversFullySkipsBlendingAndALargeFillNeedsNoTexture) {
  const Shared<const SpriteDef> square = SpriteSheet::Sprite("Samples/Square");
  ASSERT_TRUE(square->IsOpaque);
  EXPECT_FALSE(SpriteSheet::Sprite("Samples/Tree")->IsOpaque);
  DrawList list;
  list.Begin({-10, -10, 20, 20}, 100);
  list.AddSprite(*square, {}, Rgba::White);
  list.AddSprite(*square, {{1, 0}, {0, 1}, {3, 0}}, Rgba::White.WithAlpha(0.5f));  // cannot join what skips blending
  list.AddSprite(*square, {{1, 0}, {0, 1}, {6, 0}}, Rgba::White);                  // may join what blends
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_TRUE(list.Batches()[0].IsOpaque);
  EXPECT_FALSE(list.Batches()[1].IsOpaque);
  EXPECT_EQ(list.Batches()[1].IndexCount, 12u);
  // Only a batch that is white throughout is drawn without its colours.
  EXPECT_TRUE(list.Batches()[0].IsUntinted);
  EXPECT_FALSE(list.Batches()[1].IsUntinted);

  Texture page(8, 8);
  page.BlankUv = Vec2(0.5f);
  list.Begin({0, 0, 1000, 1000}, 1);
  list.AddRect(page, {}, {0, 0, 10, 10}, {}, Rgba::White);
  list.AddRect(Texture::White(), {}, {20, 0, 10, 10}, {}, Rgba::Black.WithAlpha(0.5f));    // a bar: joins the page
  list.AddRect(Texture::White(), {}, {0, 20, 500, 500}, {}, Rgba::Black.WithAlpha(0.5f));  // the night: apart
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[1].Texture, &Texture::White());

  // On the screen the covering square is exactly its colour, and the half-clear one blends.
  Square(Rgba::Red);
  Square(Rgba::Blue.WithAlpha(0.5f), 1)->GetNode().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(ColorAt({-0.3f, 0}), "FF0000");
  EXPECT_EQ(ColorAt({0.3f, 0}), "7F0080");
}

// Down to half a pixel for each texel the shaders' bias always picks a sprite's full picture, so its batch is drawn
// from the first level alone; smaller, by the camera or by its own scale, it keeps its mipmaps, and so does a batch
// that it joins. A nine-slice counts its borders as they are squeezed.
TEST_F(Drawing, OnlyABatchWhoseTexelsCoverHalfAPixelIsDrawnFromItsFirstLevel) {
  const Shared<const SpriteDef> square = SpriteSheet::Sprite("Samples/Square"),
                                plate = SpriteSheet::Sprite("Samples/Plate");
  const float ownSize = 1 / square->TexelSize.x;  // pixels a unit
  const auto firstLevel = [&](float pixelsPerUnit, std::initializer_list<float> scales) {
    DrawList list;
    list.Begin({-100, -100, 200, 200}, pixelsPerUnit);
    for (const float scale : scales) list.AddSprite(*square, {{scale, 0}, {0, scale}, {}}, Rgba::White);
    EXPECT_EQ(list.Batches().size(), 1u);
    return list.Batches()[0].IsOnFirstLevel;
  };
  EXPECT_TRUE(firstLevel(ownSize, {1}));
  EXPECT_TRUE(firstLevel(ownSize / 2, {1}));
  EXPECT_FALSE(firstLevel(ownSize / 4, {1}));
  EXPECT_TRUE(firstLevel(ownSize / 4, {2, 3}));
  EXPECT_FALSE(firstLevel(ownSize, {1, 0.3f}));

  const auto plateOnFirstLevel = [&](float units) {
    DrawList list;
    list.Begin({-100, -100, 200, 200}, 1 / plate->TexelSize.x);
    list.AddSprite(*plate, {}, {0, 0, units, units}, Rgba::White, 1 / SpriteDef::PixelsPerUnit);
    return list.Batches()[0].IsOnFirstLevel;
  };
  EXPECT_TRUE(plateOnFirstLevel(1));      // borders at their size, the middle stretched
  EXPECT_FALSE(plateOnFirstLevel(0.1f));  // borders squeezed to a third
  DrawList list;
  list.Begin({-100, -100, 200, 200}, ownSize);
  list.AddRect(*square->Texture, {}, {0, 0, 1, 1}, {}, Rgba::White);  // not a sprite: its texels are not known
  EXPECT_FALSE(list.Batches()[0].IsOnFirstLevel);
}

// A camera with a target and an interval of two draws into it on every other frame only, and the first time at once.
TEST_F(Drawing, ATargetCameraWithAnIntervalSkipsFramesBetweenItsPictures) {
  const Ref<Camera> minimap = SceneNode::Create("Minimap")->Add<Camera>();
  minimap->Target = MakeShared<RenderTexture>("Minimap", 16, 16);
  minimap->OrthographicSize = 1;
  minimap->DrawInterval = 2;
  const Ref<SpriteView> square = Square(Rgba::Red);
  square->GetNode().SetLocalScale(Vec3(4));
  const auto seen = [&] { return Hex(minimap->Target->Read().At(8, 8)); };
  Screenshot();
  EXPECT_EQ(seen(), "FF0000");
  square->Color = Rgba::Blue;
  Step();
  Screenshot();
  EXPECT_EQ(seen(), "FF0000");
  Step();
  Screenshot();
  EXPECT_EQ(seen(), "0000FF");
}

// A camera's cover (the minimap's fog) paints over the sorting layers below its own: a sprite wholly under it, sorted
// below it alone or by its outermost group, loads no page; one that shows anywhere does.
TEST_F(Drawing, ACoverLoadsNoPageForASpriteWhollyUnderItAndBelowIt) {
  const Ref<Camera> minimap = SceneNode::Create("Minimap")->Add<Camera>();
  minimap->Target = MakeShared<RenderTexture>("Minimap", 16, 16);
  minimap->OrthographicSize = 2;
  minimap->LayerMask = Layers::MaskOf("CharUI");
  minimap->CoverLayer = SortingLayer::IdOf("UI");
  minimap->Covers = [](const Rect2& area) {
    const Rect2 fog{-1, -1, 2, 2};
    return area.x >= fog.x && area.y >= fog.y && area.Right() <= fog.Right() && area.Top() <= fog.Top();
  };
  camera->LayerMask = ~minimap->LayerMask;
  const Ref<SceneNode> group = SceneNode::Create("Group");
  const Ref<SortingGroup> sorting = group->Add<SortingGroup>();
  group->SetLayer(Layers::Id("CharUI"));
  const Ref<SpriteView> square = Square(Rgba::Red, 0, group);
  square->GetNode().SetLayer(Layers::Id("CharUI"));
  const Shared<Texture> page = square->Sprite()->Texture;

  struct Case {
    Vec3 At;
    const char* Layer;       // the square's own
    const char* GroupLayer;  // empty: no group
    bool Loads;
  };
  for (const Case& c : {Case{{0.2f, -0.3f, 0}, "BG", "", false},
                        {{0.6f, 0, 0}, "BG", "", true},
                        {{0, 0, 0}, "UI", "", true},
                        {{0, 0, 0}, "UI", "Object", false},
                        {{0, 0, 0}, "BG", "UIText", true}}) {
    SCOPED_TRACE(Format("{0} {1} in {2}", c.At.x, c.Layer, c.GroupLayer));
    square->GetNode().SetLocalPosition(c.At);
    square->SortingLayerId = SortingLayer::IdOf(c.Layer);
    sorting->SortingLayerId = SortingLayer::IdOf(c.GroupLayer);
    sorting->SetComponentEnabled(*c.GroupLayer != '\0');
    page->Unload();
    Step();
    Screenshot();
    EXPECT_EQ(page->IsOnlyAFile(), !c.Loads);
  }
  // Without a cover it is drawn as before.
  minimap->Covers = nullptr;
  square->GetNode().SetLocalPosition({});
  page->Unload();
  Step();
  Screenshot();
  EXPECT_EQ(Hex(minimap->Target->Read().At(8, 8)), "FF0000");
}

TEST_F(Drawing, SheetsOfAGroupDrawFromOnePageAndTheGroundHasOnlyItsSmallPages) {
  const Shared<const SpriteDef> figure = SpriteSheet::Sprite("Humanoid/Boots_l"),
                                gun = SpriteSheet::Sprite("Weapons/AR");
  EXPECT_EQ(figure->Texture, gun->Texture);
  EXPECT_EQ(figure->SheetName, "Humanoid");
  // Drawn one after the other, they are one call.
  DrawList list;
  list.Begin({-10, -10, 20, 20}, 100);
  list.AddSprite(*figure, {}, Rgba::White);
  list.AddSprite(*gun, {}, Rgba::White);
  EXPECT_EQ(list.Batches().size(), 1u);

  // Both variants of the ground draw the same 1x page at the same size.
  const Shared<const SpriteDef> high = SpriteSheet::Sprite("BG_Field/Grass_A");
  SpriteSheet::SetHighResolution(false);
  const Shared<const SpriteDef> low = SpriteSheet::Sprite("BG_Field/Grass_A");
  EXPECT_NE(high, low);
  EXPECT_EQ(high->Texture, low->Texture);
  EXPECT_EQ(high->TexelSize, Vec2(0.01f));
  EXPECT_EQ(high->Bounds, low->Bounds);
  EXPECT_EQ(high->Bounds.Size(), Vec2(6, 5));
}

// A channel becomes the nearest byte, halves away from zero, also at the floats next to the halves.
TEST(Color32, AChannelRoundsToTheNearestByte) {
  for (int step = 0; step <= 2 * 255; ++step) {
    const float middle = step / 510.0f;
    for (const float channel : {std::nextafter(middle, -1.0f), middle, std::nextafter(middle, 2.0f)}) {
      ASSERT_EQ(Color32::ToByte(channel), std::lround(Math::Clamp01(channel) * 255)) << channel;
    }
  }
  EXPECT_EQ(Color32::ToByte(-0.5f), 0);
  EXPECT_EQ(Color32::ToByte(7), 255);
  EXPECT_EQ(Color32::ToByte(NAN), 0);
}

}  // namespace
