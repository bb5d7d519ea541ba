#include "windows/widgets/UIItemFormationTeam.h"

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

void UIItemFormationTeam::Set(Shared<UserChar>) { NotBuilt(); }
void UIItemFormationTeam::OnChangeLeader() { NotBuilt(); }
void UIItemFormationTeam::OnChangePos() { NotBuilt(); }
void UIItemFormationTeam::OnBaseCamp() { NotBuilt(); }

REGISTER_COMPONENT(UIItemFormationTeam);

void UIItemFormationTeam::Describe(Schema<UIItemFormationTeam>& schema) { FIELDS(Char, Name, Leader, Team); }
