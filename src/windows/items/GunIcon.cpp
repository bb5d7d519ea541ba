#include "windows/items/GunIcon.h"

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

void GunIcon::Set(const std::string&) { NotBuilt(); }
void GunIcon::SetPos(Vec3) { NotBuilt(); }
void GunIcon::SetPos(Shared<const WeaponInfo>) { NotBuilt(); }
void GunIcon::SetColor(Rgba) { NotBuilt(); }
void GunIcon::SetMaterial(Shared<Material>) { NotBuilt(); }

REGISTER_COMPONENT(GunIcon);

void GunIcon::Describe(Schema<GunIcon>& schema) { FIELDS(Body, Gun, Mag, Grip, Stock, Laser, Light, Sight, Muzzle); }
