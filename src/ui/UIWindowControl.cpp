#include "ui/UIWindowControl.h"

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

void UIWindowControl::UpdateItem(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateTacticals() { NotBuilt(); }

void UIWindowControl::UpdateTacticalDesc() { NotBuilt(); }

void UIWindowControl::SetTeamHighlight(bool) { NotBuilt(); }

void UIWindowControl::OnFishing(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateCP() { NotBuilt(); }

void UIWindowControl::UpdateTeams() { NotBuilt(); }

void UIWindowControl::UpdateTeam(const std::string&) { NotBuilt(); }

void UIWindowControl::PlayLevelUp(const std::string&) { NotBuilt(); }

void UIWindowControl::UpdateTutorial() { NotBuilt(); }
