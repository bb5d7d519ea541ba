/*
 * Builds a squad character's body straight from the data tables, so a test can dress, arm and turn
 * it without a saved player. Create makes the shared pools and managers before the node, and fills
 * Outfit before SetByData; LoadItemData then turns those ids into items. Equip and Fit add more
 * items later.
 */
#pragma once

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "combat/body/CharCommonData.h"
#include "combat/body/CharPathfinder.h"
#include "data/chars/CharInfo.h"
#include "data/items/ItemData.h"
#include "data/weapons/FireInfo.h"
#include "presentation/Sorting.h"
#include "world/Pool_World.h"

// A squad character's body with no mind and no save behind it: for tests and pictures of looks and movement.
class Figure : public BaseChar {
 public:
  // It wears and holds these items, by id.
  static Ref<Figure> Create(const std::string& charID, const std::vector<std::string>& itemIDs, Vec2 pos = {}) {
    SortingLayerUtil::Init();
    FIRE_INFO::InitCache();
    Pool_World::Create();
    ObjectManager::Create();
    SetMoveRect(Rect2::Around({}, {100, 100}));
    const Ref<SceneNode> node = SceneNode::Create("Figure");
    node->Add<CharPathfinder>();
    const Ref<Figure> figure = node->Add<Figure>();
    figure->CharCommonData = MakeShared<::CharCommonData>(*CHAR_INFO::Get(charID));
    figure->Outfit = itemIDs;
    figure->SetByData();
    figure->SetPos(ToVec3(pos));
    return figure;
  }

  // Keys count up from 1 within one figure, so two figures hold items with the same keys.
  Shared<ItemData> NewItem(const std::string& itemID) {
    const auto item = MakeShared<ItemData>(itemID);
    item->SetKey(NextKey++);
    item->SetDurability(static_cast<float>(item->Data->Durability));
    return item;
  }
  Shared<ItemData> Equip(const std::string& itemID, int slot = 0) {
    const Shared<ItemData> item = NewItem(itemID);
    EquipItem(item, slot);
    return item;
  }
  // The part names its weapon by key, so a weapon must already sit in that slot.
  Shared<ItemData> Fit(const std::string& partID, int slot = 0) {
    const Shared<ItemData> part = NewItem(partID);
    part->SetOwnerItem(GetItem(eItemType::Weapon, slot)->Key());
    EquipPart(part, slot);
    return part;
  }
  // Flips only when the direction leans right; with x at exactly 0 the body stays unflipped.
  void Face(float degrees) {
    const Vec2 dir = Math::DirectionAt(degrees);
    SetFlip(dir.x > 0);
    SetAim(ToVec3(dir * 2.0f));
  }

  void LoadItemData() override {
    for (const std::string& itemID : Outfit) AddItem(NewItem(itemID));
  }
  // The event is counted even for blanks. While FiresBlanks is set, the base class is never called
  // and the shot reports false.
  bool FireBullet() override {
    ++ShotEvents;
    return !FiresBlanks && BaseChar::FireBullet();
  }

  std::vector<std::string> Outfit;
  bool FiresBlanks = true;
  int ShotEvents = 0;

 private:
  int64_t NextKey = 1;
};
