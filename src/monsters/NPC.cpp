#include "monsters/NPC.h"

#include "data/npcs/NPCInfo.h"

Ref<NPC> NPC::Create(const std::string&, Vec3, bool) {
  NotBuilt();
  return {};
}

void NPC::Remove() { NotBuilt(); }

std::string NPC::GetNPCID() const { return Data ? Data->NPCID : ""; }

void NPC::SetMission(bool) { NotBuilt(); }

void NPC::UpdateResource() { NotBuilt(); }

bool NPC::IsFishing() const {
  NotBuilt();
  return false;
}

bool NPC::IsHeliport() const {
  NotBuilt();
  return false;
}

void NPC::SetEnable(bool) { NotBuilt(); }
