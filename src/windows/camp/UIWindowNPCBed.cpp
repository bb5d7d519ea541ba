/*
 * Fills the facility window for the bed: UpdateData loads the row for the NPC's grade, the page
 * lists the buff that row names, and the action passes the same row to the world to start the
 * sleep.
 */
#include "windows/camp/UIWindowNPCBed.h"

#include "data/npcs/BedInfo.h"
#include "data/skills/AbilityInfo.h"
#include "data/skills/BuffInfo.h"
#include "data/texts/TextData.h"
#include "player/UserNPC.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(UIWindowNPCBed);

void UIWindowNPCBed::Describe(Schema<UIWindowNPCBed>& schema) { schema.Inherit<UIWindowBaseNPC>(); }

std::string UIWindowNPCBed::ItemName() { return STRING::Get("TXT_BED_TITLE"); }

std::string UIWindowNPCBed::GetNPCContents() {
  const auto buff = BedData ? BUFF_INFO::Get(BedData->BuffID) : nullptr;
  // Covers both a missing bed row and an unknown buff, so BedData can be read freely below.
  if (!buff) return {};
  std::string text = STRING::Get("TXT_BED_BUFF_01") + "\n" + STRING::Get("TXT_BED_BUFF_02");
  const auto addOption = [&](eOptionType type, float value) {
    const std::string option = ABILITY_INFO::ToString(type, value, true);
    // An option without text adds no line, so a buff with one such option shows two heading lines
    // and one option.
    if (option.empty()) return;
    text += "\n" + STRING::GetFormat("TXT_BED_BUFF_03", BedData->DeBuffDuration, option);
  };
  addOption(buff->Option1Type, BedData->BuffValue1);
  addOption(buff->Option2Type, BedData->BuffValue2);
  return text;
}

void UIWindowNPCBed::OnActionNPC() {
  if (WorldMain::IsValid()) WorldMain::Inst()->Sleep(BedData);
}

void UIWindowNPCBed::UpdateData() { BedData = UserNPCData ? BED_INFO::Get(UserNPCData->Grade) : nullptr; }
