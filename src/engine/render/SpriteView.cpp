/*
 * Places one sprite in its node's space, and either draws it directly or fills a record with its
 * finished quad. Both ways, and LocalBounds, use Scaling for the flips and FrameOfSize when Size
 * is set, so that they agree. Changing the sprite forgets the record at once, while changes to the
 * plain fields are found by IsAsKept.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/SpriteSheet.h"

REGISTER_COMPONENT(SpriteView);

void SpriteView::Describe(Schema<SpriteView>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("Sprite", &SpriteView::sprite);
  FIELDS(Color, Scale, FlipX, FlipY, Size);
}

void SpriteView::WhenEnabled() {
  // Its record is made again when its node moves.
  GetNode().ReportMoves();
  Drawable::WhenEnabled();
}

void SpriteView::SetSprite(Shared<const SpriteDef> value) {
  if (value == sprite) return;
  sprite = std::move(value);
  ForgetRecord();
  SpriteChanged();
}

bool SpriteView::SetSprite(const Shared<SpriteSheet>& sheet, std::string_view name) {
  const Shared<const SpriteDef> found = sheet ? sheet->Find(name) : nullptr;
  if (found) SetSprite(found);
  return static_cast<bool>(found);
}

bool SpriteView::SetSprite(std::string_view name) {
  return sprite && SetSprite(SpriteSheet::Load(sprite->SheetName), name);
}

Rect2 SpriteView::FrameOfSize(Vec2 size) const {
  // Needs a sprite. A frame from -1 to 3 has its minimum at -1/4 of its size, so at size 8 it runs
  // from -2 to 6.
  const Vec2 min = sprite->UntrimmedBounds.Min() / sprite->UntrimmedBounds.Size() * size;
  return Rect2::Between(min, min + size);
}

Affine SpriteView::Scaling() const {
  const Vec2 scale = SignedScale();
  return {{scale.x, 0}, {0, scale.y}, {}};
}

std::optional<Rect2> SpriteView::LocalBounds() const {
  // An empty rectangle rather than no value, as Keep dereferences the result even without a
  // sprite.
  if (!sprite) return Rect2{};
  return Scaling().Around(Size == Vec2() ? sprite->Bounds : FrameOfSize(Size));
}

void SpriteView::Prefetch() const {
  if (!sprite) return;
  __builtin_prefetch(&sprite->Texture);
  __builtin_prefetch(&sprite->IsOpaque);
}

void SpriteView::DrawPlaced(DrawList& list, const Affine& placement) {
  if (!sprite) return;
  if (Size == Vec2()) return list.AddSprite(*sprite, placement * Scaling(), Color);
  list.AddSprite(*sprite, placement * Scaling(), FrameOfSize(Size), Color, 1 / SpriteDef::PixelsPerUnit);
}

bool SpriteView::Keep(DrawRecord& record, DrawnRecord& drawn, const Affine& placement) const {
  // A subclass may draw otherwise in DrawPlaced, so only the exact type is kept. Each refusal
  // comes before anything is written to either record.
  if (&GetComponentType() != &ComponentTypeOf<SpriteView>() || Mask.Get()) return false;
  if (sprite) {
    const Affine place = placement * Scaling();
    if (Size == Vec2()) {
      drawn.Quad = DrawList::QuadOf(*sprite, place, Color);
    } else if (const auto quad =
                   DrawList::QuadOf(*sprite, place, FrameOfSize(Size), Color, 1 / SpriteDef::PixelsPerUnit)) {
      drawn.Quad = *quad;
    } else {
      return false;
    }
    drawn.Texture = sprite->Texture.Get();
    drawn.IsOpaque = sprite->IsOpaque;
  }
  drawn.DrawsNothing = !sprite;
  drawn.Material = Material;
  drawn.ColorOverride = ColorOverride;
  drawn.Sprite = sprite;
  // LocalBounds already includes Scaling, so only the placement is applied here.
  record.Bounds = placement.Around(*LocalBounds());
  // IsAsKept compares the fields from here on; one added to the picture must be added in both
  // places.
  record.SortingLayerId = SortingLayerId;
  record.SortingOrder = SortingOrder;
  record.Material = Material.Get();
  record.ColorOverride = ColorOverride;
  record.Sprite = sprite.Get();
  record.Color = Color;
  record.Scale = Scale;
  record.Size = Size;
  record.FlipX = FlipX;
  record.FlipY = FlipY;
  return true;
}
