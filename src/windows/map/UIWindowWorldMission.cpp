#include "windows/map/UIWindowWorldMission.h"

void LayoutItemWorldMission::OnAwake() { NotBuilt(); }

void LayoutItemWorldMission::OnItemClick() { NotBuilt(); }

void UIWindowWorldMission::Show() { NotBuilt(); }

void LayoutItemWorldMission::Init(Ref<UIWindow>, Ref<SceneNode>, int, Shared<const WorldMissionInfo>) { NotBuilt(); }
