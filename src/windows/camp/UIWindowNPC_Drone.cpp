/*
 * Shows a drone's description for its current grade: UpdateData picks the row by NPC ID and grade,
 * and the contents come from that row, or stay empty when there is none.
 */
#include "windows/camp/UIWindowNPC_Drone.h"

#include "data/squad/DroneStatInfo.h"
#include "data/texts/TextData.h"
#include "player/UserNPC.h"

REGISTER_COMPONENT(UIWindowNPC_Drone);

void UIWindowNPC_Drone::Describe(Schema<UIWindowNPC_Drone>& schema) { schema.Inherit<UIWindowBaseNPC>(); }

std::string UIWindowNPC_Drone::ItemName() { return STRING::GetFormat("TXT_TITLE_PERFORMANCE", NPCName()); }

std::string UIWindowNPC_Drone::GetNPCContents() { return Data ? STRING::Get(Data->DroneDECS) : std::string(); }

void UIWindowNPC_Drone::UpdateData() {
  Data = UserNPCData ? DRONE_STAT_INFO::Get(UserNPCData->ID, UserNPCData->Grade) : nullptr;
}
