/*
 * Shows the bonus of a facility at its current grade: UpdateData picks the row by NPC ID and
 * grade, and the contents are that row's option text, or empty without a row.
 */
#include "windows/camp/UIWindowNPC_StatObject.h"

#include "data/npcs/StatObjectInfo.h"
#include "data/texts/TextData.h"
#include "player/UserNPC.h"

REGISTER_COMPONENT(UIWindowNPC_StatObject);

void UIWindowNPC_StatObject::Describe(Schema<UIWindowNPC_StatObject>& schema) { schema.Inherit<UIWindowBaseNPC>(); }

std::string UIWindowNPC_StatObject::ItemName() { return STRING::GetFormat("TXT_TITLE_EFFECT", NPCName()); }

std::string UIWindowNPC_StatObject::GetNPCContents() {
  return Data ? STAT_OBJECT_INFO::GetOptionString(Data) : std::string();
}

void UIWindowNPC_StatObject::UpdateData() {
  Data = UserNPCData ? STAT_OBJECT_INFO::Get(UserNPCData->ID, UserNPCData->Grade) : nullptr;
}
