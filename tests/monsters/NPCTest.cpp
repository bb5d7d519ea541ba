/*
 * Checks how an NPC is built from its table row. One test creates an NPC for each body kind, looks
 * at which of Prefab, Anim and Char got filled, then disables, enables and removes it. The others
 * cover an id with no row and the choice of resource by grade.
 */
#include "combat/ObjectManager.h"
#include "data/npcs/NPCInfo.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"
#include "monsters/NPC.h"
#include "monsters/NPCAnim.h"
#include "monsters/NPCPrefab.h"
#include "monsters/NPCTeam.h"
#include "support/Arena.h"
#include "world/InteractionObj.h"

namespace {

class Npcs : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin({"10001"});
  }
};

// Each kind of body comes from the row, and the pooled NPC starts its next life afresh.
TEST_F(Npcs, EachRowGetsItsBodyNameShadowAndTalkPoint) {
  enum Body { None, Sprite, Skeleton, Crew };
  struct Case {
    const char* Id;
    Body Kind;
    bool Flat;  // a round shadow on the ground
    bool Heliport, Fishing;
  };
  // At most one body member may be filled per row: "4001" needs a skeleton with Prefab and Char
  // empty, and "10002" needs all three empty.
  for (const Case& c : {Case{"2002", Sprite, false, false, false},
                        {"3007", Sprite, false, true, false},
                        {"4001", Skeleton, true, false, false},
                        {"10001", Crew, true, false, false},
                        {"10002", None, false, false, false},
                        {"6001", None, false, false, true}}) {
    SCOPED_TRACE(c.Id);
    const Ref<NPC> npc = NPC::Create(c.Id, {2, 2, 0}, false);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->GetNPCID(), c.Id);
    EXPECT_FALSE(npc->GetName().empty());
    EXPECT_EQ(static_cast<bool>(npc->Prefab), c.Kind == Sprite);
    // A null Anim and an Anim holding no skeleton both count as having none.
    EXPECT_EQ(npc->Anim && npc->Anim->Anim, c.Kind == Skeleton);
    EXPECT_EQ(static_cast<bool>(npc->Char), c.Kind == Crew);
    EXPECT_EQ(npc->ShadowSize > 0, c.Flat);
    EXPECT_EQ(npc->IsHeliport(), c.Heliport);
    EXPECT_EQ(npc->IsFishing(), c.Fishing);
    EXPECT_EQ(npc->Interaction->IsValid(), npc->Data->IsInteraction);
    Step(2);
    npc->SetEnable(false);
    EXPECT_FALSE(npc->Name->GetNode().IsActiveSelf());
    npc->SetEnable(true);
    // Enabling must not reveal a name that the row hides.
    EXPECT_EQ(npc->Name->GetNode().IsActiveSelf(), npc->Data->ShowName);
    // Taken before Remove, so the crew body can still be examined afterwards.
    const Ref<NPCTeam> crew = npc->Char;
    npc->Remove();
    Step();
    if (crew) EXPECT_NE(crew->GetNode().Parent(), npc->NodeRef()) << "the crew body went back to its own pool";
  }
}

TEST_F(Npcs, AnUnknownIdGivesAnInertNpc) {
  const Ref<NPC> npc = NPC::Create("NoSuchNpc", {}, false);
  ASSERT_TRUE(npc);
  // The reference is not null even here, so the empty id marks the failure.
  EXPECT_EQ(npc->GetNPCID(), "");
  EXPECT_FALSE(npc->GetNPCActionData());
  EXPECT_FALSE(npc->Prefab || npc->Anim || npc->Char);
  npc->Remove();
}

TEST_F(Npcs, AResourceIsChosenByGradeWithinTheRowsRange) {
  // A copy, so the changed range stays out of the shared table.
  const auto row = MakeShared<NPCInfo>(*NPC_INFO::Get("2001"));
  row->StartGrade = 1;
  row->UpgradeMax = 3;
  // Grade 7 lies beyond 3 and gives the first resource, not the highest.
  EXPECT_EQ(NPC_INFO::GetResource(row, 7), row->NPCResource1);
  EXPECT_EQ(NPC_INFO::GetResource(row, 3), row->NPCResource3);
}

}  // namespace
