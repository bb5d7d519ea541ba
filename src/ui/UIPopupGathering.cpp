#include "ui/UIPopupGathering.h"

#include "combat/TeamChar.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiToggle.h"
#include "engine/render/Camera.h"
#include "monsters/EnemyChar.h"
#include "presentation/sprites/GunSprite.h"
#include "windows/items/UIGun.h"
#include "windows/items/UIItemBuff.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/items/UIItemWeapon.h"
#include "windows/widgets/UIChar.h"
#include "world/DropItemBox.h"

Ref<UIPopupGathering> UIPopupGathering::Show(Ref<GatheringObject>, ::Callback<>) {
  NotBuilt();
  return {};
}
void UIPopupGathering::Set(Ref<GatheringObject>) { NotBuilt(); }
void UIPopupGathering::OnPickUpAll() { NotBuilt(); }
void UIPopupGathering::RemoveItems(int) { NotBuilt(); }
void UIPopupGathering::RemovePooly() { NotBuilt(); }

REGISTER_COMPONENT(UIPopupGathering);

void UIPopupGathering::Describe(Schema<UIPopupGathering>& schema) { FIELDS(ItemNode); }
