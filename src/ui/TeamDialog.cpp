#include "ui/TeamDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"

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
// place over the leader's head, and the others stand in a stair over it, always taken in the same order.
void TeamDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer || !Owner) return;
  std::vector<Ref<BaseDialog>> plates;
  for (const Ref<TeamDialog>& plate : OnLayer<TeamDialog>(*layer)) {
    if (plate && !plate->Removed && plate->Owner && plate->GetNode().IsActiveInTree()) plates.push_back(plate);
  }
  std::ranges::stable_partition(plates, [](const Ref<BaseDialog>& plate) {
    const auto& owner = static_cast<const TeamDialog&>(*plate).MyChar;
    return owner && owner->IsLeader();
  });
  GetNode().SetPosition(StairPosition(*this, plates));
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
