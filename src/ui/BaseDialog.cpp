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
  if (Owner) GetNode().SetPosition(HomePosition());
}

Vec3 BaseDialog::HomePosition() const {
  Vec3 screen = Util::WorldToScreenPoint(Owner->Position() + Offset);
  screen.z = 0;
  return screen + Extension::GetSizeByScreen(UIOffset);
}

Vec3 BaseDialog::StairPosition(const BaseDialog& self, const std::vector<Ref<BaseDialog>>& inOrder) {
  constexpr float kGap = 1;  // screen pixels
  std::vector<Rect2> placed;
  for (const Ref<BaseDialog>& dialog : inOrder) {
    if (!dialog || !dialog->Owner) continue;
    const Vec3 home = dialog->HomePosition();
    const Vec3 now = dialog->GetNode().Position();
    Rect2 box = dialog->MyRect()->ScreenBounds();
    box.x += home.x - now.x;
    box.y += home.y - now.y;
    const float start = box.y;
    for (size_t rises = 0; rises <= placed.size(); ++rises) {
      const auto covered = std::ranges::find_if(placed, [&](const Rect2& other) { return other.Overlaps(box); });
      if (covered == placed.end()) break;
      box.y = covered->Top() + kGap;
    }
    if (dialog.Get() == &self) return home + Vec3(0, box.y - start, 0);
    placed.push_back(box);
  }
  return self.Owner ? self.HomePosition() : self.GetNode().Position();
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
