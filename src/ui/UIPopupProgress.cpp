#include "ui/UIPopupProgress.h"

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

Ref<UIPopupProgress> UIPopupProgress::Play(const std::string&, Rgba, bool, float, ::Callback<>) {
  NotBuilt();
  return {};
}

void UIPopupProgress::Play(float, ::Callback<>) { NotBuilt(); }
void UIPopupProgress::SetValue(float, float) { NotBuilt(); }
bool UIPopupProgress::IsProgress() const {
  NotBuilt();
  return {};
}
void UIPopupProgress::Stop() { NotBuilt(); }
void UIPopupProgress::SetTitle(const std::string&) { NotBuilt(); }
void UIPopupProgress::Add(Ref<UIPopupProgress>) { NotBuilt(); }
void UIPopupProgress::Del(Ref<UIPopupProgress>) { NotBuilt(); }
void UIPopupProgress::UpdatePos() { NotBuilt(); }
void UIPopupProgress::Clear() { NotBuilt(); }
void UIPopupProgress::EachFrame() { NotBuilt(); }

REGISTER_COMPONENT(UIPopupProgress);

void UIPopupProgress::Describe(Schema<UIPopupProgress>& schema) {
  FIELDS(Title, StartTime, Duration, IsUpdate, Reverse);
}
