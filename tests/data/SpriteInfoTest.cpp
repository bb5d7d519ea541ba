/*
 * Checks how a sprite is set by name on an image or a view, and how a size is fitted to its
 * bounds.
 */
#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/SpriteView.h"
#include "support/EngineTest.h"

using SpriteTable = EngineTest;

TEST_F(SpriteTable, AnUnknownNameShowsThePlaceholder) {
  int calls = 0;
  const Callback<> count(Unowned, [&calls] { ++calls; });
  const Ref<SceneNode> node = SceneNode::Create("Icon");
  node->Add<GuiRect>();
  const Ref<GuiImage> image = node->Add<GuiImage>();

  EXPECT_TRUE(SPRITE_INFO::SetSprite(image, "Item_Medkit", true, 0, 48, count));
  // An empty name also reports failure, but leaves the sprite that was there.
  EXPECT_FALSE(SPRITE_INFO::SetSprite(image, "", true, 0, 0, count));
  EXPECT_EQ(image->Sprite->Name, "Item_Medkit");
  EXPECT_NEAR(image->Rect()->SizeDelta().x, 48, 0.01f);
  EXPECT_FALSE(SPRITE_INFO::SetSprite(image, "unknown", false, 0, 0, count));
  EXPECT_EQ(image->Sprite->Name, "NoImage");
  EXPECT_EQ(calls, 1);

  const Ref<SpriteView> view = SceneNode::Create("Drop")->Add<SpriteView>();
  SPRITE_INFO::SetSprite(view, "unknown", count);
  EXPECT_EQ(view->Sprite()->Name, "NoImage");
  EXPECT_EQ(calls, 2);
}

TEST_F(SpriteTable, TheUpperBoundOfASizeWins) {
  // A bound of 0 sets no limit. Width 100 doubles the height to 400; a limit of 300 then scales
  // both by 0.75.
  EXPECT_EQ(SPRITE_INFO::FitSize({50, 200}, 100, 0), Vec2(100, 400));
  EXPECT_EQ(SPRITE_INFO::FitSize({50, 200}, 100, 300), Vec2(75, 300));
}
