/*
 * Shows a tactical weapon's charges and refills them, one at a time for materials or up to the
 * maximum for an advert. UpdateData looks up Data from UserNPCData, and the charge methods do
 * nothing while Data is null. Show fills the charge tab, whose handler OnMenuCharge draws the page
 * and its buttons. Both ways of refilling end in Charge, which stores the count and redraws, and
 * then in OnCharged.
 */
#include "windows/camp/UIWindowNPC_TW.h"

#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiRect.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "ui/widgets/UIAdsButton.h"
#include "windows/camp/UIItemNpcInfo.h"

REGISTER_COMPONENT(UIWindowNPC_TW);

void UIWindowNPC_TW::Describe(Schema<UIWindowNPC_TW>& schema) {
  schema.Inherit<UIWindowBaseNPC>();
  FIELDS(ItemCharge, ActionCharge, AdsBtn);
  OPERATIONS(OnCharge, OnChargeAds);
}

std::string UIWindowNPC_TW::ItemName() { return STRING::GetFormat("TXT_TITLE_PERFORMANCE", NPCName()); }

std::string UIWindowNPC_TW::NPCName() { return Data ? STRING::Get(Data->TacticalName) : std::string(); }

void UIWindowNPC_TW::Show(Shared<UserNPC> npc) {
  if (!npc) return;
  UIWindowBaseNPC::Show(std::move(npc));
  UpdateMenuCharge();
  // A tab that is already on is toggled again by hand, so that its page is drawn for this NPC.
  if (ItemCharge->IsOn()) ItemCharge->OnToggle(true);
}

void UIWindowNPC_TW::ResetInfo() {
  UIWindowBaseNPC::ResetInfo();
  // OnMenuCharge turns the buttons back on after its own reset.
  if (ActionCharge) ActionCharge->GetNode().SetActive(false);
}

std::string UIWindowNPC_TW::GetNPCContents() {
  return Data && UserNPCData ? TACTICAL_INFO::GetDesc(Data, UserNPCData->Grade) : std::string();
}

void UIWindowNPC_TW::UpdateData() { Data = UserNPCData ? TACTICAL_INFO::Get(UserNPCData->ID) : nullptr; }

void UIWindowNPC_TW::UpdateMenuCharge() {
  if (!Data) return;
  ItemCharge->Set({}, Data->ChargeIcon,
                  STRING::GetFormat("TXT_TACTICAL_CHARGE_COUNT", UserNPCData->TW_Charge(), Data->MaxCharge), false,
                  {this, &UIWindowNPC_TW::OnMenuCharge});
}

void UIWindowNPC_TW::OnMenuCharge(std::any) {
  ResetInfo();
  if (!Data) return;
  const int charges = UserNPCData->TW_Charge();
  Info->Set(STRING::Get("TXT_CHARGE"),
            STRING::GetFormat("TXT_TACTICAL_CHARGE_SUB_TITLE", NPCName(), charges, Data->MaxCharge), Data->ChargeIcon,
            0);
  Info->SetMaterial(TACTICAL_INFO::GetChargeItems(Data));
  Info->SetDesc(STRING::Get("TXT_TACTICAL_CHARGE_DESC"));
  ActionCharge->GetNode().SetActive(true);
  RebuildLayoutGroups();
  if (AdsBtn) AdsBtn->Play();
  // With a maximum of 3, the buttons work at 2 charges and are disabled at 3.
  const bool canCharge = charges < Data->MaxCharge;
  for (const Ref<GuiButton>& button : ActionCharge->GetNode().GetAllBelow<GuiButton>(Among::All)) {
    button->Interactable = canCharge;
  }
}

// The limit is tested before UseStack, so a full weapon costs no items.
void UIWindowNPC_TW::OnCharge() {
  if (!Data || UserNPCData->TW_Charge() >= Data->MaxCharge) return;
  if (!USER::UseStack(TACTICAL_INFO::GetChargeItems(Data), eStorageType::All)) {
    NOTICE::Fail(STRING::Get("TXT_NOT_ENOUGHT_MAT"));
    return;
  }
  Charge(UserNPCData->TW_Charge() + 1);
  USER::SAVE(true);
  OnCharged();
}

void UIWindowNPC_TW::OnChargeAds() {
  if (!Data || UserNPCData->TW_Charge() >= Data->MaxCharge) return;
  // Data is tested again, since the answer comes in a callback. The count is set to the maximum,
  // not added to: 1 of 3 becomes 3.
  GameUtil::ShowRewardAds({this, [this](bool ok) {
                             if (!ok || !Data) return;
                             Charge(Data->MaxCharge);
                             OnCharged();
                           }});
}

void UIWindowNPC_TW::Charge(int count) {
  // Stored first, because both redraws read the count back from UserNPCData.
  UserNPCData->SetTW_Charge(count);
  UpdateMenuCharge();
  OnMenuCharge({});
}

void UIWindowNPC_TW::OnCharged() {
  if (UIWindowControl::This) UIWindowControl::This->UpdateTacticalDesc(UserNPCData);
  SoundManager::PlaySound("S_UI_BT_PRODECTION");
}
