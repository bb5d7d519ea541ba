/*
 * Fills the panel with pooled rows, each carrying its fire type's ID as its data. A tap comes back
 * through OnChoose, which passes that ID to CharManager, closes the panel and then redraws the
 * marks. The marks are drawn from the user's data, not from the tapped row.
 */
#include "ui/controls/UIItemFireTypeSetting.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "data/weapons/FireTypeInfo.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "ui/UIWindowControl.h"
#include "ui/controls/UIItemControlSetting.h"

REGISTER_COMPONENT(UIItemFireTypeSetting);

void UIItemFireTypeSetting::Describe(Schema<UIItemFireTypeSetting>& schema) { FIELDS(Bar); }

void UIItemFireTypeSetting::Init() {
  BaseUI::Init();
  // OnAwake calls Init, and a later call would otherwise add a second set of rows.
  if (IsInit) return;
  for (const auto& row : FIRE_TYPE_INFO::GetList(true)) {
    const Ref<UIItemControlSetting> item = ObjectPool::Spawn<UIItemControlSetting>(NodeRef());
    if (!item) continue;
    item->Set(row->Icon, STRING::Get(row->FireTypeName), row->FireTypeID, {this, &UIItemFireTypeSetting::OnChoose});
    Items.push_back(item);
  }
  // Rows were appended behind Bar, so it moves to the end; Auto follows it, giving the order rows,
  // Bar, Auto.
  if (Bar) Bar->MoveToLastSibling();
  Auto = ObjectPool::Spawn<UIItemFireTypeAuto>(NodeRef());
  if (Auto) Auto->GetNode().MoveToLastSibling();
  IsInit = true;
}

void UIItemFireTypeSetting::OnChoose(Ref<UIItemControlSetting> row) {
  if (!row) return;
  const auto data = FIRE_TYPE_INFO::Get(row->Data());
  if (CharManager::IsValid()) CharManager::Inst()->SetTeamFireType(row->Data());
  if (const Ref<UIWindowControl> controls = UIWindowControl::This) {
    controls->RefreshControl();
    controls->CloseFireType();
  }
  UpdateSelected();
  SoundManager::PlaySound("S_UI_BT_FIRETYPE");
  // An ID with no table row skips only this spoken line; the change above has already been passed
  // on.
  if (const Ref<TeamChar> leader = CharManager::LeaderInst(); leader && data) {
    ChatDialog::Play(leader, ChatDialogData::CreateText(Format("{0}!", STRING::Get(data->FireTypeName))), {0, 0, 0});
  }
}

void UIItemFireTypeSetting::UpdateSelected() {
  const std::string& current = USER::Data()->FireTypeID;
  for (const Ref<UIItemControlSetting>& item : Items) {
    if (item) item->Select(item->Data() == current);
  }
}

void UIItemFireTypeSetting::UpdaetAuto() {
  if (Auto) Auto->Select(USER::Option()->IsAuto);
}

void UIItemFireTypeSetting::WhenDestroyed() {
  // Items is emptied before the first Remove, so nothing that runs during the loop sees a
  // half-removed list.
  for (const Ref<UIItemControlSetting>& item : std::exchange(Items, {})) {
    if (item) item->Remove();
  }
  if (Auto) Auto->Remove();
}
