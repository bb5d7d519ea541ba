/*
 * Runs one speech at a time: Show stores it, draws the speaker, starts the typing and builds the
 * hidden menu. As a page ends, StopTyping brings up either Next or the choices, and OnNext turns a
 * tap into finishing the page, the next page, the next speech or the close. OnDialogue sends the
 * next speech through MissionManager with the same owner, place and callback, so a conversation
 * keeps them from speech to speech. Close tells EndCallback whether the end was reached, then
 * takes the window down.
 */
#include "windows/story/UIWindowDialogue.h"

#include "combat/previews/CharRTManager.h"
#include "data/npcs/NPCInfo.h"
#include "data/story/DialogueInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/ObjectPool.h"
#include "player/GameUtil.Camp.h"
#include "player/IChar.h"
#include "player/USER.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundManager.h"
#include "windows/story/UIItemDialogueMenu.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIWindowDialogue);

namespace {

constexpr float PortraitRoom = 280;  // canvas units left of the text box, the template's margin, for the speaker

void ShowPortrait(Ref<UIChar> widget, const std::string& charID, Vec2 position) {
  widget->GetNode().Get<GuiRect>()->SetAnchoredPosition(position);
  widget->SetPublic(charID, true);
}

}  // namespace

void UIWindowDialogue::Describe(Schema<UIWindowDialogue>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Main, Bg, CharImg, CharImgBack, CharImgFront, CharName, Contents, Next, MenuRect, MenuNode, MaxLine, TextBox,
         Caller);
  OPERATIONS(OnNext);
}

Routine UIWindowDialogue::Converse(std::string dialogueID) {
  // Shared, so that the callback still has a flag to set if this routine is dropped before the
  // conversation ends.
  const auto isOver = MakeShared<bool>(false);
  MissionManager::Inst()->ShowDialogue(nullptr, "", dialogueID, true, {Unowned, [isOver](bool) { *isOver = true; }});
  co_await Until{[isOver] { return *isOver; }};
}

bool UIWindowDialogue::IsEnd() const { return Data && Data->NextDialogueID == "End"; }
IChar* UIWindowDialogue::Speaker() const { return dynamic_cast<IChar*>(Owner.Get()); }

void UIWindowDialogue::Show(IChar* owner, const std::string& npcID, Shared<const DialogueInfo> data, bool bottom,
                            Callback<bool> endCallback) {
  Bottom = bottom;
  Main->Color.a = bottom ? 0 : 210 / 255.0f;
  Bg->SetAnchoredPosition({0, bottom ? -210 : 0});
  Owner = dynamic_cast<Component*>(owner);
  NPCID = npcID;
  Data = std::move(data);
  EndCallback = std::move(endCallback);
  if (!Data) return;

  if (const std::string target = NPC_INFO::GetUpgradeTarget(NPCID); !target.empty()) USER::GetNPC(target, true);
  Show();
  UpdateChar();
  UpdateContents();
  UpdateMenu();
}

void UIWindowDialogue::UpdateChar() {
  const bool isGroup = Data->CharID == "All";
  Util::SetActive(CharImgBack, isGroup);
  Util::SetActive(CharImgFront, isGroup);
  if (isGroup) {
    ShowPortrait(CharImg, "10003", {37, -189});
    ShowPortrait(CharImgBack, "10005", {-102, -70});
    ShowPortrait(CharImgFront, "10004", {-141, -222});
  } else {
    ShowPortrait(CharImg, Data->CharID, {-50, -150});
  }
  // A speaker who cannot be drawn, as one the squad has not met yet, leaves no empty place beside the text: a call
  // shows the radio there, and anything else gives the text the room.
  const bool isDrawn = isGroup || CharImg->HasFigure();
  const bool isCall = !isDrawn && Data->Radio == eRadio::Radio;
  Util::SetActive(Caller, isCall);
  // Only the left edge moves. With a lower corner of (280, 20) and a size of (600, 200), upper is
  // (880, 220); with neither portrait nor call the corner becomes (0, 20) and the width 880.
  const Vec2 lower = TextBox->OffsetMin(), upper = lower + TextBox->SizeDelta();
  TextBox->SetOffsets({isDrawn || isCall ? PortraitRoom : 0, lower.y}, upper);
  CharName->Text = !Data->CharName.empty() ? STRING::Get(Data->CharName) : Speaker() ? Speaker()->GetName() : "";
}

void UIWindowDialogue::UpdateContents() {
  Lines.Load(Contents, STRING::Get(Data->Lines), MaxLine);
  PlayContents();
}

void UIWindowDialogue::PlayContents() {
  Next->SetActive(false);
  Lines.PlayPage(0.03f, Ease::OutQuad, {this, &UIWindowDialogue::StopTyping});
}

void UIWindowDialogue::StopTyping() {
  // Next stands for more pages or, when IsAuto is set, for what follows the last one; without
  // either the choices come up, if there are any.
  if (Lines.HasMore() || Data->IsAuto) return Next->SetActive(true);
  if (!MenuItems.empty()) ShowMenu();
}

void UIWindowDialogue::OnNext() {
  if (!Lines.TakeTap()) return;
  // Typing is tested first, so a tap in mid-page only completes that page and cannot skip to the
  // next.
  if (Lines.IsTyping()) {
    Lines.CompletePage();
  } else if (Lines.HasMore()) {
    PlayContents();
  } else if (!Data->IsAuto) {
    return;  // It waits for a choice.
  } else if (IsEnd()) {
    return Close();
  } else {
    // Passes a copy, since the next speech may replace Data while the ID is still in use.
    OnDialogue(std::string(Data->NextDialogueID));
  }
  SoundManager::PlaySound("S_UI_DIALOGUE_NEXT");
}

void UIWindowDialogue::UpdateMenu() {
  Util::SetActive(MenuRect, false);
  for (const auto& item : std::exchange(MenuItems, {})) item->Remove();
  for (const DialogueSelectData& choice : DIALOGUE_INFO::GetSelectDatas(Data)) {
    const auto item = MenuItems.emplace_back(ObjectPool::Spawn<UIItemDialogueMenu>(MenuNode));
    if (choice.Type == eSelectType::Exit) item->SetExit(choice, {this, &UIWindowDialogue::Close});
    if (choice.Type == eSelectType::Dialogue) item->SetDialogue(choice, {this, &UIWindowDialogue::OnDialogue});
    if (choice.Type == eSelectType::Function) item->SetFunction(choice, {this, &UIWindowDialogue::OnFunction});
  }
}

void UIWindowDialogue::ShowMenu() {
  constexpr size_t RowsInView = 4;
  Util::SetActive(MenuRect, true);
  // The rows are laid out before the scroll is placed, for the position depends on their height.
  // Four rows fit without scrolling; a fifth turns it on.
  RebuildLayoutGroups();
  MenuRect->SetVerticalPosition(1);
  MenuRect->SetComponentEnabled(MenuItems.size() > RowsInView);
}

void UIWindowDialogue::OnFunction(eFunction function) {
  const std::string npcID = NPCID;  // The opener's callback may start another conversation.
  Close();
  GameUtil::OnFunction(function, npcID);
}

void UIWindowDialogue::OnDialogue(const std::string& dialogueID) {
  DisableRT();
  // The callback travels on with the conversation and is not called between speeches.
  MissionManager::Inst()->ShowDialogue(Speaker(), NPCID, dialogueID, Bottom, EndCallback);
}

void UIWindowDialogue::DisableRT() {
  for (const auto& portrait : {CharImg, CharImgBack, CharImgFront}) portrait->DisableRT();
}

void UIWindowDialogue::Close() {
  // Take empties EndCallback before the call, so it cannot run twice, and whatever stands there
  // afterwards was put in while the callback ran. IsEnd is worked out before the callback can
  // change Data.
  EndCallback.Take()(IsEnd());
  // A callback that has begun another conversation here must not lose it.
  if (EndCallback) return;
  DisableRT();
  CharRTManager::Inst()->RemoveNPC();
  UIWindow::Close();
}
