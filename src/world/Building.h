#pragma once

#include "foundation/BaseObject.h"

class BoxSolid;
class CameraAlphaObj;
class Gate;
class ObjectCollider;
class SortingGroup;
class SpriteView;
struct BuildingData;

// A house, a shed or a depot in a field. Its footprint is solid, its walls stop bullets, it fades while the squad is
// behind it, and its own gate leads inside.
class Building : public BaseObject {
 public:
  static void Describe(Schema<Building>& schema);

  void Init() override;
  void Load(Shared<const BuildingData> data, const std::string& linkMapID, Vec2 pos);
  // Hidden unless all three are given.
  void SetSprite(Ref<SpriteView> sprite, const std::string& scName, const std::string& spriteID);
  void UpdatePos();
  void UpdateArea();
  void UpdateGate();
  void UpdateBlock();
  void UpdateAlphaObj();
  void UpdateSorting();
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  void Open(bool isOpen);
  void Remove() override;

  Ref<SpriteView> Body, Roof, Door, Shadow;
  Ref<SortingGroup> SG;
  Ref<Gate> MyGate;
  Ref<CameraAlphaObj> AlphaObj;
  Ref<BoxSolid> Area;
  Shared<const BuildingData> Data;
  std::vector<Ref<ObjectCollider>> Cols;
  bool IsOpen = false;
};
