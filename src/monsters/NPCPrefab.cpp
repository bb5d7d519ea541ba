/*
 * Keeps the sprites of an NPC's body in order: which sheet they show, how they sort, which way
 * they face and how they fade. The methods are independent of each other and walk the sprites
 * below the node afresh on each call. Sorting and fading touch only sprites on the objects' layer,
 * while flipping reaches all of them.
 */
#include "monsters/NPCPrefab.h"

#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "world/CameraAlphaObj.h"

REGISTER_COMPONENT(NPCPrefab);

void NPCPrefab::Describe(Schema<NPCPrefab>& schema) {
  schema.Inherit<Component>();
  FIELDS(InteractionPos, UseFlip, AlphaObj);
}

void NPCPrefab::UpdateAlphaObj() {
  if (!AlphaObj) return;
  std::vector<Ref<Drawable>> renderers;
  std::vector<Ref<SpriteView>> sprites;
  // Two lists are built: `sprites` holds all that fade, while `renderers` leaves out the
  // "SpriteChild" ones, so a child fades with the body but is not among the drawables given to
  // Init.
  for (const Ref<SpriteView>& sprite : GetNode().GetAllBelow<SpriteView>(Among::All)) {
    if (!sprite->Sprite() || sprite->SortingLayerId != SortingLayerUtil::OBJECT_ID()) continue;
    sprites.push_back(sprite);
    if (sprite->GetNode().Tag != "SpriteChild") renderers.push_back(sprite);
  }
  AlphaObj->Init(
      renderers,
      [sprites](float a) {
        // The callback owns a copy of the list and runs after this method has returned, so a
        // sprite may be gone by then.
        for (const Ref<SpriteView>& sprite : sprites) {
          if (sprite) sprite->Color.a = a;
        }
      },
      CameraAlphaObj::Fit::Shed);
}

void NPCPrefab::UpdateSorting() {
  const std::vector<Ref<SpriteView>> sprites = GetNode().GetAllBelow<SpriteView>(Among::All);
  const int object = SortingLayerUtil::OBJECT_ID();
  for (const Ref<SpriteView>& sprite : sprites) {
    if (!sprite->Sprite()) continue;
    // A copy of a collection is named "<collection>@<owner>"; the body shows the shared one.
    const std::string& sheet = sprite->Sprite()->SheetName;
    // A sheet "camp@guard" becomes "camp"; without an "@", find gives npos and the whole name is
    // kept.
    SpriteCollectionExtension::SetSprite(sprite, sheet.substr(0, sheet.find('@')), sprite->Sprite()->Name);
  }
  for (const Ref<SpriteView>& sprite : sprites) {
    if (sprite->SortingLayerId != object || sprite->GetNode().Tag == "SpriteChild") continue;
    sprite->SortingOrder = GameUtil::CalSortingOrder(sprite->GetNode().Position()) + SortingOrderUtil::GetValue(sprite);
  }
  // Needs the pass above to be done, because a child builds on its parent's new order: a parent at
  // 120 and a child value of 2 give 123. A child whose parent has no sprite keeps its order.
  for (const Ref<SpriteView>& sprite : sprites) {
    if (sprite->SortingLayerId != object || sprite->GetNode().Tag != "SpriteChild") continue;
    const Ref<SceneNode> parent = sprite->GetNode().Parent();
    const Ref<SpriteView> under = parent ? parent->Get<SpriteView>() : nullptr;
    if (under) sprite->SortingOrder = under->SortingOrder + SortingOrderUtil::GetValue(sprite) + 1;
  }
}

void NPCPrefab::SetFlip(bool flip) {
  if (!UseFlip) return;
  for (const Ref<SpriteView>& sprite : GetNode().GetAllBelow<SpriteView>(Among::All)) sprite->FlipX = flip;
}
