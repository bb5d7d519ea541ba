/*
 * Shows the materials gained from taking an item apart and, for some items, offers an advert for a
 * bonus. Show stores the source item, decides on the offer and fills one cell for each material.
 * OnAds uses the stored item to call Disassemble again once the advert is watched. IsOffered links
 * the two: it sets the layout and bonus amounts, and lets the bonus be taken once in a showing.
 */
#include "windows/inventory/UIWindowDisassemble.h"

#include "data/items/ItemInfo.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Shop.h"
#include "ui/widgets/UIAdsButton.h"
#include "windows/items/UIGun.h"
#include "windows/items/UIItemDisassemble.h"
#include "windows/items/UIItemIcon.h"

REGISTER_COMPONENT(UIWindowDisassemble);

void UIWindowDisassemble::Describe(Schema<UIWindowDisassemble>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Body, ItemInfoBody, ItemName, RectItem, ItemIcon, RectGun, Gun, AdsDesc, Group, RectAds, RectOK, AdsBtn);
  OPERATIONS(OnAds);
}

void UIWindowDisassemble::Show(Shared<const ItemInfo> data, int quality, int count, const ItemCounts& results,
                               bool isAds) {
  SourceItemData = std::move(data);
  SourceItemQuality = quality;
  SourceItemCount = count;
  ItemName->Text = ITEM_INFO::GetName(SourceItemData, quality, true);

  // A result that itself comes from an advert makes no second offer.
  IsOffered = SourceItemData && SourceItemData->IsAdPlus && !isAds;
  AdsDesc->SetActive(IsOffered);
  RectAds->SetActive(IsOffered);
  RectOK->SetActive(!IsOffered);
  if (IsOffered && AdsBtn) AdsBtn->Play();

  // Collected once, while the cells are still active. The next line turns them off, so a later
  // search among active ones would miss them.
  if (Items.empty()) Items = GetNode().GetAllBelow<UIItemDisassemble>(Among::Active);
  for (const auto& cell : Items) cell->GetNode().SetActive(false);
  size_t next = 0;
  for (const auto& [itemID, total] : results) {
    if (total <= 0) continue;
    // Materials beyond the number of cells are not shown.
    if (next >= Items.size()) break;
    const Ref<UIItemDisassemble>& cell = Items[next++];
    cell->GetNode().SetActive(true);
    // The bonus is rounded down: 7 gives 2, and 2 gives 0.
    cell->Set(itemID, total, IsOffered ? Math::FloorToInt(static_cast<float>(total) * AdsBonusShare) : 0);
  }

  UpdateItem();
  UpdateSize(IsOffered);
  UIWindow::Show();
  RebuildLayoutGroups();
}

void UIWindowDisassemble::UpdateItem() {
  const bool weapon = ITEM_INFO::IsWeapon(SourceItemData);
  RectGun->SetActive(weapon);
  RectItem->SetActive(!weapon);
  if (weapon) {
    Gun->Set(SourceItemData->ItemID, {});
  } else {
    ItemIcon->Set(SourceItemData, 0, true, 70, 150);
  }
}

void UIWindowDisassemble::UpdateSize(bool isAdPlus) {
  // The offer needs 54 more units of height; the width is kept.
  Body->SetSize({Body->Size().x, isAdPlus ? 450.0f : 396.0f});
  if (Group) Group->Padding.Bottom = isAdPlus ? 10 : 0;
  ItemInfoBody->SetAnchoredPosition({ItemInfoBody->AnchoredPosition().x, isAdPlus ? -25.0f : -5.0f});
}

void UIWindowDisassemble::OnAds() {
  if (!IsOffered) return;
  GameUtil::ShowRewardAds({this, [this](bool watched) {
                             // Taken once: a second answer finds the offer gone.
                             if (!watched || !std::exchange(IsOffered, false)) return;
                             // Copied before Close, so the call below does not depend on the
                             // window's fields.
                             const auto data = SourceItemData;
                             const int quality = SourceItemQuality, count = SourceItemCount;
                             Close();
                             GameUtil::Disassemble(data, quality, count, true, true, {});
                           }});
}
