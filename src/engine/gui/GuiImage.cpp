/*
 * Draws the widgets that show sprites, textures and world drawables. GuiImage shrinks the box to
 * the sprite's proportions in Frame, trims that by the fill amount in FilledPart, and Draw then
 * picks between a plain rectangle, tiles, a nine-slice, a cut sprite and a whole one. Cut sprites
 * and round textures both end in AddFan, which paints an outline as triangles. Touches are tested
 * against the same Frame that Draw uses.
 */
#include "engine/gui/GuiImage.h"

#include "engine/render/Drawable.h"

REGISTER_COMPONENT(GuiImage);
REGISTER_COMPONENT(GuiRawImage);
REGISTER_COMPONENT(GuiDrawables);

namespace {

// Triangles from the first point to each pair of the others.
template <class UvAt>
void AddFan(DrawList& list, const Texture& texture, const Affine& place, const std::vector<Vec2>& points, Rgba color,
            const UvAt& uvAt) {
  // The outline must be convex, or wholly visible from its first point, or triangles would
  // overlap. Four corners give (0, 1, 2) and (0, 2, 3); fewer than three points give none.
  std::vector<Vertex> corners;
  std::vector<uint16_t> triangles;
  for (const Vec2& point : points) corners.push_back({place(point), uvAt(point), Color32(color)});
  for (size_t i = 2; i < points.size(); ++i) {
    triangles.insert(triangles.end(), {0, static_cast<uint16_t>(i - 1), static_cast<uint16_t>(i)});
  }
  list.AddTriangles(texture, corners, triangles);
}

// The slice of `box` swept from the top round its centre; `turn` is +1 for clockwise.
std::vector<Vec2> Sweep(const Rect2& box, float amount, float turn) {
  std::vector<Vec2> points{box.Center()};
  const auto addEdgePoint = [&](float degrees) {
    const Vec2 direction = Math::DirectionAt(90 - turn * degrees);
    // Dividing by the longer side moves the point from the circle to the box's edge: at 45 degrees
    // (0.71, 0.71) becomes (1, 1), a corner whatever the box's proportions.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    points.push_back(box.Center() + direction / reach * box.Size() * 0.5f);
  };
  // Steps of 45 degrees touch the corners, so the outline follows the box. An amount of 0.3 gives
  // 0, 45 and 90 here, then 108 as the end.
  for (float degrees = 0; degrees < amount * 360; degrees += 45) addEdgePoint(degrees);
  addEdgePoint(amount * 360);
  return points;
}

bool HasBorders(const SpriteDef& sprite) {
  return sprite.Border.Left + sprite.Border.Right + sprite.Border.Top + sprite.Border.Bottom > 0;
}

}  // namespace

void GuiImage::Describe(Schema<GuiImage>& schema) {
  schema.Inherit<GuiGraphic>();
  FIELDS(Sprite, Solid, KeepAspect, Tiled, Fill, PixelsPerUnit, AlphaThreshold);
  schema.Field("FillAmount", &GuiImage::Amount);
}

Vec2 GuiImage::PreferredSize() { return Sprite ? Sprite->PixelSize() : Vec2(0); }

void GuiImage::Refresh() {
  const Vec2 preferred = PreferredSize();
  if (std::exchange(LastPreferred, preferred) != preferred) ContentChanged();
}

Rect2 GuiImage::Frame(const Rect2& box) const {
  if (!KeepAspect || !Sprite) return box;
  const Vec2 scale = box.Size() / Sprite->PixelSize();
  // The smaller scale fits both sides: a 50 by 50 sprite in a 200 by 100 box has scales 4 and 2,
  // and becomes 100 by 100.
  return Rect2::Around(box.Center(), Sprite->PixelSize() * std::min(scale.x, scale.y));
}

Rect2 GuiImage::FilledPart(const Rect2& frame) const {
  const Vec2 empty = frame.Size() * (1 - FillAmount());
  Vec2 min = frame.Min(), max = frame.Max();
  if (Fill == GuiFill::Rightward) max.x -= empty.x;
  if (Fill == GuiFill::Leftward) min.x += empty.x;
  if (Fill == GuiFill::Upward) max.y -= empty.y;
  if (Fill == GuiFill::Downward) min.y += empty.y;
  return Rect2::Between(min, max);
}

void GuiImage::Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) {
  const Rect2 frame = Frame(box), filled = FilledPart(frame);
  const bool isCut = Fill != GuiFill::None && FillAmount() < 1;
  // A radial fill at zero still has its whole frame here, hence the test of the amount itself.
  if (filled.width <= 0 || filled.height <= 0 || (isCut && FillAmount() == 0)) return;
  const Rgba color = Color * tint;
  // The swapped sprite changes only what is painted; Frame and PreferredSize go on measuring
  // Sprite.
  const SpriteDef* sprite = (StateSprite ? StateSprite : Sprite).Get();
  if (!sprite) {
    if (Solid) list.AddRect(Texture::White(), place, filled, {}, color);
  } else if (Tiled) {
    list.AddTiled(*sprite, place, filled, sprite->PixelSize() / PixelsPerUnit, color);
  } else if (HasBorders(*sprite) && Fill < GuiFill::Clockwise) {
    // A bar shortens rather than being cut, and so keeps its rounded end.
    list.AddSprite(*sprite, place, filled, color, 1 / PixelsPerUnit);
  } else if (isCut) {
    DrawCut(list, place, *sprite, frame, color);
  } else {
    list.AddSprite(*sprite, place, frame, color);
  }
}

void GuiImage::DrawCut(DrawList& list, const Affine& place, const SpriteDef& sprite, const Rect2& frame,
                       Rgba color) const {
  // The frame stands for the untrimmed sprite, and the pixels cover only `drawn`. Untrimmed bounds
  // of -50 to 50 in a frame of 0 to 200 give scale 2 and origin 100; trimmed ones that start at
  // -40 then start at 20.
  const Vec2 scale = frame.Size() / sprite.UntrimmedBounds.Size();
  const Vec2 origin = frame.Min() - sprite.UntrimmedBounds.Min() * scale;
  const Rect2 drawn = Rect2::Between(origin + sprite.Bounds.Min() * scale, origin + sprite.Bounds.Max() * scale);
  std::vector<Vec2> points;
  if (Fill >= GuiFill::Clockwise) {
    points = Sweep(drawn, FillAmount(), Fill == GuiFill::Clockwise ? 1 : -1);
  } else {
    const Rect2 part = FilledPart(frame);
    points = {part.Min(), {part.Right(), part.y}, part.Max(), {part.x, part.Top()}};
    for (Vec2& point : points) point = glm::clamp(point, drawn.Min(), drawn.Max());
  }
  AddFan(list, *sprite.Texture, place, points, color,
         [&](Vec2 point) { return sprite.UvAt((point - origin) / scale); });
}

bool GuiImage::IsSolidAt(Vec2 point, const Rect2& box) const {
  if (AlphaThreshold <= 0 || !Sprite) return true;
  const Rect2 frame = Frame(box);
  // Contains comes first, so that AlphaAt gets a fraction between 0 and 1.
  return frame.Contains(point) && Sprite->AlphaAt((point - frame.Min()) / frame.Size()) >= AlphaThreshold;
}

void GuiRawImage::Describe(Schema<GuiRawImage>& schema) {
  schema.Inherit<GuiGraphic>();
  FIELDS(Part, Round);
}

Vec2 GuiRawImage::PreferredSize() { return Texture ? Texture->Size() * Part.Size() : Vec2(0); }

void GuiRawImage::Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) {
  if (!Texture) return;
  const auto uvAt = [&](Vec2 point) {
    const Vec2 fraction = Part.Min() + (point - box.Min()) / box.Size() * Part.Size();
    // Part counts upwards and the texture coordinate downwards: with the whole texture shown, the
    // box's lower edge gets 1.
    return Vec2(fraction.x, 1 - fraction.y);
  };
  if (!Round) {
    return list.AddRect(*Texture, place, box, {uvAt({box.x, box.Top()}), uvAt({box.Right(), box.y})}, Color * tint);
  }
  std::vector<Vec2> rim;
  for (float degrees = 0; degrees < 360; degrees += 5) {
    rim.push_back(box.Center() + Math::DirectionAt(degrees) * box.Size() * 0.5f);
  }
  AddFan(list, *Texture, place, rim, Color * tint, uvAt);
}

void GuiDrawables::WhenEnabled() {
  GuiGraphic::WhenEnabled();
  // Inactive drawables are included, so they are already on the layer if they are activated later.
  for (const Ref<Drawable>& drawable : GetNode().GetAllBelow<Drawable>(Among::All)) {
    drawable->GetNode().SetLayer(Layers::Id("UI"));
  }
}

void GuiDrawables::Draw(DrawList& list, const Affine&, const Rect2&, Rgba tint) {
  for (const Ref<Drawable>& drawable : GetNode().GetAllBelow<Drawable>()) {
    if (!drawable->IsActiveAndEnabled()) continue;
    list.SetMaterial(drawable->Material.Get(), drawable->ColorOverride.value_or(Rgba::White) * Color * tint);
    drawable->Draw(list);
  }
}
