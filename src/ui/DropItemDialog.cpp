#include "ui/DropItemDialog.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserSpawn.h"
#include "ui/FieldPlates.h"
#include "world/DropItemBox.h"

REGISTER_COMPONENT(DropItemDialog);

void DropItemDialog::Describe(Schema<DropItemDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Icon_Def, Icon_Lost);
}

Ref<DropItemDialog> DropItemDialog::Create(Ref<DropItemBox> item) { return SpawnSet<DropItemDialog>(item, false); }

void DropItemDialog::Set(Ref<DropItemBox> item) {
  Item = item;
  UpdateName();
  UpdateIcon();
  if (!item) return;
  const bool isWeapon = item->ItemType() == static_cast<int>(eItemType::Weapon);
  SetDialog(item->NodeRef(), Vec3(0, isWeapon ? 0.35f : 0.5f, 0), {});
}

void DropItemDialog::UpdateName() {
  const Shared<DropItemBoxData> data = Item ? Item->Item() : nullptr;
  if (!data) return;
  const auto& row = data->ItemData;
  if (!ITEM_INFO::UseStack(row) || row->StackMax < 2) {
    Name->Text = ITEM_INFO::GetName(row, data->Quality, true);
    return;
  }
  const std::string text = Format("{0} x{1}", ITEM_INFO::GetName(row, data->Quality, false), data->Count);
  Name->Text = Extension::GetColorText(text, GameColor::GetGrade(row->ItemGrade));
}

void DropItemDialog::UpdateIcon() {
  if (!Item || !Item->UserData) return;
  const bool lost = Item->UserData->IsLost;
  Util::SetActive(Icon_Def, !lost);
  Util::SetActive(Icon_Lost, lost);
}

// A fight's spoils land in a heap, among the squad and what it fought: the names are laid out with the plates (see
// FieldPlates), so that each can be read and none hides a plate, a figure or another name.
void DropItemDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  if (Owner) GetNode().SetPosition(FieldPlates::PositionOf(*this));
}
