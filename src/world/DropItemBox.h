#pragma once

#include "foundation/BaseObject.h"

class BoxTrigger;
class DropItemBoxData;
class GunSprite;
class DropItemDialog;
class Shadow;
class SortingGroup;
class SpriteView;
class UserSpawnItem;

// Something that lies on the ground to be picked up. Dropped, it flies from where it came to where it rests on a
// short arc, and cannot be taken until it has lain there a moment.
class BaseDropItem : public BaseObject {
 public:
  static void Describe(Schema<BaseDropItem>& schema);

  // It cannot be picked up for `delay` seconds after it lands.
  virtual void PlayDrop(Vec3 from, Vec3 to, float delay);
  virtual void OnDrop();
  virtual void SetAlpha(float /*alpha*/) {}
  void Init() override;
  void Remove() override;

  // A cubic through a and b whose lift, `p` thirds of the length, always points up the screen.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t, float p);

  Ref<BoxTrigger> MyCollider;
  Ref<Shadow> MyShadow;
  float Width = 1;  // of the shadow
  bool IsLoadShadow = true;
  bool CompletedSprite = false;
  float EndDropDelay = 0;  // game time before which it cannot be picked up

 protected:
  void MakeShadow();
  void RemoveShadow();

 private:
  Routine _PlayDrop(Vec3 from, Vec3 to, float delay);

  RoutineHandle DropRoutine;
};

// A stack of items on the ground, with its name above it. Every box has its record in the save.
class DropItemBox : public BaseDropItem {
 public:
  static void Describe(Schema<DropItemBox>& schema);

  // Hidden until it is placed or dropped. Empty for no record.
  static Ref<DropItemBox> Create(Shared<UserSpawnItem> record);
  // Lying at the record's place, to be picked up at once.
  static Ref<DropItemBox> Make(Shared<UserSpawnItem> record);
  // Saved with the map, and hidden until its drop is played. A `durability` of -1 is the item's full one.
  static Ref<DropItemBox> Create(float x, float y, const std::string& itemID, int count, int quality, bool lost = false,
                                 float durability = -1, int magazine = 0, const std::string& bulletID = {},
                                 const std::vector<std::string>& tuningParts = {});
  Ref<DropItemBox> SetKey(int64_t key);
  // -1 without a row.
  int ItemType() const;
  Shared<DropItemBoxData> Item() const;

  void Init(Shared<UserSpawnItem> record);
  void UpdateSprite();
  // Lying at the record's place.
  void Place();
  void OnDrop() override;
  void SetAlpha(float alpha) override;
  void SetSortingLayer(int layer) override;
  void SetSortingOrder(int order) override;
  void Remove() override;
  // Places and shows the label.
  void InitDialog();
  // The leader's pickup trigger.
  static constexpr std::array<std::string_view, 1> ContactTags = {"pick"};
  void WhenTouched(Ref<TriggerShape> other) override;

  Ref<GunSprite> Gun, GunShadow;
  Ref<SpriteView> UIIcon;
  Ref<SortingGroup> SG;
  Shared<UserSpawnItem> UserData;
  Ref<DropItemDialog> Dialog;  // the name plate, with the count; made when the box is filled

 private:
  void PickUp();
};
