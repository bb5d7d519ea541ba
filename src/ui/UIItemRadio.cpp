/*
 * Shows the radio button while messages wait. A press starts the first one's dialogue, marks it
 * complete and checks the list again, so the button stays if others are still waiting.
 */
#include "ui/UIItemRadio.h"

#include "data/story/RadioInfo.h"
#include "player/USER.h"
#include "player/story/MissionManager.h"
#include "player/story/UserStory.h"

REGISTER_COMPONENT(UIItemRadio);

void UIItemRadio::Describe(Schema<UIItemRadio>& schema) { OPERATIONS(OnClick); }

void UIItemRadio::UpdateRadio() { GetNode().SetActive(!USER::Story()->WaitRadios().empty()); }

void UIItemRadio::OnClick() {
  const auto waiting = USER::Story()->WaitRadios();
  if (waiting.empty()) return;
  const auto radio = waiting.front();
  MissionManager::Inst()->ShowDialogue(RADIO_INFO::GetDialogueID(radio->ID), 0);
  radio->Complete();
  UpdateRadio();
}
