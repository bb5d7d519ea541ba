#include "world/Gate.h"

#include "data/maps/MapInsideInfo.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Screen.h"
#include "player/USER.h"
#include "player/story/MissionManager.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "ui/GateNameDialog.h"
#include "ui/HudCover.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(Gate);
REGISTER_COMPONENT(GateExit);
REGISTER_COMPONENT(GateStairsUp);
REGISTER_COMPONENT(GateStairsDown);
REGISTER_COMPONENT(GateExit_T);
REGISTER_COMPONENT(GateExit_R);

namespace {

const std::string kInsideWall = "InsideWall";

// The stairs of an interior are drawn above the floor and the walls.
constexpr int kFrameOrder = 2;

// How far in from the edge's box its mark lies; those who come through stand there, off the box.
constexpr float kMarkStep = 0.9f;
// An edge's box: as deep along the way out as the template's, and wide across it, so that the leader who stops
// beside the line through the mark, body over it, is on the box too.
constexpr float kEdgeDepthH = 1.6f, kEdgeDepthV = 1.2f, kEdgeWidth = 3;
// How much further out an edge's box reaches beyond that depth: up to the wall where the walk stops, however close to
// it the edge's place was set, so that a leader pressed against the wall stands on it. Its inner side stays put, so
// the walk into it and the mark are where they were.
constexpr float kEdgeReachOut = 1.5f;

// The way out of a zone's edge, for its mark to point along; a building's door is gone through upwards.
Vec2 Outward(eMapGateDirType dir) {
  switch (dir) {
    case eMapGateDirType::Up:
      return Vec2(0, 1);
    case eMapGateDirType::Down:
      return Vec2(0, -1);
    case eMapGateDirType::Left:
      return Vec2(-1, 0);
    case eMapGateDirType::Right:
      return Vec2(1, 0);
    case eMapGateDirType::Link:
      break;
  }
  return {0, 1};
}

// How the chevrons are drawn in clear of the HUD: a step in screen pixels, and how far in from their place they may
// go, in world units: past the squad's cards over a bottom edge, and no further, lest they be taken for a mark of
// something else.
constexpr float kLiftStep = 8, kMarkReach = 2.2f;

void SetWall(Ref<SpriteView> sprite, const std::string& name) {
  if (sprite) SpriteCollectionExtension::SetSprite(sprite, kInsideWall, name);
}

}  // namespace

void Gate::Describe(Schema<Gate>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Sprite, Mark, DirType);
  schema.Order(1000);  // after the camera has followed the squad, or the chevrons would be lifted a frame late
}
void GateExit::Describe(Schema<GateExit>& schema) { schema.Inherit<Gate>(); }
void GateStairsUp::Describe(Schema<GateStairsUp>& schema) { schema.Inherit<Gate>(); }
void GateStairsDown::Describe(Schema<GateStairsDown>& schema) { schema.Inherit<Gate>(); }
void GateExit_T::Describe(Schema<GateExit_T>& schema) { schema.Inherit<Gate>(); }
void GateExit_R::Describe(Schema<GateExit_R>& schema) {
  schema.Inherit<Gate>();
  FIELDS(Ground, SideT, SideB);
}

void Gate::Init(const std::string& linkMapID, eMapGateDirType dirType, const std::string& storyID, bool isStepNone,
                bool isStepStart, bool isStepEnd, const std::vector<std::string>& failMonologues, Vec2 pos) {
  LinkMapID = linkMapID;
  DirType = dirType;
  StoryStepID = storyID;
  IsStepNone = isStepNone;
  IsStepStart = isStepStart;
  IsStepEnd = isStepEnd;
  FailMonologues = failMonologues;
  IsBuildingGate = false;
  if (BgManager::IsValid() && BgManager::Inst()->Node_Gate && !GetNode().Parent())
    GetNode().SetParent(BgManager::Inst()->Node_Gate, Keep::Local);
  GetNode().SetLocalPosition(ToVec3(pos));
  // A zone's edge has its mark on the inner side of the box, pointing out, so that the player who walks over it
  // towards the edge comes to the box; the mark's art points up.
  if (Type() == eMapGateType::None && Sprite) {
    const Vec2 out = Outward(dirType);
    Sprite->GetNode().SetLocalPosition(ToVec3(-out * kMarkStep));
    Sprite->GetNode().SetLocalAngle(Math::AngleOf(out) - 90);
  }
  // The exits and stairs are drawn by their sprite; a pooled edge's chevrons start over it again.
  if (Mark) {
    Mark->GetNode().SetActive(Type() == eMapGateType::None);
    Mark->GetNode().SetLocalPosition({});
  }
  if (const Ref<BoxTrigger> box = GetNode().Get<BoxTrigger>()) {
    if (!BoxSize) BoxSize = box->Size();
    if (Type() == eMapGateType::None && dirType != eMapGateDirType::Link) {
      const Vec2 out = Outward(dirType);
      const bool across = out.x != 0;
      box->SetSize(across ? Vec3(kEdgeDepthH + kEdgeReachOut, kEdgeWidth, box->Size().z)
                          : Vec3(kEdgeWidth, kEdgeDepthV + kEdgeReachOut, box->Size().z));
      box->SetCenter(ToVec3(out * (kEdgeReachOut / 2)));
    } else {
      // A pooled gate may have been an edge before.
      box->SetSize(*BoxSize);
      box->SetCenter({});
    }
  }
  // A gate that leads nowhere cannot be stood on.
  GetNode().SetActive(!linkMapID.empty());
  // A zone's edge says where it leads; a building's door is set up after this and says nothing.
  if (!linkMapID.empty() && Type() == eMapGateType::None && dirType != eMapGateDirType::Link)
    GateNameDialog::Create(Ref<Gate>(this));
}

bool Gate::ConfirmStory() const { return StoryOpens(StoryStepID, IsStepNone, IsStepStart, IsStepEnd); }

bool Gate::StoryOpens(const std::string& stepID, bool isStepNone, bool isStepStart, bool isStepEnd) {
  if (stepID.empty()) return true;
  switch (USER::GetStoryStepState(stepID)) {
    case eStoryStepState::None:
      return isStepNone;
    case eStoryStepState::Start:
      return isStepStart;
    case eStoryStepState::End:
      return isStepEnd;
  }
  return true;
}

void Gate::ShowFailMonologue() {
  for (const std::string& id : FailMonologues) {
    if (MissionManager::Inst()->ShowMonologue(id)) return;
  }
}

Vec3 Gate::LinkPos() const {
  const Vec3 pos = Sprite ? Sprite->GetNode().Position() : GetNode().Position();
  return {pos.x, pos.y, 0};
}

Ref<SpriteView> Gate::ShownMark() const { return Mark && Mark->GetNode().IsActiveSelf() ? Mark : Sprite; }

Rect2 Gate::MarkOnScreen() const {
  const Ref<SpriteView> shown = ShownMark();
  if (!shown || !shown->GetNode().IsActiveInTree()) return {};
  const Rect2 local = shown->LocalBounds().value_or(Rect2{});
  const Vec2 a = Util::WorldToScreenPoint(shown->GetNode().PointToWorld(Vec3(local.Min(), 0)));
  const Vec2 b = Util::WorldToScreenPoint(shown->GetNode().PointToWorld(Vec3(local.Max(), 0)));
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

void Gate::LiftMark() {
  if (!Sprite || !Mark || !Mark->GetNode().IsActiveInTree()) return;
  SceneNode& mark = Mark->GetNode();
  const Vec3 home = Sprite->GetNode().Position();
  mark.SetPosition(home);
  Mark->Color.a = 1;
  const Rect2 shown = MarkOnScreen(), screen = Rect2::Between({0, 0}, Screen::Size());
  if (!shown.Overlaps(screen) || !HudCover::Covers(shown)) return;
  // In from the box, as the mark lies from it; on the screen, towards its middle from the edge, out of a door.
  const Vec2 in(home - GetNode().Position());
  const float length = Math::Length(in);
  if (length <= 0) return;
  const Vec2 way = in / length, side(-way.y, way.x);
  const float pixels = Math::Length(Util::WorldToScreenPoint(home + Vec3(way, 0)) - Util::WorldToScreenPoint(home));
  if (pixels <= 0) return;
  const auto lift = [&](const std::vector<Vec2>& ways) {
    for (float gone = kLiftStep; gone <= kMarkReach * pixels; gone += kLiftStep) {
      for (const Vec2& each : ways) {
        const Vec3 at = home + Vec3(each * (gone / pixels), 0);
        const Vec2 moved = Util::WorldToScreenPoint(at) - Util::WorldToScreenPoint(home);
        const Rect2 there = shown.Moved(moved);
        if (HudCover::Covers(there)) continue;
        if (IsBuildingGate && !(screen.Contains(there.Min()) && screen.Contains(there.Max()))) continue;
        mark.SetPosition(at);
        return true;
      }
    }
    return false;
  };
  if (IsBuildingGate) {
    lift({way, side, -side, Math::Normalize(way + side), Math::Normalize(way - side), Math::Normalize(side - way),
          Math::Normalize(-side - way), -way});
    return;
  }
  if (lift({way})) return;
  // Straight in, the HUD may go on covering the way, as a bottom edge's between the last squad card and the round
  // buttons beside it does at the map's foot: then in aslant, towards the middle of the screen, else across the way
  // in towards it, as a side edge's go up off the squad's card that covers the way in and aslant, or a bottom edge's
  // along the edge off the stick.
  const Vec2 centre = Screen::Size() / 2.f, from = shown.Center();
  const Vec2 across = Util::WorldToScreenPoint(home + Vec3(side, 0)) - Util::WorldToScreenPoint(home);
  const float towards = glm::dot(across, centre - from);
  const Vec2 middleward = towards > 0 ? side : -side;
  if (std::abs(towards) > 0 && (lift({Math::Normalize(way + middleward)}) || lift({middleward}))) return;
  // Covered wherever they may be drawn within reach, as by a bottom edge just off the screen under the cards or at a
  // corner under the stick, they are not drawn: half under the HUD they are read as part of it. The edge's plate,
  // moved off the HUD, still shows the way out.
  Mark->Color.a = 0;
}

void Gate::AfterFrame() { LiftMark(); }

std::string Gate::MinimapIcon() const {
  switch (Type()) {
    case eMapGateType::Exit:
      return "UI_Minimap_Icon_Exit";
    case eMapGateType::StairsUp:
    case eMapGateType::Exit_T:
      return "UI_Minimap_Icon_ArrowUp";
    case eMapGateType::StairsDown:
      return "UI_Minimap_Icon_ArrowDown";
    case eMapGateType::Exit_R:
      return "UI_Minimap_Icon_ArrowRight";
    case eMapGateType::None:
      break;
  }
  switch (DirType) {
    case eMapGateDirType::Up:
      return "UI_Minimap_Icon_ArrowUp";
    case eMapGateDirType::Left:
      return "UI_Minimap_Icon_ArrowLeft";
    case eMapGateDirType::Right:
      return "UI_Minimap_Icon_ArrowRight";
    case eMapGateDirType::Down:
      return "UI_Minimap_Icon_ArrowDown";
    case eMapGateDirType::Link:
      break;
  }
  return {};
}

void GateExit::SetInsideData(Shared<const MapInsideInfo> data) {
  if (data) SetWall(Sprite, data->Exit);
}

void GateStairsUp::SetInsideData(Shared<const MapInsideInfo> data) {
  if (data) SetWall(Sprite, data->StairsUp);
}

void GateStairsDown::SetInsideData(Shared<const MapInsideInfo> data) {
  if (data) SetWall(Sprite, data->StairsDown);
}

void GateExit_T::SetInsideData(Shared<const MapInsideInfo> data) {
  if (!data || !Sprite) return;
  SetWall(Sprite, data->Door_Frame);
  Sprite->SortingOrder = kFrameOrder;
}

void GateExit_R::SetInsideData(Shared<const MapInsideInfo> data) {
  if (!data) return;
  SetWall(Ground, data->Door_SideGround);
  SetWall(SideT, data->Door_SideT);
  SetWall(SideB, data->Door_SideB);
}
