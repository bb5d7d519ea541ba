/*
 * Fills a gauge just below a character's position while a cast lasts, then runs a callback. Play
 * stores both the duration and the callback, and OnUpdate counts down; a cast ended early by Stop
 * or Remove does not run its callback.
 */
#include "ui/CastingDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(CastingDialog);

void CastingDialog::Describe(Schema<CastingDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage);
}

Ref<CastingDialog> CastingDialog::Create(Ref<BaseChar> owner) { return SpawnSet<CastingDialog>(owner, false); }

void CastingDialog::Set(Ref<BaseChar> c) {
  if (!c) return;
  Stop();
  SetDialog(c->NodeRef(), Vec3(0, -0.2f, 0), {});
}

void CastingDialog::Play(float duration, ::Callback<> callback) {
  UpdatePos();
  SetActive(true);
  Callback = std::move(callback);
  CastringTime = RemainCastringTime = duration;
  Gage->SetFillAmount(0);
}

void CastingDialog::Stop() {
  RemainCastringTime = 0;
  SetActive(false);
}

void CastingDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (RemainCastringTime <= 0) return;
  if (CountDown(RemainCastringTime, CastringTime, Gage)) return;
  // Stopping after the callback would cut off a bar that the callback had just started.
  Stop();
  // Taken first: the callback may play the bar again.
  Callback.Take()();
}

void CastingDialog::Remove() {
  Stop();
  BaseDialog::Remove();
}
