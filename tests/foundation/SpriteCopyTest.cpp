/*
 * Checks that a copied sprite sheet whose textures are reloaded no longer shares them with the
 * cached sheet, so that unloading the copy leaves the cached one's pixels in place.
 */
#include "engine/render/SpriteSheet.h"
#include "foundation/Extension.Sprites.h"
#include "support/EngineTest.h"

namespace {

class SpriteCopies : public EngineTest {};

TEST_F(SpriteCopies, AReloadedCopyHasTexturesOfItsOwn) {
  const Shared<SpriteSheet> shared = SpriteSheet::Load("Game");
  const Shared<SpriteSheet> copy = shared->Copy();
  Extension::ReloadTexture(copy);
  // Neither copying nor reloading may displace the cached sheet.
  EXPECT_EQ(SpriteSheet::Load("Game").Get(), shared.Get());

  const auto mine = copy->Find("shadow"), theirs = shared->Find("shadow");
  ASSERT_TRUE(mine && theirs);
  EXPECT_NE(mine->Texture.Get(), theirs->Texture.Get());
  EXPECT_EQ(mine->Texture->File(), theirs->Texture->File());
  EXPECT_EQ(mine->Uv.TopLeft, theirs->Uv.TopLeft);
  EXPECT_EQ(mine->Texture->PixelAt(1, 1).a, theirs->Texture->PixelAt(1, 1).a);

  copy->UnloadTextures();
  EXPECT_TRUE(mine->Texture->IsOnlyAFile());
  EXPECT_FALSE(theirs->Texture->IsOnlyAFile());
}

}  // namespace
