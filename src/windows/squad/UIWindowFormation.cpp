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

namespace {

constexpr float kWellPadding = 6;  // between the diagram's dots and the edge of its well

}  // namespace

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

  // The diagram is centred on the members' extent, whichever side of the leader they walk on. Where two dots would
  // stand over each other, as those of a line abreast do, the places are spread until every dot stands clear, and the
  // whole is shrunk to fit its well.
  const auto members = USER::GetTeams();
  std::vector<Vec2> places;
  for (const auto& member : members) {
    places.push_back(formation ? FORMATION_INFO::GetUIPos(formation, member->TeamSlot) : Vec2{0});
  }
  const auto dotRect = Chars.empty() ? nullptr : Chars.front()->GetNode().Get<GuiRect>();
  const Vec2 dot = dotRect ? dotRect->Size() : Vec2{0};
  float spread = 1;
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) {
      const Vec2 apart = glm::abs(places[i] - places[j]);
      if (apart.x >= dot.x || apart.y >= dot.y) continue;
      // The nearer of the two ways clear: across by a dot's width, or up by its height.
      const float across = apart.x > 0 ? dot.x / apart.x : Math::Infinity;
      const float up = apart.y > 0 ? dot.y / apart.y : Math::Infinity;
      if (const float needed = std::min(across, up); needed < Math::Infinity) spread = std::max(spread, needed);
    }
  }
  Vec2 low{0}, high{0};
  for (Vec2& place : places) {
    place *= spread;
    low = glm::min(low, place);
    high = glm::max(high, place);
  }
  for (size_t i = 0; i < places.size() && i < Chars.size(); ++i) {
    if (const auto rect = Chars[i]->GetNode().Get<GuiRect>()) rect->SetAnchoredPosition(places[i]);
  }
  const auto rect = CharNode ? CharNode->Get<GuiRect>() : nullptr;
  if (!rect) return;
  const Rect2 well =
      CharNode->Parent() && CharNode->Parent()->Get<GuiRect>() ? CharNode->Parent()->Get<GuiRect>()->Bounds() : Rect2{};
  const Vec2 extent = high - low + dot, room = well.Size() - Vec2(2 * kWellPadding);
  float scale = 1;
  if (extent.x > 0 && extent.y > 0 && room.x > 0 && room.y > 0) {
    scale = std::min({1.f, room.x / extent.x, room.y / extent.y});
  }
  CharNode->SetLocalScale(Vec3(scale, scale, 1));
  rect->SetAnchoredPosition(-(low + high) / 2.0f * scale);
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
