#pragma once

#include "engine/anim/Tween.h"

class GatheringObject;
class GuiImage;
class GuiLabel;
class GuiRect;
class NPC;
class UserMission;
struct MissionInfo;

// One line of the mission list in the field: the mission's text, and an arrow with the distance to its target when
// the target lies in this zone, or to the zone's edge where the way to the mission's zone begins. A mission of this
// zone that gives no place of its own points at the nearest of what it still wants: a monster it counts, a survivor
// still to be rescued, or one of the NPCs it marks. A mission to make something at the workshop that the squad cannot
// yet pay for points at the nearest heap or crate here that gives what it is short of, and marks it as the mission's,
// until the squad can; one to cook a dish that the squad has not the fish for points, in any zone, at the nearest
// fishing spot of the zone, which it marks as the mission's too, or the edge where the way to the nearest zone that has
// one begins. The arrow shows the way
// that can be walked there: where a wall stands between, it points at the next corner of the way round, as the zone's
// grid finds it.
class UIItemCurrentMission : public Component {
 public:
  static void Describe(Schema<UIItemCurrentMission>& schema);

  void Set(Shared<UserMission> data, bool blink);
  void UpdateInfo();
  // An empty id matches no zone, so the icon shows in place of the arrow.
  void UpdateZone(const std::string& zoneID);
  void Blink();
  // Back to the pool.
  void Remove();

  Shared<UserMission> UserData() const { return _userData; }

  void WhenEnabled() override;
  void AfterFrame() override;

  Ref<GuiImage> Icon;
  Ref<GuiRect> Arrow;
  Ref<GuiLabel> Name;
  Ref<GuiLabel> Distance;
  Shared<const MissionInfo> Data;
  bool ValidTarget = false;
  Vec3 TargetPos{0};  // world units
  Tween BlinkTween;
  bool ActiveBlink = false;  // asked for while hidden
  bool SeeksTarget = false;  // the target is what the mission still wants, looked for again as the squad goes
  // A making or upgrade mission in its zone, or a cooking mission anywhere: its target is a source of what is short.
  bool SeeksMaterial = false;
  bool HeapsHere = false;       // a making or upgrade mission in its zone, where a heap or crate may give it
  Ref<GatheringObject> Source;  // that heap or crate, marked as the mission's
  std::optional<Vec3> Catch;    // where a fish is caught: a fishing spot here, or the edge on the way to one
  Ref<NPC> CatchSpot;           // that fishing spot, when it is one here
  LifeRef<NPC> Spot;            // the fishing spot marked as the mission's while it leads there
  std::optional<Vec3> Home;     // the target once nothing is short

 private:
  void SeekTarget();
  void SeekMaterial();
  void MarkSource(const Ref<GatheringObject>& source);
  void MarkSpot(const Ref<NPC>& spot);
  void ShowTarget();
  // The point the arrow turns to: the next corner of the way from the leader to the target.
  Vec2 NextCorner(Vec2 from);

  struct Way {
    Vec2 From{0}, To{0}, Corner{0};
    int Revision = -1;
    int64_t Frame = -1;
  };
  Way Planned;

  Shared<UserMission> _userData;
};
