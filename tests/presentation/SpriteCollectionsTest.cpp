#include "presentation/sprites/SpriteCollectionManager.h"
#include "support/EngineTest.h"

namespace {

class SpriteCollections : public EngineTest {};

// A zone change frees the textures of the collections it leaves; what others draw from the shared sheet stays.
TEST_F(SpriteCollections, ACloneHasTexturesOfItsOwnAndOnlyThoseAreFreed) {
  SpriteCollectionManager& manager = *SpriteCollectionManager::Inst();
  const Shared<SpriteSheet> shared = SpriteSheet::Load("Game");
  const Shared<SpriteSheet> copy = manager.Find("Game", true);
  EXPECT_NE(copy.Get(), shared.Get());
  EXPECT_EQ(manager.Find("Game", false).Get(), copy.Get());

  const auto mine = copy->Find("shadow"), theirs = shared->Find("shadow");
  ASSERT_TRUE(mine && theirs);
  EXPECT_NE(mine->Texture.Get(), theirs->Texture.Get());
  EXPECT_EQ(mine->Texture->File(), theirs->Texture->File());
  EXPECT_EQ(mine->Uv.TopLeft, theirs->Uv.TopLeft);
  EXPECT_EQ(mine->Texture->PixelAt(1, 1).a, theirs->Texture->PixelAt(1, 1).a);

  manager.Unload("Game");
  EXPECT_FALSE(manager.Contains("Game"));
  EXPECT_TRUE(mine->Texture->IsOnlyAFile());
  EXPECT_FALSE(theirs->Texture->IsOnlyAFile());

  // The shared sheet itself, once handed out, is only ever forgotten.
  EXPECT_EQ(manager.Find("Game", false).Get(), shared.Get());
  manager.Unload("Game");
  EXPECT_FALSE(theirs->Texture->IsOnlyAFile());
}

}  // namespace
