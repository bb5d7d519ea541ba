/*
 * Offers a row of characters to pick from and applies the pick to the squad: a new leader, two
 * members trading places, or a newcomer taking a member's place. Each opening method clears the
 * old cards, adds one per candidate with a callback holding the IDs, sizes the body to them and
 * shows the window. The chosen callback changes the squad, closes the window, which returns the
 * cards to the pool, and brings the characters in the world and the squad displays into line. A
 * TeamSlot of 1 is the leader, and 0 is outside the squad.
 */
#include "windows/squad/UIWindowFormationChange.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/chars/CharInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/squad/UIWindowFormation.h"
#include "windows/widgets/UIItemChar.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/MinimapCamera.h"

REGISTER_COMPONENT(UIWindowFormationChange);

namespace {

// Returns nothing, so a void method can show the notice and leave in a single return statement.
void Toast(const char* key) { NOTICE::Show(STRING::Get(key), 0, 0, 4); }

// Reads the leader at the moment of the call, so it has to run after the leader has been changed.
// Either camera may be absent and is then skipped.
void FollowLeader() {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) return;
  if (CameraFollow::IsValid()) CameraFollow::Inst()->SetPlayer(leader->NodeRef(), true);
  if (MinimapCamera::IsValid()) MinimapCamera::Inst()->SetPlayer(leader->NodeRef(), true);
}

// Both displays read the squad anew, so this comes after the slots have changed. Either may not
// exist at the time.
void RedrawSquad() {
  if (UIWindowControl::This) UIWindowControl::This->UpdateTeams();
  if (const auto window = UIWindowManager::Find<UIWindowFormation>()) window->UpdateAll();
}

}  // namespace

void UIWindowFormationChange::Describe(Schema<UIWindowFormationChange>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Body, Node, Title, Desc);
}

void UIWindowFormationChange::Close() {
  UIWindow::Close();
  ClearItems();
}

// The list is emptied along with the despawning, so a card is not handed back twice when a closed
// window is opened again and cleared once more.
void UIWindowFormationChange::ClearItems() {
  for (const auto& item : Items) {
    if (item) ObjectPool::Despawn(item->GetNode());
  }
  Items.clear();
}

void UIWindowFormationChange::ShowChangeLeader() {
  const auto candidates = USER::GetMembers();
  if (candidates.empty()) return Toast("TXT_E_CHANGE_SQUAD");
  ClearItems();
  SetTitle(STRING::Get("TXT_FORMATION_CHANGE_LEADER"), STRING::Get("TXT_FORMATION_CHANGE_LEADER_Q"));
  for (const auto& member : candidates) {
    const std::string id = member->CharID;
    AddItem(id, {this, [this, id] { OnChangeLeader(id); }});
  }
  // Sized after the cards are added, because the width comes from the number of Items.
  UpdateSize();
  Show();
}

void UIWindowFormationChange::ShowChangePos(const std::string& charID) {
  auto candidates = USER::GetMembers();
  // A character cannot trade places with itself, so it is taken out before the check for an empty
  // list. If it was the sole member, the notice appears instead of the window.
  std::erase_if(candidates, [&](const auto& member) { return member->CharID == charID; });
  if (candidates.empty()) return Toast("TXT_E_CHANGE_SQUAD");
  ClearItems();
  SetTitle(STRING::GetFormat("TXT_FORMATION_CHANGE_POS", CHAR_INFO::GetName(charID)),
           STRING::Get("TXT_FORMATION_CHANGE_POS_Q"));
  for (const auto& member : candidates) {
    const std::string id = member->CharID;
    AddItem(id, {this, [this, charID, id] { OnChangePos(charID, id); }});
  }
  UpdateSize();
  Show();
}

void UIWindowFormationChange::ShowChangeMember(const std::string& addMember) {
  const auto members = USER::GetTeams();
  // A squad of one has nobody who can be replaced without leaving it empty, so the window does not
  // open and no notice is given.
  if (members.size() <= 1) return;
  ClearItems();
  SetTitle(STRING::Get("TXT_FORMATION_CHANGE_MEMBER"), STRING::Get("TXT_FORMATION_CHANGE_MEMBER_Q"));
  for (const auto& member : members) {
    const std::string id = member->CharID;
    AddItem(id, {this, [this, addMember, id] { OnChangeMember(addMember, id); }});
  }
  UpdateSize();
  Show();
}

void UIWindowFormationChange::OnChangeLeader(const std::string& charID) {
  // An injured character is refused with a notice. One that has no TeamChar in the world passes
  // this check and is judged by its slot alone.
  if (const Ref<TeamChar> c = CharManager::Inst()->GetTeamChar(charID); c && c->IsInjury()) {
    return Toast("TXT_E_FORMATION_CHANGE_02");
  }
  const int slot = USER::GetTeamSlot(charID);
  // Slot 1 leads already and slot 0 is not in the squad, so neither changes anything and the
  // window stays open.
  if (slot <= 1) return;
  CharManager::Inst()->SetLeader(slot);
  Close();
  FollowLeader();
  RedrawSquad();
  BgManager::UpdateDayNight();
}

void UIWindowFormationChange::OnChangePos(const std::string& charID_L, const std::string& charID_R) {
  const auto left = USER::GetChar(charID_L), right = USER::GetChar(charID_R);
  if (!left || !right) return;
  // Trading the slots, say 2 and 4, keeps each one held by a single character. The followers are
  // updated afterwards because their places depend on the slots.
  std::swap(left->TeamSlot, right->TeamSlot);
  Close();
  CharManager::Inst()->UpdateMemberFollow();
  RedrawSquad();
}

void UIWindowFormationChange::OnChangeMember(const std::string& addMember, const std::string& delMember) {
  const auto added = USER::GetChar(addMember), removed = USER::GetChar(delMember);
  // Only a character outside the squad joins, and only in the place of one inside it; anything else would put a
  // character in two places or none.
  if (!added || !removed || added == removed || added->TeamSlot > 0 || removed->TeamSlot <= 0) return;
  // The slot is read before it is cleared. If the leaving member holds 3 and the newcomer 0, they
  // end with 0 and 3.
  const int slot = removed->TeamSlot;
  added->TeamSlot = slot;
  removed->TeamSlot = 0;
  if (const auto window = UIWindowManager::Find<UIWindowFormation>()) window->UpdateAll();
  Close();
  CharManager& squad = *CharManager::Inst();
  // The old character leaves the world before the new one is created in the same slot, so the two
  // never hold it together.
  squad.DeleteTeamChar(delMember, false);
  squad.CreateTeamChar(slot, true, true);
  squad.UpdateMemberFollow();
  // A new leader takes the cameras and the followers with it; the old one was just handed back to the pool.
  if (slot == 1) {
    squad.UpdateLeaderFollow();
    FollowLeader();
  }
  if (UIWindowControl::This) UIWindowControl::This->UpdateTeams();
  // The two also trade places among the NPCs: the one who joined no longer stands there, and the
  // one who left returns.
  BgManager::RemoveNPC(addMember);
  BgManager::SpawnNPC(delMember);
}

void UIWindowFormationChange::SetTitle(const std::string& title, const std::string& desc) {
  Title->Text = title;
  Desc->Text = desc;
}

// A card that could not be spawned is left out of Items, so it adds no width and is not despawned
// later.
void UIWindowFormationChange::AddItem(const std::string& charID, ::Callback<> callback) {
  const Ref<UIItemChar> item = UIItemChar::Spawn("UIItemFormationChar", Node);
  if (!item) return;
  item->Set(charID, std::move(callback));
  Items.push_back(item);
}

// Gaps lie between cards, one fewer than the cards: three cards take three widths, two gaps and
// the margin. MinWidth is the floor, which also covers a count of zero, where the gap term turns
// negative.
float UIWindowFormationChange::BodyWidth(int count) {
  return std::max(count * ItemWidth + (count - 1) * ItemSpace + Margin, MinWidth);
}

void UIWindowFormationChange::UpdateSize() {
  if (const auto rect = Body ? Body->Get<GuiRect>() : nullptr) {
    // Just the width follows the cards; the height is read back and kept.
    rect->SetSize({BodyWidth(static_cast<int>(Items.size())), rect->Size().y});
  }
}
