#pragma once

#include "engine/render/TileMap.h"
#include "foundation/DontDestroy.h"

class UserFog;

// One still-fogged cell of the minimap.
struct FogTile : MapTile {
  int Index = 0;  // its bit
  Vec3 WorldLocation;
  TileMap::Cell LocalPlace;
};

// The fog over the unexplored parts of the minimap. It lifts round the leader, a few cells a frame, and what has been
// seen is kept per map in the save: one bit a 2-unit cell, row by row from the top left, in Base64.
class FogManager : public DontDestroy<FogManager> {
 public:
  static void Describe(Schema<FogManager>& schema);

  // Encoding of the saved bits; Decode gives exactly `count` bits, padding a short text with fog.
  static std::string Encode(const std::vector<bool>& bits);
  static std::vector<bool> Decode(std::string_view text, int count);

  void Load(Rect2 bgRect, const std::string& mapID);
  void Save();
  bool IsFog(Vec3 pos) const;
  // Whether the fog's tiles paint over all of this rectangle of the world, opaquely.
  bool Covers(const Rect2& area) const;
  void UpdateDiscovery();
  void UpdateFog();
  // The world point that a cell stands for.
  Vec3 GridPoint(int index) const;

  void EachFrame() override;

  Ref<TileMap> FogTilemap;
  Shared<const SpriteDef> FogSprite;  // what every fog tile shows
  Rgba FogColor{1, 1, 1, 1};
  Vec2 FogSize{2, 2};
  int W = 10, H = 10;
  std::vector<bool> BitData;
  Shared<UserFog> UserFogData;
  Ref<SceneNode> Owner;  // The fog lifts round it.
  float DiscoveryLen = 11;
  Vec3 CachedPos{-INFINITY};
  std::vector<TileMap::Cell> ChangeTilePos;
  bool IsUpdate = false;
  bool IsUpdateFog = false;

 private:
  void LoadUserData(Rect2 bgRect, const std::string& mapID);
  void LoadFogTiles();
  // The minimap's camera learns what the fog paints over.
  void CoverMinimap();
  Routine _UpdateFog();

  RoutineHandle FogRoutine;
};
