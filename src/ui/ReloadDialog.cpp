/*
 * Runs the reload bar: PlayReload sets the full and the remaining time alike, and OnUpdate counts
 * down the second against the first until the bar is hidden.
 */
#include "ui/ReloadDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(ReloadDialog);

void ReloadDialog::Describe(Schema<ReloadDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage);
}

Ref<ReloadDialog> ReloadDialog::Create(Ref<BaseChar> owner) { return SpawnSet<ReloadDialog>(owner, false); }

void ReloadDialog::Set(Ref<BaseChar> c) {
  // A null character leaves the dialog attached as it was.
  if (c) SetDialog(c->NodeRef(), c->LocalTop, {});
}

void ReloadDialog::PlayReload(float time) {
  UpdatePos();
  SetActive(true);
  ReloadTime = RemainReloadTime = time;
  Gage->SetFillAmount(0);
}

void ReloadDialog::Stop() {
  RemainReloadTime = 0;
  SetActive(false);
}

void ReloadDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  // With no time remaining, after Stop for one, the bar is left alone.
  if (RemainReloadTime <= 0) return;
  if (!CountDown(RemainReloadTime, ReloadTime, Gage)) SetActive(false);
}
