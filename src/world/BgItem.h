#pragma once

#include "data/Enums.h"
#include "foundation/BaseObject.h"

class PolygonSolid;
class SkeletonView;
class SortingGroup;
class SpriteView;
struct MapItemData;
struct MapItemInfo;

// A piece of scenery that a map places on one of its four item layers: a rock, a puddle, a beam overhead, a plume of
// smoke. It is a fresh copy that lives until its map is cleared.
class BgItem : public BaseObject {
 public:
  static void Describe(Schema<BgItem>& schema);

  // Set-up, on creation and at the start of every placement.
  void Init() override;
  virtual void Init(const MapItemData& rawData);
  virtual void Init(Shared<const MapItemInfo> data, Vec3 pos, float scale);
  virtual void LoadData(Shared<const MapItemInfo> data);
  virtual void SetSprite(Shared<const MapItemInfo> data);
  virtual void SetAnim(Shared<const MapItemInfo> data);
  virtual void UpdateArea() {}
  virtual void ClearAttach();
  void Remove() override;

  // The idle clip, from a random moment, when it is animated.
  void PlayRand();
  virtual Vec3 FindAttachPoint(std::string_view /*name*/) const { return {}; }

  int SortingOrder() const;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  // Animations and effects are never mirrored.
  bool IsFlipH() const;
  bool IsFlipV() const;
  void SetFlipH(bool flip);
  void SetFlipV(bool flip);

  Ref<SpriteView> Sprite;
  Shared<const MapItemInfo> Data;
  Ref<SkeletonView> Anim;
  Ref<SortingGroup> SG;
  Shared<const MapItemData> RawData;
  std::vector<Ref<PolygonSolid>> Polygons;  // of an animated item's outline; obstacles like the map's blocks
  bool IsFiexed = false;                    // kept from the record; nothing reads it
};
