/*
 * Shows an NPC's body in a preview texture: Load prepares the texture and builds the body, and
 * Remove gives both up.
 */
#include "monsters/RT_NPC.h"

#include "data/npcs/NPCInfo.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(RT_NPC);

void RT_NPC::Describe(Schema<RT_NPC>& schema) {
  schema.Inherit<NPCAnim>();
  FIELDS(Node, Cam);
}

void RT_NPC::Load(Shared<const NPCInfo> row, int grade, int index) {
  InitRT(TextureSize);
  Data = row;
  Set(row, grade, true);
  // Must follow Set, which is what creates Anim.
  Park(Anim, index);
}

std::string RT_NPC::GetCharID() const { return Data->NPCID; }

void RT_NPC::Remove() {
  ReleaseRT();
  NPCAnim::Remove();
}
