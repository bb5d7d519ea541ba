#include "windows/widgets/UIItemChar.h"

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

Ref<UIItemChar> UIItemChar::Spawn(std::string_view, Ref<SceneNode>) {
  NotBuilt();
  return {};
}
void UIItemChar::Set(const std::string&, ::Callback<>) { NotBuilt(); }
void UIItemChar::SetCharUI(const std::string&) { NotBuilt(); }
void UIItemChar::OnClick() { NotBuilt(); }

REGISTER_COMPONENT(UIItemChar);

void UIItemChar::Describe(Schema<UIItemChar>& schema) { FIELDS(Char, Name); }
