/*
 * Finds a UI element's surroundings and returns it to the pool.
 */
#include "ui/framework/BaseUI.h"

#include "foundation/ObjectPool.h"
#include "ui/framework/UIWindow.h"

REGISTER_COMPONENT(BaseUI);

Ref<UIWindow> BaseUI::ParentWin() { return Util::GetComponentInParent(this, _parentWin); }

Ref<GuiRect> BaseUI::ParentRect() const {
  const Ref<SceneNode> parent = GetNode().Parent();
  return parent ? parent->Get<GuiRect>() : nullptr;
}

void BaseUI::RemovePooly() {
  // Remove is virtual, so a subclass cleans up before the pool takes it.
  Remove();
  ObjectPool::Despawn(this);
}
