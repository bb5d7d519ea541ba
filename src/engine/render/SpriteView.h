#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteDef.h"

class SpriteSheet;

// Shows one sprite in the world, with its pivot on the node.
class SpriteView : public Drawable {
 public:
  // Templates give "Sprite" as "<sheet>/<sprite>".
  static void Describe(Schema<SpriteView>& schema);

  const Shared<const SpriteDef>& Sprite() const { return sprite; }
  // Empty shows nothing.
  void SetSprite(Shared<const SpriteDef> value);
  // False, with the picture kept, when there is no such sheet or sprite.
  bool SetSprite(const Shared<SpriteSheet>& sheet, std::string_view name);
  // Another sprite of the current one's sheet.
  bool SetSprite(std::string_view name);

  // Scale with the flips applied: from the sprite's own space to the node's.
  Vec2 SignedScale() const { return Scale * Vec2(FlipX ? -1 : 1, FlipY ? -1 : 1); }
  std::optional<Rect2> LocalBounds() const override;
  void Prefetch() const override;
  // A subclass draws itself in DrawPlaced.
  void Draw(DrawList& list) final { DrawPlaced(list, Placement()); }
  void DrawPlaced(DrawList& list, const Affine& placement) override;
  // A plain sprite view, without a mask and drawn as one quad, keeps a record.
  bool Keep(DrawRecord& record, DrawnRecord& drawn, const Affine& placement) const override;
  // Whether its own fields are still those that the record was made of.
  bool IsAsKept(const DrawRecord& record) const {
    return sprite.Get() == record.Sprite && Color == record.Color && Scale == record.Scale && Size == record.Size &&
           FlipX == record.FlipX && FlipY == record.FlipY && SortingLayerId == record.SortingLayerId &&
           SortingOrder == record.SortingOrder && Material.Get() == record.Material &&
           ColorOverride == record.ColorOverride && !Mask.Get();
  }
  void WhenEnabled() override;

  Rgba Color{1, 1, 1, 1};
  Vec2 Scale{1, 1};
  bool FlipX = false;
  bool FlipY = false;
  Vec2 Size{0, 0};  // world units; unless zero, the frame is stretched to this, keeping its nine-slice borders

  // Raised after the sprite has changed or been cleared, so that solids can be rebuilt from its colliders.
  Signal<> SpriteChanged;

 protected:
  Affine Scaling() const;
  // The frame at another size, with the pivot at the same fraction of it.
  Rect2 FrameOfSize(Vec2 size) const;

 private:
  Shared<const SpriteDef> sprite;
};
