#include "ui/UIPopupMonologue.h"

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

void UIPopupMonologue::Show(const std::string&, const std::string&, float, bool, const std::vector<std::string>&) {
  NotBuilt();
}
void UIPopupMonologue::Show(const std::string&, const std::vector<std::string>&, float, bool,
                            const std::vector<std::string>&) {
  NotBuilt();
}

bool UIPopupMonologue::Confirm(const std::string&, const std::string&) const {
  NotBuilt();
  return {};
}
void UIPopupMonologue::Play(Data) { NotBuilt(); }
void UIPopupMonologue::Play(const std::string&, const std::string&, bool) { NotBuilt(); }
void UIPopupMonologue::SetLine(int) { NotBuilt(); }
void UIPopupMonologue::OnNext() { NotBuilt(); }
void UIPopupMonologue::PlayNext() { NotBuilt(); }
void UIPopupMonologue::AfterFrame() { NotBuilt(); }

REGISTER_COMPONENT(UIPopupMonologue);

void UIPopupMonologue::Describe(Schema<UIPopupMonologue>& schema) {
  FIELDS(Char, Bg, Contents, Group, WarningTween, EndTime, IsUpdate);
}
