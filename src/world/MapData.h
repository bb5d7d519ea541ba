#pragma once

#include "world/MapEnums.h"
#include "world/ZoneSpawnData.h"

// The records of the map files; docs/content.md (Maps) tells how they are made. Positions and sizes are texts, "(x,
// y)", in world units, and every map is centred on (0, 0). Each Load reads its file afresh and gives nothing when there
// is none. A malformed file gives nothing too, with a warning in the log; the texts of a loaded record are sure to be
// readable.

// A polygon that cannot be walked into.
struct MapBlockData {
  static void Describe(Schema<MapBlockData>& schema);

  Vec2 GetPos() const;
  std::vector<Vec2> GetPoints() const;  // from Pos

  std::string Pos = "(0, 0)";
  std::vector<std::string> Points;
};

// A passage to another map.
struct MapGateData {
  static void Describe(Schema<MapGateData>& schema);

  Vec2 GetPos() const;

  eMapGateType Type{};
  eMapGateDirType DirType{};
  std::string LinkMapID;
  std::string StoryStepID;  // Empty: always open. Otherwise open in the states below.
  bool IsStepNone = false, IsStepStart = false, IsStepEnd = false;
  std::vector<std::string> FailMonologues;
  std::string Pos = "(0, 0)";
};

struct MapBuildingData {
  static void Describe(Schema<MapBuildingData>& schema);

  Vec2 GetPos() const;

  std::string ID;         // of its BuildingData
  std::string LinkMapID;  // the interior, if it can be entered
  std::string Pos = "(0, 0)";
};

// A piece of scenery, on any of the four layers.
struct MapItemData {
  static void Describe(Schema<MapItemData>& schema);

  Vec2 GetPos() const;

  std::string ID;
  std::string Pos = "(0, 0)";
  float Scale = 1;
  eMapItemFlipType Flip{};
  bool Fixed = false;
  std::string Parent;  // "<ID>|<Pos>" of the field item that this one is drawn just above
};

struct MapDoorData {
  static void Describe(Schema<MapDoorData>& schema);

  Vec2 GetPos() const;

  int64_t Key = 0;
  std::string ID;  // of its DoorInfo row
  std::string Pos = "(0, 0)";
  eMapDoorType Type{};
};

// A box that tells the story when the leader walks into it.
struct MapTriggerData {
  static void Describe(Schema<MapTriggerData>& schema);

  Vec2 GetPos() const;
  Vec2 GetSize() const;

  int64_t Key = 0;
  std::string Pos = "(0, 0)";
  std::string Size = "(0, 0)";
  eTriggerType Type{};
  std::string Value;
};

// One field or interior, as it was authored.
class MapData {
 public:
  static void Describe(Schema<MapData>& schema);
  static Shared<const MapData> Load(const std::string& id);

  // The kind of gate by which an interior is left: its exit, or the stairs towards one. None for a field.
  static eMapGateType FindExitGate(Shared<const MapData> data, std::optional<std::string> beforeID, bool searchDown);
  // The id of the field that lies beyond that way out; a field's own.
  static std::string SearchZoneID(Shared<const MapData> data);
  // Whether something is left to search on the map or further along its stairs. With `checkEmpty`, a first map that
  // never had anything counts too.
  static bool IsRemainGatheringObj(Shared<const MapData> data, bool isInside, bool searchDown, bool checkEmpty);

  // An interior's floor, in pixels.
  Vec2 GetInsideSize() const;
  // Of the gate or building that leads there; (0, 0) without one.
  Vec2 GetGatePos(std::string_view mapID) const;
  // The records that the loading bar counts.
  int GetTotalResource() const;

  std::string ID;
  bool Inside = false;
  bool UsePixel = false;  // An interior's W and H are pixels, not lengths of ten units.
  bool Day = true;        // Whether an interior is lit; it ignores the clock.
  int W = 3, H = 3;       // A field's tiles.
  std::string InsideID;
  std::vector<std::string> Tiles;  // Row by row from the bottom left.
  std::vector<MapBlockData> Blocks;
  std::vector<MapGateData> Gates;
  std::vector<MapBuildingData> Buildings;
  std::vector<MapItemData> Obj_F, Obj_G, Obj_E, Obj_C;  // field, ground, effect, ceiling
  std::vector<ZoneNpcSpawnData> SpawnNpcs;
  std::vector<ZoneMobSpawnData> SpawnMobs;
  std::vector<ZoneItemSpawnData> SpawnItems;
  std::vector<ZoneGatheringObjSpawnData> SpawnGatheringObjs;
  std::vector<MapDoorData> Doors;
  std::vector<MapTriggerData> Triggers;
};

// Where a new game starts.
class MapCommonData {
 public:
  static void Describe(Schema<MapCommonData>& schema);
  static Shared<const MapCommonData> Load();

  std::string StartMapID;
  std::string StartPos = "(0, 0)";
};

// A box that stops bullets, from its object's position.
struct MapObjColData {
  static void Describe(Schema<MapObjColData>& schema);

  Vec2 GetCenter() const;
  Vec2 GetSize() const;

  std::string Center, Size;
};

// A kind of building: "BuildingData/<id>".
struct BuildingData {
  static void Describe(Schema<BuildingData>& schema);
  static Shared<const BuildingData> Load(const std::string& id);

  bool Valid() const { return !ID.empty(); }
  // The solid footprint, from the building's position.
  Rect2 GetArea() const;

  std::string ID;
  std::string Body, Roof, Door;           // sprites
  std::string Body_SC, Roof_SC, Door_SC;  // their collections
  std::string Area_Offset, Area_Size;
  std::vector<MapObjColData> ColDatas;
};

// A kind of solid object: "MapObjData/<item id>", or "MapObjData/GO_<resource>" for a gathering object.
struct MapObjData {
  static void Describe(Schema<MapObjData>& schema);
  // With `create`, a blank record stands in for a missing one.
  static Shared<const MapObjData> Load(const std::string& id, bool create);

  // White unless one is given.
  Rgba GetColor() const;

  std::string ID;
  std::string Color;
  std::vector<MapObjColData> ColDatas;
};
