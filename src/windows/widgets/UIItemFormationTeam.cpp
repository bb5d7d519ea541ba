/*
 * Fills a squad member's card and carries out its orders. Set shows the portrait, the name and
 * either the leader's or the follower's part; the buttons then open the formation change window
 * or, after a confirmation, send the member to camp. The orders act on Data as it stands when they
 * run.
 */
#include "windows/widgets/UIItemFormationTeam.h"

#include "data/chars/CharInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemFormationTeam);

void UIItemFormationTeam::Describe(Schema<UIItemFormationTeam>& schema) {
  FIELDS(Char, Name, Leader, Team, PosLabel, CampLabel);
  OPERATIONS(OnChangeLeader, OnChangePos, OnBaseCamp);
}

void UIItemFormationTeam::Set(Shared<UserChar> userChar) {
  Data = std::move(userChar);
  GetNode().SetActive(true);
  // With no member the card is still switched on but keeps its former contents.
  if (!Data) return;
  if (Char) Char->SetPublic(Data->CharID, false);
  if (Name) {
    const auto row = CHAR_INFO::Get(Data->CharID);
    Name->Text = row ? STRING::Get(row->Name) : std::string();
  }
  // Slot 1 is the leader's; a member in any other slot gets the follower's part.
  Util::SetActive(Leader, Data->TeamSlot == 1);
  Util::SetActive(Team, Data->TeamSlot != 1);
  SizeOrders();
}

// If the template's size is 30 and one name fits at 30 but the other only at 24, both are set to
// 24.
void UIItemFormationTeam::SizeOrders() {
  if (!PosLabel || !CampLabel) return;
  // Remembered once, since FontSize is overwritten below and would give the reduced size next
  // time.
  if (OrderTextSize <= 0) OrderTextSize = PosLabel->FontSize;
  // Back to full size before measuring, so that names shrunk by an earlier call can grow again.
  PosLabel->FontSize = CampLabel->FontSize = OrderTextSize;
  // The sizes read next depend on the room each label has, so the layout must be up to date.
  Extension::RebuildLayoutGroups(GetNode().Get<GuiRect>());
  PosLabel->FontSize = CampLabel->FontSize = std::min(PosLabel->ShownSize(), CampLabel->ShownSize());
}

// A leader change needs someone to lead; an exchange of places needs two followers.
void UIItemFormationTeam::OnChangeLeader() {
  if (USER::GetMembers().empty()) return NOTICE::Show(STRING::Get("TXT_E_CHANGE_MEMBER"), 0, 0, 4);
  if (const auto window = UIWindowManager::Find<UIWindowFormationChange>()) window->ShowChangeLeader();
}

void UIItemFormationTeam::OnChangePos() {
  if (USER::GetMembers().size() < 2) return NOTICE::Show(STRING::Get("TXT_E_CHANGE_MEMBER"), 0, 0, 4);
  if (const auto window = UIWindowManager::Find<UIWindowFormationChange>(); window && Data) {
    window->ShowChangePos(Data->CharID);
  }
}

void UIItemFormationTeam::OnBaseCamp() {
  const std::string name = Name ? Name->Text : std::string();
  MESSAGE::Show(eMessageType::OKCancel, STRING::Get("TXT_SEND_BASECAMP"),
                STRING::GetFormat("TXT_MSG_SEND_BASECAMP", name), {this, [this](eMessageResultType result) {
                                                                     // Checked when the answer comes, not when the
                                                                     // question is put: the member sent is the one the
                                                                     // card holds by then.
                                                                     if (result == eMessageResultType::OK && Data)
                                                                       GameUtil::SendBaseCamp(Data);
                                                                   }});
}
