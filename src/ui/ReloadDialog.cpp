#include "ui/ReloadDialog.h"

#include "combat/BaseChar.h"
#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(ReloadDialog);

void ReloadDialog::Describe(Schema<ReloadDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Gage);
}

Ref<ReloadDialog> ReloadDialog::Create(Ref<BaseChar> owner) {
  const Ref<ReloadDialog> dialog = SpawnDialog<ReloadDialog>();
  if (!dialog) return nullptr;
  dialog->Set(owner);
  dialog->SetActive(false);
  return dialog;
}

void ReloadDialog::Set(Ref<BaseChar> c) {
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
  if (RemainReloadTime <= 0) return;
  RemainReloadTime = std::max(0.0f, RemainReloadTime - Clock::Delta());
  const float rate = ReloadTime > 0 ? RemainReloadTime / ReloadTime : 0;
  Gage->SetFillAmount(1 - rate);
  if (rate <= 0) SetActive(false);
}
