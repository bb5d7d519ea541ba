/*
 * Shows one reward and moves it into the inventory on a tap. Click asks how many fit, adds that
 * many, and then either lowers the count on the shared reward data or reports the row's Index
 * through OnRemove.
 */
#include "ui/controls/UIItemGathering.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "player/GameUtil.Inventory.h"
#include "presentation/sound/SoundManager.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIItemGathering);

void UIItemGathering::Describe(Schema<UIItemGathering>& schema) {
  FIELDS(ItemIcon, Title);
  OPERATIONS(Click);
}

void UIItemGathering::Set(Shared<RewardItemData> data, int index, ::Callback<int> onRemove) {
  Data = std::move(data);
  Index = index;
  OnRemove = std::move(onRemove);
  if (!Data) return;
  const auto row = ITEM_INFO::Get(Data->ID);
  if (!row) return;
  if (ItemIcon) ItemIcon->Set(row, Data->Count, false, 0, 0);
  UpdateTitle();
}

void UIItemGathering::UpdateTitle() {
  if (!Data || !Title) return;
  const auto row = ITEM_INFO::Get(Data->ID);
  if (!row) return;
  const std::string name = ITEM_INFO::GetName(row, Data->Quality, true);
  // A stackable item with StackMax above 1 reads like "Name x3"; others show the name alone,
  // whatever their count.
  Title->Text = ITEM_INFO::UseStack(row) && row->StackMax > 1 ? Format("{0} x{1}", name, Data->Count) : name;
}

void UIItemGathering::Remove() {
  BaseUI::Remove();
  ObjectPool::Despawn(this);
}

void UIItemGathering::Click() {
  if (!Data) return;
  const Shared<RewardItemData> data = Data;  // the removal below may hand this row back to the pool
  const int offered = data->Count;
  // With 10 offered and room for 4, taken is 4: the row stays with 6 and the notice below still
  // appears. With no room, only the notice does.
  const int taken = GameUtil::ConfirmInventorySlot(data->ID, offered, data->Quality);
  if (taken > 0) {
    GameUtil::AddItem(data->ID, taken, data->Quality);
    if (taken < offered) {
      data->Count -= taken;
      // The row stays, and says how many are left.
      if (ItemIcon) ItemIcon->Set(ITEM_INFO::Get(data->ID), data->Count, false, 0, 0);
      UpdateTitle();
    } else {
      // The copy keeps the callback alive if the removal resets or replaces OnRemove while it
      // runs.
      const auto onRemove = OnRemove;
      onRemove(Index);
    }
    SoundManager::PlaySound("S_UI_TAKE_ITEM");
  }
  if (taken < offered) GameUtil::NoticeNotEnought(ITEM_INFO::GetItemType(data->ID));
}
