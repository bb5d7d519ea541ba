#pragma once

#include "data/Enums.h"
#include "foundation/Singleton.h"
#include "world/MapEnums.h"

class BaseChar;
class BgInside;
class BgItem;
class BgTile;
class Building;
class Camera;
class Door;
class DropItemBox;
class Gate;
class GatheringObject;
class MapData;
class NavGrid;
class NPC;
class Solid;
class FillView;
class SpriteView;
class Texture;
class TriggerObj;
class UserGameTime;
class UserSpawnMob;
struct MapBlockData;
struct MapGateData;
struct MapItemData;
struct ZoneGatheringObjSpawnData;
struct ZoneInfo;
struct ZoneNpcSpawnData;

// The map that the squad is in. It builds the scene from a MapData and the save, owns all that it placed, keeps only
// what is near the view switched on, and sets the map's light and sound.
//
// The static functions may be called outside the world, where they do nothing and give an empty answer.
class BgManager : public Singleton<BgManager> {
 public:
  static void Describe(Schema<BgManager>& schema);

  // The map and its zone
  static std::string CurMapID();
  static bool IsInside();
  static std::string ZoneID();
  static std::string WeatherID();
  static Rect2 RECT();       // the whole map
  static Rect2 RECT_MOVE();  // where characters may go
  static Rect2 RECT_CAM();   // what cameras may show
  // What the main camera may show: in a field the camera rectangle and a margin of ground drawn round the map, so that
  // a squad at the map's edge stands clear of the HUD at the screen's border.
  static Rect2 RECT_VIEW();

  // Loading. The previous map must have been cleared. The routine reports to the loading window, a frame a report.
  Routine _LoadMap(Shared<const MapData> data);
  void LoadMap(Shared<const MapData> data);
  void ClearMap();
  static void ClearObj();
  // Lets the collections of the last map go; the new map's objects load theirs again.
  void UnloadSC();
  // Nothing starts inside an obstacle: item boxes and characters are pushed out.
  void EscapeObjs();
  void Init() {}

  // What has been placed
  static void AddDropItemBox(Ref<DropItemBox> box);
  static void DelDropItemBox(Ref<DropItemBox> box);
  // The gate that leads to that map, a building's too.
  static Ref<Gate> FindGate(std::string_view mapID);
  // The edge of this field that starts the shortest way over open zone edges to the field `mapID`. None in an
  // interior, in that field itself, or where no open way leads there (a place reached only by air).
  static Ref<Gate> FindWayTowards(const std::string& mapID);
  // A field that open zone edges lead to from this one, the number of edges crossed on the shortest way there, and the
  // edge of this one by which that way begins.
  struct Way {
    std::string MapID;
    int Fields = 0;
    Ref<Gate> Start;
  };
  // Every such field, the nearer first, as FindWayTowards walks them. None in an interior.
  static std::vector<Way> WaysOut();
  // Kept for the map tools; the game places nothing here.
  static void AddBgItem(const std::string& /*objID*/, Vec2 /*pos*/) {}
  // Every obstacle under the parents of blocks, ground and field items, buildings and gathering objects.
  void UpdateAllCols();

  // Activation by distance. A load switches it off.
  void SetUpdate(bool isUpdate) { IsUpdate = isUpdate; }
  // Tests everything once over the next few frames, even if the view stands still.
  static void ForceUpdate();
  // Tests everything now.
  void UpdateAll();
  bool IsActivePos(Vec3 pos) const;
  int FrameMax() const;
  // The squared distance from the corner of `rect` to its centre, times `ratio`.
  static float GetActiveLen(const Rect2& rect, float ratio);

  // Positions. The spawn search stops after a bounded number of refinements and then takes a point of the area.
  // Out of view and away from other monsters, as far as the area allows.
  static Vec3 GetMonsterSpawnPos(const Rect2& spawnRect);
  static Vec3 GetRandPos(Rect2 area, const Rect2& ignore);
  static bool PointIsValid(Vec2 point);
  // Pushed out of the first obstacle that holds it.
  static Vec2 GetValidPoint(Vec2 point);
  // The gate towards the way out of an interior; false in a field.
  static bool TryGetExitPos(Vec3& pos);

  // NPCs
  static Ref<NPC> GetNPC(std::string_view npcID);
  static std::vector<Ref<NPC>> GetNPCList(const std::vector<std::string>& npcIDs);
  static std::vector<Ref<NPC>> GetNPCByTarget(std::string_view upgradeTarget);
  // Marks as the mission's the NPCs that a mission in progress names, and the survivors while one counts rescues.
  static void UpdateMissionNPC();
  // Rebuilds its body (with `allUpdate`, everyone's), and the path grid around it.
  static void UpdateNPC(const std::string& npcID, bool allUpdate);
  // From the map's records of that id, where the story allows.
  static void SpawnNPC(const std::string& npcID);
  static void RemoveNPC(const std::string& npcID);

  // The path grid. Its side is ceil(size / node) - 4 nodes, and never less than one.
  void ScanPathfinder();
  Routine _ScanArea(Ref<NPC> npc);
  static void UpdateGraphs(Ref<Solid> collider);

  // Light and sound. An interior has its own fixed day or night.
  static bool IsDay();
  static bool IsNight() { return !IsDay(); }
  // At each change of day, and whenever night vision may have changed.
  static void UpdateDayNight();
  static void UpdateWeather();
  void LoadBGM();
  // Chooses and plays the music, or stops it.
  void PlayBGM(bool isPlay);
  void PlayAMB(bool changeZone, bool changeDay, bool isDay);

  // Draws the whole map, 2048 pixels on its longer side, into ScreenShot at the end of the frame.
  void MakeScreenShot(bool isFog, Callback<Shared<Texture>> callback);
  // The size of that picture, in pixels.
  static std::pair<int, int> ScreenShotSize(const Rect2& rect);

  void EachFrame() override;

  Ref<SceneNode> Node_Tile, Node_Blocks, Node_Ground, Node_Object, Node_Ceiling, Node_Effect, Node_Building,
      Node_GatheringObj, Node_Gate, Node_Door, Node_Trigger;
  Ref<NavGrid> Pathfinder;
  Ref<Camera> ScreenShotCam;
  Ref<FillView> LightRenderer;  // the sheet that darkens a field at night
  float PathFinderNodeSize = 1;

  Shared<const MapData> CurMapData;
  Shared<const ZoneInfo> ZoneData;
  bool ChangedZone = false;  // The last load entered another zone.
  Rect2 BgRect, BgMoveRect, BgCameraRect, BgViewRect;
  bool IsUpdate = false;
  Shared<Texture> ScreenShot;
  float LastProgress = 0;  // last handed to the loading window
  int CheckProgress = 1;   // percentage points the bar must rise before the next report
  int CountUpProgress = 1;
  int LoadResourceCount = 0, TotalResourceCount = 0;
  int PlayBGMCount = 0;  // times the field's theme has started since the load

  std::vector<Ref<BgTile>> BgTiles;
  std::vector<Ref<BgTile>> EdgeTiles;  // the ring of ground round a field, each like the map's tile beside it
  Ref<BgInside> Inside;
  std::vector<Ref<SceneNode>> Blocks;
  std::vector<Ref<Gate>> Gates;
  std::vector<Ref<Door>> Doors;
  std::vector<Ref<Building>> Buildings;
  std::vector<Ref<BgItem>> BgObjs;
  std::vector<Ref<TriggerObj>> Triggers;
  std::vector<Ref<NPC>> Npcs;
  std::vector<Ref<DropItemBox>> DropItems;
  std::vector<Ref<GatheringObject>> GatheringObjs;
  std::vector<Ref<Solid>> AllCols;  // the obstacles

 private:
  // A load is a list of these, so that its two forms cannot differ in what they place.
  struct LoadStep {
    std::function<void()> Place;
    bool IsCounted = false;  // by the loading bar
  };
  using LoadSteps = std::vector<LoadStep>;

  LoadSteps FieldSteps(Shared<const MapData> data);
  LoadSteps InsideSteps(Shared<const MapData> data);
  void BuildingSteps(const MapData& data, LoadSteps& steps);
  void DefaultSteps(const MapData& data, LoadSteps& steps);
  void RunSteps(const LoadSteps& steps);
  Routine _RunSteps(LoadSteps steps);

 public:
  bool InitData(Shared<const MapData> data, bool useProgress);
  // A field: the ground, then the buildings and everything else. The routine forms report progress.
  void Load_Field(Shared<const MapData> data);
  Routine _Load_Field(Shared<const MapData> data);
  // An interior: the shell, everything else, then the doors.
  void Load_Inside(Shared<const MapData> data);
  Routine _Load_Inside(Shared<const MapData> data);
  void Load_Rect(const MapData& data, Vec2 tileSize);
  void Load_Tile(const MapData& data, Vec2 tileSize);
  void Load_EdgeTiles(const MapData& data, Vec2 tileSize);
  void Load_Building(Shared<const MapData> data);
  Routine _Load_Building(Shared<const MapData> data);
  void Load_Default(Shared<const MapData> data);
  Routine _Load_Default(Shared<const MapData> data);
  void Load_Door(const MapData& data);
  void Load_Mob(const MapData& data);
  // Counts one placed record; true when the loading window is due a report.
  bool CallProgress();
  Routine _SetProgress();
  static void SpawnMob(Shared<UserSpawnMob> record, const Rect2& spawnRect, bool checkNew);
  static Ref<BaseChar> SpawnMob(const std::string& monsterID, Vec2 pos, Shared<UserSpawnMob> record);

 private:
  void PlaceBlock(const MapBlockData& block);
  void PlaceGate(const MapGateData& record);
  void PlaceItem(eMapItemType layer, const MapItemData& record);
  void RaiseItemsAboveParents();
  Ref<NPC> PlaceNPC(const ZoneNpcSpawnData& spawn, const std::vector<std::string>& squad);
  Ref<Gate> CreateGate(eMapGateType type);
  Ref<Door> CreateDoor(eMapDoorType type);
  Ref<BgItem> CreateItem(eMapItemType layer);
  Ref<TriggerObj> CreateTriggerObj();
  Ref<Building> CreateBuilding();
  Ref<GatheringObject> CreateGatheringObject(const std::string& mapID, const ZoneGatheringObjSpawnData& spawn);
  static bool CheckSpec(std::string_view mapItemID);
  // Everything but the ground and the blocks.
  void RemovePlaced();

  bool IsUpdateCam();
  void UpdatByFrame();
  void UpdateScenery(int slice, int slices);
  void ShowAll();

  void BeforeDayNight();
  Routine _UpdateDayNight(Shared<UserGameTime> gt);
  Routine FadeLight(bool isDay, float duration);
  Routine _MakeScreenShot(Callback<Shared<Texture>> callback);

  float CachedCamSize = INFINITY;
  Vec3 CachedCamPosition{INFINITY};
  int NextFrameUpdate = 0;
  Rect2 MinimapCamRect;
  bool ForceShow = false;
  RoutineHandle CoroutineDayNight;
};
