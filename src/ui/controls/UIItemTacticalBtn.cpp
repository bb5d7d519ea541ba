/*
 * Runs a support unit's button from tap to spawn. Set binds the user's unit to its table row and
 * redraws the button; OnClick then checks Confirm, starts the cool-down, spends a charge and asks
 * ObjectManager to spawn the unit. In a world mission the unit stays locked until the mission
 * ratio reaches WMissionOpen. Nothing here watches that ratio, so the lock is redrawn only when
 * UpdateDesc is called.
 */
#include "ui/controls/UIItemTacticalBtn.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/TeamChar.h"
#include "data/common/SpriteInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "player/GameUtil.Story.h"
#include "player/UserNPC.h"
#include "ui/NOTICE.h"
#include "ui/controls/UIFillButton.h"
#include "world/BgManager.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(UIItemTacticalBtn);

namespace {

// Without a WorldMain the mode is None, in which UpdateDesc leaves the text as it was.
eWorldMode WorldMode() { return WorldMain::IsValid() ? WorldMain::Inst()->CurWorldMode : eWorldMode::None; }

float WorldMissionRatio() { return WorldMain::IsValid() ? WorldMain::Inst()->WorldMissionRatio : 0; }

}  // namespace

void UIItemTacticalBtn::Describe(Schema<UIItemTacticalBtn>& schema) {
  FIELDS(FillBtn, Icon, Desc);
  OPERATIONS(OnClick);
}

void UIItemTacticalBtn::Set(Shared<UserNPC> userData, Shared<const TacticalInfo> tacticalData) {
  _userData = std::move(userData);
  TacticalData = std::move(tacticalData);
  if (Icon && TacticalData) SPRITE_INFO::SetSprite(Icon, TacticalData->ButtonIcon);
  UpdateFill();
  UpdateDesc();
  GetNode().SetActive(true);
}

void UIItemTacticalBtn::Deactive() { GetNode().SetActive(false); }

void UIItemTacticalBtn::EnableBtn(bool enabled) {
  if (FillBtn) FillBtn->EnableBtn(enabled);
}

bool UIItemTacticalBtn::Equals(const Shared<UserNPC>& npc) const {
  // Compares IDs, so two separate objects for the same unit count as equal; a null on either side
  // never matches.
  return _userData && npc && _userData->ID == npc->ID;
}

void UIItemTacticalBtn::UpdateFill() {
  if (!FillBtn) return;
  FillBtn->ResetFill();
  FillBtn->SetLabel({});
}

void UIItemTacticalBtn::UpdateDesc() {
  if (!_userData || !TacticalData) return;
  // White comes first, so an icon greyed while locked recovers once the ratio is reached.
  if (Icon) Icon->Color = Rgba::White;
  switch (WorldMode()) {
    case eWorldMode::WorldMission:
      // WMissionOpen is a fraction: at 0.35 the label reads "35%" until the ratio gets there, then
      // falls through to the charges, such as "2/3".
      if (WorldMissionRatio() < TacticalData->WMissionOpen) {
        if (Icon) Icon->Color = GameColor::Gray;
        if (Desc) Desc->Text = GameUtil::ConvertCulture(Format("{0:F0}%", TacticalData->WMissionOpen * 100));
        return;
      }
      [[fallthrough]];
    case eWorldMode::World:
      if (Desc) Desc->Text = Format("{0}/{1}", _userData->Val_Int_1, TacticalData->MaxCharge);
      break;
    case eWorldMode::None:
      break;
  }
}

void UIItemTacticalBtn::OnClick() {
  // A tap during the cool-down is silent.
  if (!FillBtn || FillBtn->IsFilling() || !Confirm()) return;
  // Confirm has returned true, so both _userData and TacticalData are set and need no check here.
  FillBtn->StartFill(0, static_cast<float>(TacticalData->CoolTime));
  _userData->Val_Int_1 -= 1;
  if (ObjectManager::IsValid()) ObjectManager::Inst()->SpawnTactical(_userData, TacticalData);
  UpdateDesc();
}

// The first failed check decides which notice is shown, so the order matters. Missing data is
// refused without one.
bool UIItemTacticalBtn::Confirm() {
  if (!_userData || !TacticalData) return false;
  const std::string name = TACTICAL_INFO::GetName(TacticalData);
  const auto refuse = [&](const std::string& text) {
    NOTICE::Show(text, 0, 0, NOTICE::UsualDuration);
    return false;
  };
  // The same test as in UpdateDesc, so a greyed icon and a refused tap agree.
  if (WorldMode() == eWorldMode::WorldMission && WorldMissionRatio() < TacticalData->WMissionOpen) {
    return refuse(STRING::GetFormat("TXT_UI_WM_07", name, Math::RoundToInt(TacticalData->WMissionOpen * 100)));
  }
  if (_userData->IsBroken()) return refuse(STRING::GetFormat("TXT_E_TACTICAL_01", name));
  if (_userData->Val_Int_1 == 0) return refuse(STRING::GetFormat("TXT_E_TACTICAL_02", name));
  if (BgManager::IsInside()) return refuse(STRING::GetFormat("TXT_E_TACTICAL_03", name));
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  // Only a unit that uses lock-on needs a leader with a valid target; others pass without a
  // leader.
  if (TACTICAL_INFO::UseLockOn(TacticalData) && !(leader && leader->IsValidTarget())) {
    return refuse(STRING::GetFormat("TXT_E_TACTICAL_05", name));
  }
  return true;
}
