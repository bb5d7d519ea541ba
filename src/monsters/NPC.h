#pragma once

#include "foundation/BaseObject.h"
#include "player/IChar.h"
#include "player/INPC.h"

class CircleSolid;
class InteractionObj;
class Monster_PC_Aircraft;
class NPCAnim;
class NPCPrefab;
class NPCTeam;
class SpriteView;
class WorldText;
struct NPCInfo;

// A person or fixture placed in a map: camp staff and facilities, story characters, fishing spots, the landing pad.
// It stands still, shows its name, casts a shadow, may block the way, and can be talked to. Its row chooses its body:
// a sprite template, a skeleton, or the squad character of the same id if the player has that one.
class NPC : public BaseObject, public INPC, public IChar {
 public:
  static void Describe(Schema<NPC>& schema);

  // Empty when the pool has none.
  static Ref<NPC> Create(const std::string& npcID, Vec3 pos, bool flip);

  void Remove() override;
  void Init() override;
  std::string GetNPCID() const override;
  Shared<const NPCActionInfo> GetNPCActionData() const override;
  void EndInteraction() override {}
  std::string GetName() const override;
  Vec3 InteractionUIOffset() const override;
  virtual void Set(const std::string& npcID, bool flip);

  // A fishing spot, which the control button fishes at.
  bool IsFishing() const;
  // The pad where the squad's aircraft land: its first grade's resource is named "HeliLanding...".
  bool IsHeliport() const;
  // A landing pad's own craft stands aside for an aircraft called to the pad, which would stand on top of it, and is
  // back once that one has gone: the pad never shows two, and is empty only while a flight is under way. One that flies
  // off is gone for the eye once it has left the screen, and the parked craft fades back in then. The pad's name, the
  // craft's, is shown while the craft is.
  void GiveWayTo(Ref<Monster_PC_Aircraft> aircraft);
  // Whether the aircraft, flying, has left the screen by the side it leaves the pad to.
  bool HasFlownOutOfSight(const Monster_PC_Aircraft& aircraft) const;
  // The craft that a landing pad's body shows parked on it; none for any other body.
  Ref<SceneNode> ParkedCraft() const;
  // A disabled one neither answers nor shows its name, shadow or body, the sprite body excepted.
  void SetEnable(bool enabled);
  // Marks it as wanted by a mission in progress: the marks of all are set afresh as a mission starts or ends.
  void SetMission(bool isMission);
  // Marks it as where a mission's line leads for what the mission is short of, as a fishing spot for a fish to cook.
  // The mark stands beside the one above, which does not clear it.
  void SetWayMark(bool marked);
  // Builds its body again, after an upgrade.
  void UpdateResource();
  void ResetResource();
  void UpdateName();
  void UpdateMoveCol();
  // Its name gives way to the HUD, as the plates over the field do, and rises over the squad's plates.
  void AfterFrame() override;
  void PrefetchHook() const override;
  // Where its name stands on the screen, while it is shown.
  std::optional<Rect2> NameOnScreen() const;
  Ref<NPCAnim> GetAnim() const { return Anim; }

  Ref<WorldText> Name;
  Ref<CircleSolid> Col;
  Ref<InteractionObj> Interaction;
  Ref<SpriteView> Shadow;
  Ref<NPCPrefab> Prefab;
  Ref<NPCTeam> Char;
  Ref<NPCAnim> Anim;
  Shared<const NPCInfo> Data;
  bool IsFlip = false;
  float ShadowSize = 0;  // 0 shows no flat shadow

 private:
  void UpdateParkedCraft();
  void ShowMark();
  Routine _ReturnParkedCraft();

  LifeRef<Monster_PC_Aircraft> CalledCraft;  // the aircraft the parked craft gives way to
  RoutineHandle WaitForCalledCraft;
  bool MissionMark = false, WayMark = false;
};
