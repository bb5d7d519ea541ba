#pragma once

#include "foundation/BaseObject.h"
#include "world/MapEnums.h"

class SpriteView;
struct MapInsideInfo;

// A place where the squad passes into another map: a zone's edge, a building's door, an interior's exit, stairs. Its
// sprite marks where those who come through it stand. A gate without a destination is hidden and cannot be used.
class Gate : public BaseObject {
 public:
  static void Describe(Schema<Gate>& schema);

  virtual eMapGateType Type() const { return eMapGateType::None; }
  // Dresses the gate in the room's look.
  virtual void SetInsideData(Shared<const MapInsideInfo> /*data*/) {}

  void Init(const std::string& linkMapID, eMapGateDirType dirType, const std::string& storyID, bool isStepNone,
            bool isStepStart, bool isStepEnd, const std::vector<std::string>& failMonologues, Vec2 pos);
  void SetBuildingGate(bool value) { IsBuildingGate = value; }
  bool UseStory() const { return !StoryStepID.empty(); }
  // Whether the story lets the squad through.
  bool ConfirmStory() const;
  // The same for a gate as a map describes it: open with no step, else in the states it names.
  static bool StoryOpens(const std::string& stepID, bool isStepNone, bool isStepStart, bool isStepEnd);
  // The first of the refusals that can be shown.
  void ShowFailMonologue();
  Vec3 LinkPos() const;
  // What the minimap shows for it; empty for none.
  std::string MinimapIcon() const;
  // What draws its mark on the ground: the chevrons of a plain gate, the sprite of the others.
  Ref<SpriteView> ShownMark() const;
  // Where that mark is drawn, in screen pixels; empty while it is hidden.
  Rect2 MarkOnScreen() const;
  // The chevrons where they lie, unless the HUD covers them there, as the squad's cards do a bottom edge's whenever
  // the camera rests at the map's foot: then drawn in from there, a step at a time, until clear of it, within a short
  // reach. An edge's go in along the way in from the edge, else aslant towards the screen's middle, else across the
  // way in towards it, as a side edge's go up off the squad's card over them. A door's, which no plate names, go to the
  // nearest place clear of it: out from the door first, as under a round button on the right, then to its sides or
  // over it. An edge's that find no place clear within reach are not drawn. The gate's box and where those who come
  // through stand do not move.
  void LiftMark();
  // After the camera has moved, as the plates do.
  void AfterFrame() override;

  Ref<SpriteView> Sprite;
  // A plain gate's chevrons, over the sprite; they may be drawn in from it where the HUD covers it (LiftMark), while
  // the sprite stays where those who come through stand.
  Ref<SpriteView> Mark;
  std::string LinkMapID;
  eMapGateDirType DirType = eMapGateDirType::Up;
  std::string StoryStepID;
  bool IsStepNone = false, IsStepStart = false, IsStepEnd = false;
  std::vector<std::string> FailMonologues;
  bool IsBuildingGate = false;

 private:
  // The box as the template made it, for a pooled gate that was an edge in an earlier life.
  std::optional<Vec3> BoxSize;
};

// The way out of an interior.
class GateExit : public Gate {
 public:
  static void Describe(Schema<GateExit>& schema);
  eMapGateType Type() const override { return eMapGateType::Exit; }
  void SetInsideData(Shared<const MapInsideInfo> data) override;
};

class GateStairsUp : public Gate {
 public:
  static void Describe(Schema<GateStairsUp>& schema);
  eMapGateType Type() const override { return eMapGateType::StairsUp; }
  void SetInsideData(Shared<const MapInsideInfo> data) override;
};

class GateStairsDown : public Gate {
 public:
  static void Describe(Schema<GateStairsDown>& schema);
  eMapGateType Type() const override { return eMapGateType::StairsDown; }
  void SetInsideData(Shared<const MapInsideInfo> data) override;
};

// A way out drawn in the room's door frame, in the top wall.
class GateExit_T : public Gate {
 public:
  static void Describe(Schema<GateExit_T>& schema);
  eMapGateType Type() const override { return eMapGateType::Exit_T; }
  void SetInsideData(Shared<const MapInsideInfo> data) override;
};

// A way out drawn as a door in a side wall.
class GateExit_R : public Gate {
 public:
  static void Describe(Schema<GateExit_R>& schema);
  eMapGateType Type() const override { return eMapGateType::Exit_R; }
  void SetInsideData(Shared<const MapInsideInfo> data) override;

  Ref<SpriteView> Ground, SideT, SideB;
};
