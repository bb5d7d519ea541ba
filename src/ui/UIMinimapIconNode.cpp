#include "ui/UIMinimapIconNode.h"

void UIMinimapIconNode::AddIcon(Ref<BaseObject>) { NotBuilt(); }

void UIMinimapIconNode::DelIcon(Ref<BaseObject>, bool) { NotBuilt(); }

void UIMinimapIconNode::UpdateIcons(const std::vector<Ref<TeamChar>>&) { NotBuilt(); }

void UIMinimapIconNode::UpdateTeamIcon(Ref<BaseChar>) { NotBuilt(); }

Ref<UIItemMinimapIcon> UIMinimapIconNode::GetIcon(Ref<BaseObject>) const {
  NotBuilt();
  return {};
}
