#include "ui/UIWindowWorldMain.h"

void UIWindowWorldMain::AddMission(Shared<UserMission>) { NotBuilt(); }

void UIWindowWorldMain::CompleteMission(const std::string&) { NotBuilt(); }

void UIWindowWorldMain::UpdateMissionList() { NotBuilt(); }

void UIWindowWorldMain::UpdateUI() { NotBuilt(); }

void UIWindowWorldMain::Refresh() { NotBuilt(); }
void UIWindowWorldMain::PlayActiveSkill(Ref<TeamChar>, Shared<const ActiveSkillInfo>) { NotBuilt(); }
