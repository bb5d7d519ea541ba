/*
 * Spawns a dialog placed one unit below its owner node and shows a value as its bar's fill.
 */
#include "ui/GateDialog.h"

#include "engine/gui/GuiImage.h"

REGISTER_COMPONENT(GateDialog);

void GateDialog::Describe(Schema<GateDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Bar);
}

Ref<GateDialog> GateDialog::Create(Ref<SceneNode> owner) {
  const Ref<GateDialog> dialog = SpawnDialog<GateDialog>();
  if (dialog) dialog->SetDialog(owner, Vec3(0, -1, 0), {});
  return dialog;
}

void GateDialog::SetValue(float cur, float max) {
  // A zero max empties the bar instead of dividing by zero; 30 of 120 fills a quarter.
  if (Bar) Bar->SetFillAmount(max != 0 ? cur / max : 0);
}
