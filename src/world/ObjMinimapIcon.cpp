/*
 * Makes marks for world objects and keeps them in one static list, through which Find, Remove and
 * ShowAll reach them. A new mark stays hidden until Show, then follows its owner after each frame.
 * Create and ShowAll sweep dead handles out of the list, and a mark also takes itself out when it
 * is destroyed.
 */
#include "world/ObjMinimapIcon.h"

#include "combat/ObjectManager.h"
#include "data/common/SpriteInfo.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/render/SpriteView.h"
#include "foundation/BaseObject.h"
#include "foundation/ObjectPool.h"

REGISTER_COMPONENT(ObjMinimapIcon);

namespace {

constexpr float kIconScale = 12;

// Icons of a scene that is gone are destroyed with it; their handles say so.
void DropDead() {
  std::erase_if(*ObjMinimapIcon::List, [](const Ref<ObjMinimapIcon>& icon) { return !icon; });
}

}  // namespace

void ObjMinimapIcon::Describe(Schema<ObjMinimapIcon>& schema) { FIELDS(Sprite, Tween); }

Ref<ObjMinimapIcon> ObjMinimapIcon::Create(Ref<BaseObject> owner, Rgba color, const std::string& iconName,
                                           int layerID) {
  const auto icon = ObjectPool::SpawnInstantiate<ObjMinimapIcon>(ObjectManager::Node());
  if (!icon) return {};
  icon->Set(owner, color, iconName, layerID);
  DropDead();
  List->push_back(icon);
  return icon;
}

Ref<ObjMinimapIcon> ObjMinimapIcon::Find(Ref<BaseObject> owner) {
  if (!owner) return {};
  for (const Ref<ObjMinimapIcon>& icon : *List) {
    // Find does not sweep, so dead handles may still be in the list and are stepped over. Of
    // several marks with one owner, the earliest made is returned.
    if (icon && icon->Owner == owner) return icon;
  }
  return {};
}

void ObjMinimapIcon::Set(Ref<BaseObject> owner, Rgba color, const std::string& iconName, int layerID) {
  Owner = owner;
  Trans = NodeRef();
  GetNode().SetLocalScale({kIconScale, kIconScale, 1});
  if (Sprite) {
    SPRITE_INFO::SetSprite(Sprite, iconName);
    Sprite->Color = color;
    Sprite->SortingLayerId = layerID;
  }
  GetNode().SetActive(false);
}

void ObjMinimapIcon::Show(bool show) {
  GetNode().SetActive(show);
  if (!show) return;
  // Placed before the tween starts, so that it does not appear where it last stood. Without an
  // owner it stays where it is.
  if (Owner) GetNode().SetPosition(Owner->GetNode().Position());
  if (Tween) Tween->Restart();
}

void ObjMinimapIcon::Remove(Ref<BaseObject> owner) {
  const Ref<ObjMinimapIcon> icon = Find(owner);
  if (!icon) return;
  icon->Owner = nullptr;
  icon->GetNode().SetActive(false);
  // Taken out before Destroy, so the erase in WhenDestroyed finds nothing left to do.
  std::erase(*List, icon);
  icon->GetNode().Destroy();
}

void ObjMinimapIcon::ShowAll(bool show) {
  DropDead();
  // Loops over a copy, because a mark made or destroyed while another is shown would change List
  // and invalidate the iterators.
  for (const Ref<ObjMinimapIcon>& icon : std::vector(*List)) {
    if (icon) icon->Show(show);
  }
}

void ObjMinimapIcon::AfterFrame() {
  if (Owner) GetNode().SetPosition(Owner->GetNode().Position());
}

void ObjMinimapIcon::WhenDestroyed() { std::erase(*List, Ref<ObjMinimapIcon>(this)); }
