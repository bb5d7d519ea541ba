/*
 * Runs the doors inside a map: how they look, whether they block, and what comes out when one is
 * opened. Set stores the rows and shows the door open if the user has a record of it; Open draws
 * an outcome, spawns or drops it, and writes the opening to the user's world. Both go through the
 * virtual SetOpen, where Door_Front and Door_Side change their pictures, so these two prepare
 * their sprites before they hand on to Door::Set.
 */
#include "world/Door.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "data/maps/DoorInfo.h"
#include "data/maps/MapInsideInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/MapData.h"
#include "world/SpawnManager.h"

REGISTER_COMPONENT(Door);
REGISTER_COMPONENT(Door_Front);
REGISTER_COMPONENT(Door_Side);

namespace {

const std::string kInsideWall = "InsideWall";

constexpr float kReleaseCone = 150;  // degrees, the whole opening
constexpr float kReleaseMin = 0.1f, kReleaseMax = 0.5f;
constexpr float kMonsterInterval = 0.2f;  // seconds between two monsters of a pack
constexpr float kRewardDelay = 0.5f;

void SetWall(Ref<SpriteView> sprite, const std::string& name) {
  if (sprite) SpriteCollectionExtension::SetSprite(sprite, kInsideWall, name);
}

void Show(Ref<SpriteView> sprite, bool show) {
  if (sprite) sprite->SetComponentEnabled(show);
}

}  // namespace

void Door::Describe(Schema<Door>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Img, Col, Link, Point);
}

void Door_Front::Describe(Schema<Door_Front>& schema) {
  schema.Inherit<Door>();
  FIELDS(Frame);
}

void Door_Side::Describe(Schema<Door_Side>& schema) {
  schema.Inherit<Door>();
  FIELDS(Ground, SideT, SideB);
}

void Door::Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData) {
  RawData = MakeShared<const MapDoorData>(rawData);
  UserData = std::move(userData);
  InsideData = std::move(insideData);
  Data = DOOR_INFO::Get(rawData.ID);
  // A user record, whatever it holds, means the door was opened before. InsideData has to be
  // stored by now, because Door_Front::SetOpen reads it.
  SetOpen(static_cast<bool>(UserData));
  SetPos(ToVec3(rawData.GetPos()));
}

void Door::SetOpen(bool isOpen) {
  IsOpen = isOpen;
  if (Col) Col->SetComponentEnabled(!isOpen);
  if (Link) Link->SetActive(!isOpen);
}

void Door::Open() {
  // Keeps a second call, or a call on a door restored as open, from drawing another outcome.
  if (IsOpen) return;
  SetOpen(true);
  if (Data) {
    const std::optional<DoorOpenData> outcome = DOOR_INFO::Open(Data);
    // No outcome counts as None: nothing comes out, but the door stays open and is recorded below.
    switch (outcome ? outcome->Type : eDoorOpenType::None) {
      case eDoorOpenType::Survivor: {
        const std::string id = DOOR_INFO::GetSurvivor(Data, outcome->Index);
        SpawnManager::SpawnRealtimeMob(id, MONSTER_INFO::GetLv(id), GetRandPos(), true, eSpawnEffectType::Fade);
        break;
      }
      case eDoorOpenType::Monster: {
        float delay = 0;
        for (const auto& [id, count] : DOOR_INFO::GetMonsterGroup(Data, outcome->Index)) {
          const auto row = MONSTER_INFO::Get(id);
          // An unknown id is skipped without using up any of the delay.
          if (!row) continue;
          for (int i = 0; i < count; ++i) {
            // The delay runs on from one kind to the next: two of one and three of another come at
            // 0, 0.2, 0.4, 0.6 and 0.8 seconds.
            SpawnManager::SpawnDelayMob(id, row->Lv, GetRandPos(), true, delay, eSpawnEffectType::WARNING);
            delay += kMonsterInterval;
          }
        }
        break;
      }
      case eDoorOpenType::Item:
        if (ObjectManager::IsValid() && Point)
          ObjectManager::Inst()->Drop(Point->Position(), DOOR_INFO::GetRewardItems(Data), kRewardDelay);
        break;
      case eDoorOpenType::None:
        break;
    }
  }
  // Recorded even for a door without a row, then read back so that UserData holds the record just
  // made.
  USER::Data()->World->OpenDoor(BgManager::CurMapID(), Key());
  UserData = USER::Data()->World->GetDoor(BgManager::CurMapID(), Key());
  if (const auto hud = UIWindowWorldMain::Inst(); hud && hud->Minimap) hud->Minimap->DelIcon(this, false);
}

void Door::Remove() { BaseObject::Remove(); }

Vec3 Door::GetOutDir() const {
  // The direction leads away from the door's wall into the room: a door in the top wall gives
  // down, one in the left wall gives right.
  switch (Type()) {
    case eMapDoorType::Top:
      return {0, -1, 0};
    case eMapDoorType::Left:
      return {1, 0, 0};
    case eMapDoorType::Right:
      return {-1, 0, 0};
    case eMapDoorType::Bottom:
      return {0, 1, 0};
  }
  return {0, -1, 0};
}

Vec3 Door::GetRandPos() const {
  // Starts from Point, or from the door itself without one, and adjusts that to the move
  // rectangle. It then steps 0.1 to 0.5 units at up to 75 degrees to either side of the way out,
  // and BgManager has the last word on the spot.
  const Vec3 from = Point ? Point->Position() : GetNode().Position();
  Vec3 pos = Util::AdjustPos(from, *BaseChar::MoveRect);
  pos += Util::RandConePos(Vec2(GetOutDir()), kReleaseCone, Rng::Float(kReleaseMin, kReleaseMax));
  return ToVec3(BgManager::GetValidPoint(Vec2(pos)));
}

int64_t Door::Key() const { return RawData ? RawData->Key : 0; }

std::string Door::DoorID() const { return RawData ? RawData->ID : std::string(); }

// A door that has not been Set counts as Top, so GetOutDir gives down for it.
eMapDoorType Door::Type() const { return RawData ? RawData->Type : eMapDoorType::Top; }

void Door_Front::Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData) {
  if (insideData) {
    // The names are read before the move below empties insideData. The closed picture is only a
    // start: Door::Set calls SetOpen, which chooses again by the door's state.
    SetWall(Img, insideData->Door_Close);
    SetWall(Frame, insideData->Door_Frame);
  }
  Door::Set(rawData, std::move(userData), std::move(insideData));
}

void Door_Front::SetOpen(bool isOpen) {
  Door::SetOpen(isOpen);
  if (InsideData) SetWall(Img, isOpen ? InsideData->Door_Open : InsideData->Door_Close);
}

void Door_Side::Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData) {
  if (insideData) {
    SetWall(Img, insideData->Door_Open);
    SetWall(Ground, insideData->Door_SideGround);
    SetWall(SideT, insideData->Door_SideT);
    SetWall(SideB, insideData->Door_SideB);
  }
  // A starting look only; SetOpen, called within Door::Set, switches both by the door's state.
  Show(Img, false);
  Show(SideB, true);
  Door::Set(rawData, std::move(userData), std::move(insideData));
}

void Door_Side::SetOpen(bool isOpen) {
  Door::SetOpen(isOpen);
  // Img holds the open picture here and SideB belongs to the closed door, so exactly one of the
  // two is enabled when both exist.
  Show(Img, isOpen);
  Show(SideB, !isOpen);
}
