#include "ui/EnemyDialog.h"

#include <algorithm>

#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "monsters/EnemyChar.h"
#include "ui/FieldPlates.h"

REGISTER_COMPONENT(EnemyDialog);

namespace {

// A name longer than the plate's own width widens it, up to this; only past it is the name drawn smaller.
constexpr float kMaxWidth = 280;
constexpr float kNameMargin = 8;  // beside the name, within the plate

}  // namespace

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
  // As wide as the level and the name at their own size, which at the late road's levels and in most languages is more
  // than the template's width: squeezed into that, they were drawn too small to read.
  if (OwnWidth <= 0) OwnWidth = MyRect()->Size().x;
  const float named = Name->PreferredWidth() + 2 * Name->Outline + kNameMargin;
  MyRect()->SetSize({std::clamp(named, OwnWidth, kMaxWidth), MyRect()->Size().y});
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
