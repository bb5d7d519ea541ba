/*
 * Makes a ground shadow that is either placed by hand or follows a node. UpdateFollow compares the
 * node's position and Height with the cached values and redoes the placing when one has changed.
 */
#include "combat/body/Shadow.h"

#include "combat/ObjectManager.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(Shadow);

void Shadow::Describe(Schema<Shadow>& schema) { FIELDS(Sprite); }

Ref<Shadow> Shadow::Create(Vec3 size, Vec3 pos, Ref<SceneNode> parent) {
  const Ref<Shadow> shadow = ObjectPool::SpawnInstantiate<Shadow>(parent ? parent : ObjectManager::Node());
  if (shadow) shadow->Set(size, pos);
  return shadow;
}

Ref<Shadow> Shadow::CreateFollow(Vec3 size, Vec3 pos, Ref<SceneNode> follow) {
  const Ref<Shadow> shadow = Create(size, pos, nullptr);
  if (shadow) shadow->SetFollow(follow);
  return shadow;
}

void Shadow::Set(Vec3 size, Vec3 pos) {
  Trans = NodeRef();
  SpriteCollectionExtension::SetSprite(Sprite, "Game", "shadow");
  Sprite->SortingLayerId = SortingLayerUtil::BG_ID();
  Sprite->SortingOrder = 100;
  SetAlpha(FullAlpha);
  SetSize(size);
  SetPos(pos);
}

void Shadow::SetFollow(Ref<SceneNode> follow) {
  Follow = follow;
  UpdateFollow();
}

void Shadow::SetAlpha(float a) { Sprite->Color.a = a; }

void Shadow::SetSize(Vec3 size) {
  Size = size;
  GetNode().SetLocalScale(size);
}

void Shadow::SetPos(Vec2 pos) {
  CachedPos = ToVec3(pos);
  GetNode().SetLocalPosition(CachedPos);
}

void Shadow::UpdateFollow() {
  if (!Follow || (CachedPos == Follow->Position() && CachedHeight == Height)) return;
  SetPos(Follow->Position());
  // The cached height counts too: on landing, Height is already 0, but the lowered position and
  // smaller scale still have to be undone.
  if (Height != 0 || CachedHeight != 0) UpdateHeight();
}

void Shadow::UpdateHeight() {
  // CachedPos keeps the followed position without the drop, as UpdateFollow compares against it.
  GetNode().SetLocalPosition(CachedPos - Vec3(0, Height, 0));
  // Full size up to height 1, then shrinking to half: 1.25 gives 0.8, and 2 or more gives 0.5.
  GetNode().SetLocalScale(Size * (Height <= 1 ? 1 : std::max(1 / Height, 0.5f)));
  CachedHeight = Height;
}

void Shadow::Remove() {
  Follow = nullptr;
  // Hides it at once, as the destruction waits for the end of the frame.
  GetNode().SetActive(false);
  GetNode().Destroy();
}
