/*
 * Runs a timed bar: Play starts the count, OnUpdate advances it through CountDown, and Stop zeroes
 * it and hides the dialog.
 */
#include "ui/ProgressDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(ProgressDialog);

void ProgressDialog::Describe(Schema<ProgressDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage, Title);
}

Ref<ProgressDialog> ProgressDialog::Create(Ref<BaseChar> owner) { return SpawnSet<ProgressDialog>(owner, false); }

void ProgressDialog::Set(Ref<BaseChar> c) {
  if (!c) return;
  // A newly set dialog stays hidden until Play.
  Stop();
  SetDialog(c->NodeRef(), Vec3(0, -0.2f, 0), {});
}

void ProgressDialog::Play(float duration) {
  // Placed before it is shown, so it does not appear where it last stood.
  UpdatePos();
  SetActive(true);
  CastringTime = RemainCastringTime = duration;
  Gage->SetFillAmount(0);
}

void ProgressDialog::Stop() {
  RemainCastringTime = 0;
  SetActive(false);
}

void ProgressDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (RemainCastringTime <= 0) return;
  if (!CountDown(RemainCastringTime, CastringTime, Gage)) Stop();
}

// Stopped first, so no time left over goes with the dialog.
void ProgressDialog::Remove() {
  Stop();
  BaseDialog::Remove();
}
