#include "ui/UIWindowControl.h"

#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/SemiAutoCtrl.h"
#include "ui/controls/TouchCtrl.h"
#include "ui/controls/TouchUtil.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlSetting.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemControlTeamInventory.h"
#include "ui/controls/UIItemFireTypeSetting.h"
#include "ui/controls/UIItemFormationSetting.h"
#include "ui/controls/UIItemGathering.h"
#include "ui/controls/UIItemGauge.h"
#include "ui/controls/UIItemTacticalBtn.h"
#include "ui/controls/UIItemUseSlot.h"
#include "ui/controls/UIMoveCtrl.h"

REGISTER_COMPONENT(UIWindowControl);

void UIWindowControl::Describe(Schema<UIWindowControl>& schema) { schema.Inherit<UIWindow>(); }

Ref<TeamChar> UIWindowControl::LeaderInst() {
  NotBuilt();
  return nullptr;
}

void UIWindowControl::SetEnable(bool) { NotBuilt(); }

void UIWindowControl::UpdateItem(const std::string&) { NotBuilt(); }

void UIWindowControl::OnEnabled() { NotBuilt(); }

void UIWindowControl::OnDisabled() { NotBuilt(); }

void UIWindowControl::Show() { NotBuilt(); }

bool UIWindowControl::ConfirmPressShoot() const {
  NotBuilt();
  return IsPressShoot;
}

void UIWindowControl::Reload(bool) { NotBuilt(); }

void UIWindowControl::StopFishing() { NotBuilt(); }

void UIWindowControl::UpdateInjury(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateGrenade() { NotBuilt(); }

void UIWindowControl::UpdateTeamBuff() { NotBuilt(); }

void UIWindowControl::UpdateTeamBuff(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateTacticals() { NotBuilt(); }

void UIWindowControl::UpdateTacticalDesc() { NotBuilt(); }

void UIWindowControl::SetTeamHighlight(bool) { NotBuilt(); }

void UIWindowControl::OnFishing(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateCP() { NotBuilt(); }

void UIWindowControl::UpdateTeams() { NotBuilt(); }

void UIWindowControl::UpdateTeam(const std::string&) { NotBuilt(); }

void UIWindowControl::PlayLevelUp(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateTutorial() { NotBuilt(); }

void UIWindowControl::EachFrame() {}

void UIWindowControl::AfterFrame() {}
