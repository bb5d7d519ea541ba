#include "windows/map/UIWindowWorldMissionA.h"

void LayoutItemWorldMissionA::OnAwake() { NotBuilt(); }

void LayoutItemWorldMissionA::OnItemClick() { NotBuilt(); }

void UIWindowWorldMissionA::Show() { NotBuilt(); }

void LayoutItemWorldMissionA::Init(Ref<UIWindow>, Ref<SceneNode>, int, Shared<const WorldMissionAInfo>) { NotBuilt(); }
