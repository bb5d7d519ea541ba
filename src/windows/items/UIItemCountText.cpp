#include "windows/items/UIItemCountText.h"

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

void UIItemCountText::UpdateCount() { NotBuilt(); }
void UIItemCountText::UpdateLayout() { NotBuilt(); }
void UIItemCountText::Refresh(const std::string&) { NotBuilt(); }
void UIItemCountText::Clear() { NotBuilt(); }
void UIItemCountText::WhenStarted() { NotBuilt(); }
void UIItemCountText::WhenEnabled() { NotBuilt(); }
void UIItemCountText::WhenDestroyed() { NotBuilt(); }
Routine UIItemCountText::RebuildLater() {
  NotBuilt();
  return {};
}

REGISTER_COMPONENT(UIItemCountText);

void UIItemCountText::Describe(Schema<UIItemCountText>& schema) {
  FIELDS(Format, ItemID, Layouts, MyText, Count, Valid);
}
