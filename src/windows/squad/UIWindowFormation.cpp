#include "windows/squad/UIWindowFormation.h"

#include "data/chars/CharInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "windows/widgets/UIItemFormation.h"
#include "windows/widgets/UIItemFormationTeam.h"

REGISTER_COMPONENT(UIWindowFormation);

void UIWindowFormation::Describe(Schema<UIWindowFormation>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Title, Desc, FormationNode, CharNode, Teams, Chars);
}

void UIWindowFormation::Init() {
  UIWindow::Init();
  // The buttons are made once and kept.
  if (std::exchange(IsInit, true)) return;
  for (const auto& row : FORMATION_INFO::GetList(eFormationType::Normal)) {
    const Ref<UIItemFormation> button = ObjectPool::Spawn<UIItemFormation>(FormationNode, false);
    if (!button) continue;
    button->Set(row, {this, &UIWindowFormation::OnChangeFormation});
    Formations.push_back(button);
  }
}

void UIWindowFormation::Show() {
  UIWindow::Show();
  UpdateFormation();
  UpdateTeams();
}

void UIWindowFormation::UpdateAll() {
  UpdateFormation();
  UpdateTeams();
}

void UIWindowFormation::UpdateFormation() {
  const auto formation = USER::Data()->FormationData;
  if (formation) {
    Title->Text = STRING::Get(formation->FormationName);
    Desc->Text = STRING::Get(formation->FormationDECS);
  }
  for (const auto& button : Formations) button->SetFocus(formation && button->Equals(formation->FormationID));

  // The diagram is centred on the members' extent, whichever side of the leader they walk on.
  const auto members = USER::GetTeams();
  Vec2 low{0}, high{0};
  for (int i = 0; i < std::ssize(members); ++i) {
    const Vec2 pos = formation ? FORMATION_INFO::GetUIPos(formation, members[i]->TeamSlot) : Vec2{0};
    low = glm::min(low, pos);
    high = glm::max(high, pos);
    if (i < std::ssize(Chars)) {
      if (const auto rect = Chars[i]->GetNode().Get<GuiRect>()) rect->SetAnchoredPosition(pos);
    }
  }
  if (const auto rect = CharNode ? CharNode->Get<GuiRect>() : nullptr) rect->SetAnchoredPosition(-(low + high) / 2.0f);
}

void UIWindowFormation::UpdateTeams() {
  for (const auto& team : Teams) team->GetNode().SetActive(false);
  for (const auto& c : Chars) c->GetNode().SetActive(false);
  const auto members = USER::GetTeams();
  for (int i = 0; i < std::ssize(members); ++i) {
    if (i < std::ssize(Teams)) Teams[i]->Set(members[i]);
    if (i >= std::ssize(Chars)) continue;
    Chars[i]->Set(members[i]);
    Chars[i]->GetNode().SetActive(true);
    if (const auto label = Chars[i]->GetNode().GetBelow<GuiLabel>()) {
      const auto row = members[i]->Data();
      label->Text = row ? STRING::Get(row->Name) : std::string();
    }
  }
}

void UIWindowFormation::OnChangeFormation(Shared<const FormationInfo> data) {
  FORMATION_INFO::OnChangeFormation(data, {this, &UIWindowFormation::UpdateFormation});
}
