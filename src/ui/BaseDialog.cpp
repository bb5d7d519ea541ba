#include "ui/BaseDialog.h"

#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "ui/HudCover.h"
#include "ui/framework/UIWindowManager.h"

REGISTER_COMPONENT(BaseDialog);

void BaseDialog::Describe(Schema<BaseDialog>& schema) {
  FIELDS(Offset, UIOffset);
  schema.Order(1000);  // after the camera has followed the squad, or a plate would trail its owner by a frame
}

void BaseDialog::Init() {
  BaseUI::Init();
  GetNode().SetLocalScale(Vec3(1));
}

void BaseDialog::SetActive(bool active) {
  BaseUI::SetActive(active);
  if (active) UpdatePos();
}

void BaseDialog::OnUpdate() { UpdatePos(); }

void BaseDialog::AfterFrame() {
  OnUpdate();
  if (!GivesWayToHud()) return;
  const Ref<GuiGroup> group = GetNode().Get<GuiGroup>();
  if (group) group->Alpha = HudCover::Covers(MyRect()->ScreenBounds()) ? 0.f : 1.f;
}

void BaseDialog::SetDialog(Ref<SceneNode> owner, Vec3 offset, Vec3 uiOffset) {
  Init();
  Owner = owner;
  Offset = offset;
  UIOffset = uiOffset;
  UpdatePos();
}

void BaseDialog::SetOffset(Vec3 offset) {
  Offset = offset;
  UpdatePos();
}

void BaseDialog::UpdatePos() {
  if (!Owner) return;
  Vec3 screen = Util::WorldToScreenPoint(Owner->Position() + Offset);
  screen.z = 0;
  GetNode().SetPosition(screen + Extension::GetSizeByScreen(UIOffset));
}

Ref<SceneNode> BaseDialog::SpawnDialog(std::string_view name) {
  return ObjectPool::Spawn(name, UIWindowManager::Inst()->UIDialog);
}

bool BaseDialog::CountDown(float& remain, float total, const Ref<GuiImage>& gauge) {
  remain = std::max(0.0f, remain - Clock::Delta());
  const float rate = total > 0 ? remain / total : 0;
  gauge->SetFillAmount(1 - rate);
  return rate > 0;
}
