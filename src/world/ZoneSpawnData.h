#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

// What a map holds at the start: a point with an area around it. The key ties it to its state in the save.
struct ZoneSpawnData {
  static void Describe(Schema<ZoneSpawnData>& schema);
  ZoneSpawnData() = default;
  ZoneSpawnData(const ZoneSpawnData&) = default;
  ZoneSpawnData(ZoneSpawnData&&) = default;
  ZoneSpawnData& operator=(const ZoneSpawnData&) = default;
  ZoneSpawnData& operator=(ZoneSpawnData&&) = default;
  virtual ~ZoneSpawnData() = default;

  Vec3 Pos() const;
  Rect2 SpawnRect() const;
  // A point anywhere in the area.
  Vec3 RandPos() const;
  // Pinned in the map tools; nothing in play depends on it.
  virtual bool IsFixed() const { return Pinned; }
  virtual void IsFixed(bool fixed) { Pinned = fixed; }
  // Blank, as the map tools start a record.
  virtual void Reset();

  int64_t Key = 0;
  std::string SpawnPos = "(0, 0)";
  std::string SpawnSize = "(1, 1)";

 private:
  bool Pinned = false;
};

// A person or a facility, there always or only in some states of a story step.
struct ZoneNpcSpawnData : ZoneSpawnData {
  static void Describe(Schema<ZoneNpcSpawnData>& schema);

  bool ConfirmSpawn(eStoryStepState state) const;
  bool Flip() const { return SpawnDirection == 1; }
  void Reset() override;

  std::string ID;
  double SpawnDirection = 0;
  bool IsSpawnAlways = false;
  std::string StoryStepID;
  bool IsSpawnStepNone = false, IsSpawnStepStart = false, IsSpawnStepEnd = false;
};

// A group of monsters, spread over the area.
struct ZoneMobSpawnData : ZoneSpawnData {
  struct Obj {
    static void Describe(Schema<Obj>& schema);

    std::string ID;
    int Num = 1;
  };

  static void Describe(Schema<ZoneMobSpawnData>& schema);
  void Reset() override;

  std::vector<Obj> Objs;
  bool Respawn = true;  // Otherwise the killed stay dead.
};

// A stack of items on the ground.
struct ZoneItemSpawnData : ZoneSpawnData {
  static void Describe(Schema<ZoneItemSpawnData>& schema);
  bool IsFixed() const override { return Fixed; }
  void IsFixed(bool fixed) override { Fixed = fixed; }
  void Reset() override;

  std::string ID;
  int ItemStackMin = 0;
  int ItemStackMax = 0;  // Never drawn itself, unless it equals the least.
  bool Fixed = false;
};

// Something to search, cut or mine.
struct ZoneGatheringObjSpawnData : ZoneSpawnData {
  static void Describe(Schema<ZoneGatheringObjSpawnData>& schema);
  bool IsFixed() const override { return Fixed; }
  void IsFixed(bool fixed) override { Fixed = fixed; }
  void Reset() override;

  std::string ID;
  bool Fixed = false;
};
