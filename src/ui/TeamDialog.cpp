/*
 * Fills a squad member's plate by polling: ammo, HP, shield and reload progress are read from the
 * character and the clock in each OnUpdate. The name colour and whether a shield is held are not
 * polled, so UpdateNameColor and UpdateShield must be called when those change.
 */
#include "ui/TeamDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "ui/FieldPlates.h"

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
  // Assigned first because UpdateNameColor and UpdateShield below read it.
  MyChar = c;
  Name->Text = c ? c->GetName() : std::string();
  UpdateNameColor();
  UpdateShield();
  if (c) SetDialog(c->NodeRef(), c->LocalTop * c->Scale(), {});
  Util::SetActive(Ammo, true);
  Util::SetActive(Reload, false);
  Util::SetActive(Mag, showMag);
  IsShowMag = showMag;
  // No count yet, so the next OnUpdate writes the text even for 0 rounds.
  CachedAmmo = -1;
  ReloadTime = ReloadEndTime = 0;
}

void TeamDialog::PlayReload(float reloadTime) {
  if (!IsShowMag) return;
  Util::SetActive(Ammo, false);
  Util::SetActive(Reload, true);
  Reload->SetFillAmount(0);
  ReloadTime = reloadTime;
  // An end time is stored rather than a remainder, so nothing has to be counted down each frame.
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

void TeamDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  // Replaces the place the base has just chosen; without an owner the base's stands.
  if (Owner) GetNode().SetPosition(FieldPlates::PositionOf(*this));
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
    // With a 2 s reload and 1.5 s to go, the fill is 1 - 1.5 / 2 = 0.25.
    Reload->SetFillAmount(fill);
    // Only the timing ends here: the full bar stays up until EndReload brings the rounds back.
    if (fill >= 1) ReloadTime = ReloadEndTime = 0;
  }
}
