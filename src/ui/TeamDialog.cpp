#include "ui/TeamDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"

REGISTER_COMPONENT(TeamDialog);

void TeamDialog::Describe(Schema<TeamDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Ammo, BarHP, BarShield, Reload, Shield, Mag, IsShowMag);
}

Ref<TeamDialog> TeamDialog::Create(Ref<BaseChar> owner, bool showMag) {
  const Ref<TeamDialog> dialog = SpawnDialog<TeamDialog>();
  if (dialog) dialog->Set(owner, showMag);
  return dialog;
}

void TeamDialog::Set(Ref<BaseChar> c, bool showMag) {
  MyChar = c;
  Name->Text = c ? c->GetName() : std::string();
  UpdateNameColor();
  UpdateShield();
  if (c) SetDialog(c->NodeRef(), c->LocalTop * c->Scale(), {});
  Util::SetActive(Ammo, true);
  Util::SetActive(Reload, false);
  Util::SetActive(Mag, showMag);
  IsShowMag = showMag;
  CachedAmmo = -1;
  ReloadTime = ReloadEndTime = 0;
}

void TeamDialog::PlayReload(float reloadTime) {
  if (!IsShowMag) return;
  Util::SetActive(Ammo, false);
  Util::SetActive(Reload, true);
  Reload->SetFillAmount(0);
  ReloadTime = reloadTime;
  ReloadEndTime = Clock::Now() + reloadTime;
}

void TeamDialog::EndReload() {
  Util::SetActive(Ammo, true);
  Util::SetActive(Reload, false);
}

void TeamDialog::UpdateShield() {
  IsShield = MyChar && MyChar->IsEquiped(eItemType::Shield, 0);
  Util::SetActive(Shield, IsShield);
}

void TeamDialog::UpdateNameColor() {
  if (MyChar) Name->Color = MyChar->IsLeader() ? GameColor::LearderName : Rgba::White;
}

// A squad that stands close together would lay its plates over each other, name on name. The leader's plate keeps its
// place over the leader's head, and every other plate, in the order the plates were made, rises over each plate
// before it that it would cover. Each plate works out the whole stair from its owners' heads, not from where the
// others stood last frame, so the plates never wait on each other and settle the same way whichever moves first.
void TeamDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer || !Owner) return;
  std::vector<Ref<TeamDialog>> plates;
  for (const Ref<TeamDialog>& plate : layer->GetAllBelow<TeamDialog>()) {
    if (plate && !plate->Removed && plate->Owner && plate->GetNode().IsActiveInTree()) plates.push_back(plate);
  }
  std::ranges::stable_partition(
      plates, [](const Ref<TeamDialog>& plate) { return plate->MyChar && plate->MyChar->IsLeader(); });
  // Where a plate stands over its owner's head, as BaseDialog places it.
  const auto home = [](const TeamDialog& plate) {
    Vec3 screen = Util::WorldToScreenPoint(plate.Owner->Position() + plate.Offset);
    screen.z = 0;
    return screen + Extension::GetSizeByScreen(plate.UIOffset);
  };
  constexpr float kPlateGap = 1;  // screen pixels
  std::vector<Rect2> placed;
  for (const Ref<TeamDialog>& plate : plates) {
    const Vec3 at = home(*plate);
    Rect2 box = plate->MyRect()->ScreenBounds();
    box.x += at.x - plate->GetNode().Position().x;
    box.y += at.y - plate->GetNode().Position().y;
    const float start = box.y;
    for (size_t rises = 0; rises <= placed.size(); ++rises) {
      const auto covered = std::ranges::find_if(placed, [&](const Rect2& other) { return other.Overlaps(box); });
      if (covered == placed.end()) break;
      box.y = covered->Top() + kPlateGap;
    }
    if (plate.Get() == this) {
      GetNode().SetPosition(at + Vec3(0, box.y - start, 0));
      return;
    }
    placed.push_back(box);
  }
}

void TeamDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (!MyChar) return;
  if (IsShowMag) {
    // The text is laid out again only when the count changes.
    if (const int ammo = MyChar->CurAmmo(); ammo != CachedAmmo) {
      Ammo->Text = std::to_string(ammo);
      CachedAmmo = ammo;
    }
  }
  BarHP->SetFillAmount(MyChar->HPRate());
  if (IsShield) BarShield->SetFillAmount(MyChar->ShieldRate());
  if (IsShowMag && ReloadEndTime > 0) {
    // A reload of no length is full at once.
    const float fill = ReloadTime > 0 ? 1 - (ReloadEndTime - Clock::Now()) / ReloadTime : 1;
    Reload->SetFillAmount(fill);
    if (fill >= 1) ReloadTime = ReloadEndTime = 0;
  }
}
