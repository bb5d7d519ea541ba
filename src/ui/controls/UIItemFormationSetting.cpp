/*
 * Lists the normal formations as pooled rows, each holding its FormationID. A tap only asks
 * FORMATION_INFO for the change; the marks, the closing of the panel, the notice and the leader's
 * line all wait in the callback handed over with it. The mark follows the formation ID in the
 * user's data.
 */
#include "ui/controls/UIItemFormationSetting.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "ui/ChatDialog.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/UIItemControlSetting.h"

REGISTER_COMPONENT(UIItemFormationSetting);

void UIItemFormationSetting::Init() {
  BaseUI::Init();
  if (IsInit) return;
  for (const auto& row : FORMATION_INFO::GetList(eFormationType::Normal)) {
    const Ref<UIItemControlSetting> item = ObjectPool::Spawn<UIItemControlSetting>(NodeRef());
    if (!item) continue;
    item->Set(row->Icon, STRING::Get(row->FormationName), row->FormationID, {this, &UIItemFormationSetting::OnChoose});
    Items.push_back(item);
  }
  // The rows exist only from here on, so the current formation can be marked now.
  UpdateSelected();
  IsInit = true;
}

void UIItemFormationSetting::OnChoose(Ref<UIItemControlSetting> item) {
  if (!item) return;
  const auto row = FORMATION_INFO::Get(item->Data());
  if (!row) return;
  // Until this callback runs, the panel stays open and the old mark stays put. The row is captured
  // by copy, because the local one is gone once OnChoose returns.
  FORMATION_INFO::OnChangeFormation(row, {this, [this, row] {
                                            UpdateSelected();
                                            if (const Ref<UIWindowControl> controls = UIWindowControl::This) {
                                              controls->CloseFormation();
                                            }
                                            NOTICE::Show(STRING::Get(row->FormationDECS), 0, 0, NOTICE::UsualDuration);
                                            if (const Ref<TeamChar> leader = CharManager::LeaderInst()) {
                                              const std::string text = STRING::GetFormat(
                                                  "TXT_CHAR_FORMATIONTYPE_01", STRING::Get(row->FormationName));
                                              ChatDialog::Play(leader, ChatDialogData::CreateText(text), {0, 0, 0});
                                            }
                                          }});
}

void UIItemFormationSetting::UpdateSelected() {
  const std::string& current = USER::Data()->FormationID;
  // Every row is set, not just the new one, so the former choice loses its mark in the same pass.
  for (const Ref<UIItemControlSetting>& item : Items) {
    if (item) item->Select(item->Data() == current);
  }
}

void UIItemFormationSetting::WhenDestroyed() {
  // Swapping the list out first leaves Items empty while the rows are being removed.
  for (const Ref<UIItemControlSetting>& item : std::exchange(Items, {})) {
    if (item) item->Remove();
  }
}
