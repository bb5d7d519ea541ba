#include "world/MinimapCamera.h"

void MinimapCamera::SetPlayer(Ref<SceneNode>, bool) { NotBuilt(); }

void MinimapCamera::UpdateMinMax() { NotBuilt(); }

void MinimapCamera::AfterFrame() {}

void MinimapCamera::OnDestroyed() { Singleton::OnDestroyed(); }
