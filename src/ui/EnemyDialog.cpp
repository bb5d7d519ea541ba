#include "ui/EnemyDialog.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "monsters/EnemyChar.h"
#include "ui/FieldPlates.h"

REGISTER_COMPONENT(EnemyDialog);

void EnemyDialog::Describe(Schema<EnemyDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, HP);
}

Ref<EnemyDialog> EnemyDialog::Create(Ref<EnemyChar> owner) {
  const Ref<EnemyDialog> dialog = SpawnDialog<EnemyDialog>();
  if (dialog) dialog->Set(owner);
  return dialog;
}

void EnemyDialog::Set(Ref<EnemyChar> c) {
  MyChar = c;
  if (!c) return;
  Name->Text = Format("{0} {1}", STRING::GetFormat("TXT_LV", c->Level()), c->GetName());
  SetDialog(c->NodeRef(), c->LocalTop, {});
  HP->Color = Rgba::FromHex(c->Camp() == eMonsterCamp::PC ? 0x70AD47 : 0xC00000);
}

void EnemyDialog::SetTargeting(bool active) { Name->Color = active ? Rgba::FromHex(0xFFFD00) : Rgba::White; }

void EnemyDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (MyChar) HP->SetFillAmount(MyChar->HPRate());
}

void EnemyDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  if (Owner) GetNode().SetPosition(FieldPlates::PositionOf(*this));
}

// A monster's plate does not go back to the pool.
void EnemyDialog::RemovePooly() {
  Remove();
  GetNode().Destroy();
}
