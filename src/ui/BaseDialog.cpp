/*
 * Keeps a widget over its owner on the screen and makes it transparent where it may not be seen.
 * AfterFrame moves it first, through OnUpdate and UpdatePos, and only then tests its rectangle, so
 * the tests see this frame's place. The squad's plates are gathered afresh for each dialog that
 * gives way to them, and RiseClearOf turns them into a lift above the home position.
 */
#include "ui/BaseDialog.h"

#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/Screen.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "ui/HudCover.h"
#include "ui/TeamDialog.h"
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
  if (!group) return;
  const Rect2 box = MyRect()->ScreenBounds();
  // Hiding by alpha leaves the dialog active, so it keeps being updated and can reappear once it
  // is clear.
  group->Alpha = HudCover::Covers(box) ? 0.f : 1.f;
  if (!HidesWhereCut() || group->Alpha <= 0) return;
  // One moved in to the screen's edge stands on it, give or take the rounding; no more than this is a cut.
  constexpr float kEdgeSlack = 0.5f;
  // A box at x = -0.3 shrinks to start at 0.2 and stays; one at -0.8 starts at -0.3 and is hidden.
  const Rect2 inner = box.Grown(-kEdgeSlack);
  const Vec2 screen = Screen::Size();
  if (inner.x < 0 || inner.y < 0 || inner.Right() > screen.x || inner.Top() > screen.y) group->Alpha = 0;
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

namespace {

// The dialog's rectangle on the screen, as it would lie with its node at `at`.
Rect2 BoxAt(const BaseDialog& dialog, Vec3 at) {
  // A move changes neither the box's size nor its distance from the node, so shifting it by the
  // difference is enough and the node need not be moved.
  Rect2 box = dialog.MyRect()->ScreenBounds();
  const Vec3 now = dialog.GetNode().Position();
  box.x += at.x - now.x;
  box.y += at.y - now.y;
  return box;
}

}  // namespace

void BaseDialog::UpdatePos() {
  if (!Owner) return;
  Vec3 home = HomePosition();
  // Measured from home, not from where the dialog now stands: one already lifted would meet no
  // plate, get a rise of 0 and drop back, jumping up and down from frame to frame.
  if (GivesWayToSquad()) home.y += RiseClearOf(BoxAt(*this, home), SquadPlates(), 2);
  GetNode().SetPosition(home);
}

Vec3 BaseDialog::HomePosition() const {
  Vec3 screen = Util::WorldToScreenPoint(Owner->Position() + Offset);
  screen.z = 0;
  return screen + Extension::GetSizeByScreen(UIOffset);
}

Ref<SceneNode> BaseDialog::SpawnDialog(std::string_view name) {
  return ObjectPool::Spawn(name, UIWindowManager::Inst()->UIDialog);
}

bool BaseDialog::CountDown(float& remain, float total, const Ref<GuiImage>& gauge) {
  remain = std::max(0.0f, remain - Clock::Delta());
  // With 0.5 left of 2 the rate is 0.25 and the gauge is filled to 0.75. A total of 0 skips the
  // division.
  const float rate = total > 0 ? remain / total : 0;
  gauge->SetFillAmount(1 - rate);
  return rate > 0;
}

std::vector<Rect2> BaseDialog::SquadPlates() {
  std::vector<Rect2> plates;
  if (!UIWindowManager::IsValid() || !UIWindowManager::Inst()->UIDialog) return plates;
  for (const Ref<TeamDialog>& plate : OnLayer<TeamDialog>(*UIWindowManager::Inst()->UIDialog)) {
    // The layer's list also holds plates that are hidden or removed, and nothing should make way
    // for those.
    if (plate && !plate->Removed && plate->Owner && plate->GetNode().IsActiveInTree())
      plates.push_back(plate->MyRect()->ScreenBounds());
  }
  return plates;
}

float BaseDialog::RiseClearOf(Rect2 box, const std::vector<Rect2>& obstacles, float gap) {
  const float start = box.y;
  // Each rise can meet another obstacle, so the search starts over; the count bounds it. With gap
  // 1, a box from 10 to 15 that meets one from 8 to 14 goes to 15, there meets one from 15 to 20
  // and goes to 21: a rise of 11.
  for (size_t rises = 0; rises <= obstacles.size(); ++rises) {
    const auto covered = std::ranges::find_if(obstacles, [&](const Rect2& other) { return other.Overlaps(box); });
    if (covered == obstacles.end()) break;
    box.y = covered->Top() + gap;
  }
  return box.y - start;
}

float BaseDialog::SinkClearOf(Rect2 box, const std::vector<Rect2>& obstacles, float gap) {
  const float start = box.y;
  for (size_t sinks = 0; sinks <= obstacles.size(); ++sinks) {
    const auto covered = std::ranges::find_if(obstacles, [&](const Rect2& other) { return other.Overlaps(box); });
    if (covered == obstacles.end()) break;
    // y is the lower edge, so the box's own height comes off too, to bring its top below the
    // obstacle.
    box.y = covered->y - gap - box.height;
  }
  return start - box.y;
}
