/*
 * Shows what the renderer can draw, with a page for each sprite sheet and two pages of mixed
 * scenes. The sheet pages are registered through a callback, since their names come from the list
 * of sheets. `ShowSheet` lays the sprites out first and sizes the screen and camera afterwards,
 * from the space they took. `Place` puts a sprite into the scene for the sheets and for the
 * drawing page alike.
 */
#include "engine/render/Camera.h"
#include "engine/render/HidingMask.h"
#include "engine/render/LineView.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TileMap.h"
#include "engine/render/TiledSpriteView.h"
#include "gallery/Gallery.h"

namespace {

template <class View = SpriteView>
Ref<View> Place(Shared<const SpriteDef> sprite, Vec2 position) {
  const Ref<View> view = SceneNode::Create(sprite->Name)->Add<View>();
  view->SetSprite(sprite);
  view->GetNode().SetPosition(ToVec3(position));
  return view;
}

// Every sprite of a sheet at its own size, in rows by name, with its colliders outlined.
void ShowSheet(Gallery& gallery, const std::string& name) {
  constexpr float Gap = 0.08f;
  const Shared<SpriteSheet> sheet = SpriteSheet::Load(name);
  // `pen` is the upper left corner of the next sprite, with y running down into negatives. `reach`
  // is the extent used so far, in positive numbers.
  Vec2 pen(Gap, -Gap), reach;
  for (const Shared<const SpriteDef>& sprite : sheet->Sprites()) {
    const Rect2 frame = sprite->UntrimmedBounds;
    // Starts a new row when the sprite would pass 16 units. The first sprite of a row is exempt,
    // so one wider than that still gets its place.
    if (pen.x > Gap && pen.x + frame.width > 16) pen = {Gap, -reach.y};
    // Puts the upper left corner of the frame at the pen wherever the sprite's own origin lies. A
    // frame with x -1 and top 2 at pen (0.08, -0.08) is placed at (1.08, -2.08).
    const Ref<SpriteView> view = Place(sprite, pen - Vec2(frame.x, frame.Top()));
    for (const std::vector<Vec2>& outline : sprite->Colliders) {
      const Ref<LineView> line = view->GetNode().Add<LineView>();
      for (const Vec2& point : outline) line->Points.push_back(ToVec3(point));
      // The collider points are relative to the sprite, so the line must follow its node.
      line->InWorldSpace = false;
      line->Loop = true;
      line->StartWidth = line->EndWidth = 0.01f;
      line->StartColor = line->EndColor = {0, 1, 1, 0.7f};
    }
    pen.x += frame.width + Gap;
    // `pen.y` is negative, so subtracting it adds the depth of the row: a first sprite 1 unit high
    // gives 1 + 0.08 + 0.08 = 1.16, and the next row starts at -1.16.
    reach = glm::max(reach, Vec2(pen.x, frame.height + Gap - pen.y));
  }
  // One pixel of the screen for each pixel of a sprite.
  const Vec2i pixels(reach * SpriteDef::PixelsPerUnit);
  Screen::SetSize(pixels.x, pixels.y);
  gallery.AddCamera(reach.y / 2, Rgba::FromHex(0x6f7a70))->GetNode().SetPosition({reach.x / 2, -reach.y / 2, 0});
  gallery.Shoot();
}

const bool sheetPages = GalleryPage::AddLater([] {
  for (const std::string& name : SpriteSheet::Names()) {
    GalleryPage::Add("Sheet_" + Strings::Replace(name, "/", "_"),
                     [name](Gallery& gallery) { ShowSheet(gallery, name); });
  }
});

}  // namespace

GALLERY_PAGE(SortedSprites) {
  Scene::Load("Sample");
  gallery.Shoot();
  Camera::Main()->Blur = true;
  gallery.Shoot("Blurred");
}

GALLERY_PAGE(Drawing) {
  gallery.AddCamera(2.4f, Rgba::FromHex(0x6f7a70));
  const Shared<const SpriteDef> tree = SpriteSheet::Sprite("Samples/Tree");
  float x = -5;
  for (const Shader shader : {Shader::Default, Shader::Additive, Shader::Grayscale, Shader::OnlyColor}) {
    // `x` moves on before it is used, so the trees stand at -3.5, -2, -0.5 and 1.
    const Ref<SpriteView> view = Place(tree, {x += 1.5f, 0.4f});
    // Each tree gets its own material, so its shader does not spread to the others.
    view->Material = MakeShared<Material>(shader);
    view->Material->SetFloat("_GrayscaleAmount", 1);
    if (shader == Shader::OnlyColor) view->ColorOverride = Rgba::FromHex(0xfff26b);
  }
  const Ref<SpriteView> masked = Place(tree, {3, 0.4f});
  // The mask is a child of the tree, so its offset and turn below are relative to it.
  masked->Mask = SceneNode::Create("Mask", masked->NodeRef())->Add<HidingMask>();
  masked->Mask->Size = {2, 0.3f};
  masked->Mask->GetNode().SetLocal({0, 1, 0}, Math::TurnZ(25), Vec3(1));

  Place(SpriteSheet::Sprite("Samples/Plate"), {-3.1f, -1.2f})->Size = {1.8f, 1.2f};
  Place<TiledSpriteView>(SpriteSheet::Sprite("Samples/Grass"), {-0.9f, -1.2f})->Dimensions = {230, 150};

  const Ref<LineView> line = SceneNode::Create("Line")->Add<LineView>();
  line->Points = {{0.6f, -1.9f, 0}, {1, -0.6f, 0}, {1.5f, -1.6f, 0}, {2, -0.5f, 0}};
  line->EndWidth = 0.25f;
  line->EndColor = Rgba::FromHex(0xf08a2e);

  const Ref<TileMap> map = SceneNode::Create("Tiles")->Add<TileMap>();
  map->GetNode().SetPosition({2.5f, -2, 0});
  map->CellSize = {0.3f, 0.3f};
  map->Color = Rgba::FromHex(0x27355c);
  // Even numbers in rows of five make a checkerboard: 0, 2 and 4 fill the first row, 6 and 8 land
  // in columns 1 and 3 of the next. An even row length would give stripes.
  for (int i = 0; i < 25; i += 2) map->SetTile({i % 5, i / 5}, MakeShared<MapTile>());
  gallery.Shoot();
}
