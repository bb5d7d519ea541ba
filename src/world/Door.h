#pragma once

#include "foundation/BaseObject.h"
#include "world/MapEnums.h"

class BoxTrigger;
class SpriteView;
class UserDoor;
struct DoorInfo;
struct MapDoorData;
struct MapInsideInfo;

// A door of an interior. The squad opens it once, for good, and it lets out whatever its row draws: a survivor, a pack
// of monsters or a pile of items.
class Door : public BaseObject {
 public:
  static void Describe(Schema<Door>& schema);

  virtual void Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData);
  virtual void SetOpen(bool isOpen);
  virtual void Open();
  // Closed again, but not saved so; nothing calls it.
  virtual void Close() { SetOpen(false); }
  void Remove() override;

  // From the door into the room.
  Vec3 GetOutDir() const;
  // Just inside the door, clear of obstacles.
  Vec3 GetRandPos() const;
  int64_t Key() const;
  std::string DoorID() const;
  eMapDoorType Type() const;

  Ref<SpriteView> Img;
  Ref<BoxTrigger> Col;
  Ref<SceneNode> Link;   // shown while closed
  Ref<SceneNode> Point;  // where what it lets out starts
  bool IsOpen = false;
  Shared<const MapDoorData> RawData;
  Shared<const DoorInfo> Data;
  Shared<UserDoor> UserData;
  Shared<const MapInsideInfo> InsideData;
};

// A door in a top or bottom wall, seen from the front.
class Door_Front : public Door {
 public:
  static void Describe(Schema<Door_Front>& schema);
  void Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData) override;
  void SetOpen(bool isOpen) override;

  Ref<SpriteView> Frame;
};

// A door in a side wall.
class Door_Side : public Door {
 public:
  static void Describe(Schema<Door_Side>& schema);
  void Set(const MapDoorData& rawData, Shared<UserDoor> userData, Shared<const MapInsideInfo> insideData) override;
  void SetOpen(bool isOpen) override;

  Ref<SpriteView> Ground, SideT, SideB;
};
