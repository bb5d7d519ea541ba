#include "windows/widgets/UIItemSkillInfo.h"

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

void UIItemSkillInfo::ResetInfo() { NotBuilt(); }
void UIItemSkillInfo::Set(Shared<const SkillTreeInfo>, Shared<UserChar>, ::Callback<>) { NotBuilt(); }
void UIItemSkillInfo::UpdateInfo() { NotBuilt(); }
void UIItemSkillInfo::Set(Shared<const ActiveSkillInfo>) { NotBuilt(); }
void UIItemSkillInfo::OnAction() { NotBuilt(); }

REGISTER_COMPONENT(UIItemSkillInfo);

void UIItemSkillInfo::Describe(Schema<UIItemSkillInfo>& schema) {
  FIELDS(Title, SubTitle, Icon, CurTitle, CurDesc, UpgradeTitle, UpgradeDesc, Contents, Action, Condition, CurInfo,
         UpgradeInfo);
}
