/*
 * Builds the design tables in a fixed order and keeps each in the slot of its type. Lookups go by
 * slot and give null for a table that is not there; FindTable turns that null into the type's
 * empty table, so its callers need no test.
 */
#include "data/DataManager.h"

#include "data/TableAccessor.h"

namespace {

constexpr std::string_view kTableNames[] = {
    "TextData",          "SpriteInfo",       "CharInfo",         "FireTypeInfo",     "BustTypeInfo",
    "FormationInfo",     "SkillInfo",        "SkillTreeInfo",    "ActiveSkillInfo",  "CharLvInfo",
    "WeaponLvInfo",      "BuffInfo",         "CharSubInfo",      "CharSlotInfo",     "FlipSlotInfo",
    "AnimInfo",          "SkeletonInfo",     "SkinInfo",         "AbilityInfo",      "ItemInfo",
    "WeaponInfo",        "FireInfo",         "ProjectileInfo",   "RandItemInfo",     "TacticalInfo",
    "DroneStatInfo",     "ShellInfo",        "ShieldInfo",       "MuzzleInfo",       "LaserPointInfo",
    "MonsterInfo",       "ShopTypeInfo",     "ShopItemInfo",     "RandShopItemInfo", "ShopItemListInfo",
    "MapInfo",           "MapZonePosInfo",   "ZoneInfo",         "WeatherInfo",      "GatheringObjInfo",
    "NightSpawnInfo",    "DoorInfo",         "FishingPointInfo", "FishInfo",         "MapTileInfo",
    "MapInsideInfo",     "MapItemInfo",      "MapItemSubInfo",   "ProductionInfo",   "ProductionTypeInfo",
    "QualityRandInfo",   "CookingInfo",      "NPCInfo",          "NPCAnimInfo",      "BedInfo",
    "NPCActionInfo",     "DialogueInfo",     "MonologueInfo",    "RadioInfo",        "MissionInfo",
    "NPCUpgradeInfo",    "StatObjectInfo",   "GoalInfo",         "SoundInfo",        "RandomStringInfo",
    "WorldMissionAInfo", "WorldMissionInfo", "HelpInfo",         "CommonInfo"};

}  // namespace

REGISTER_COMPONENT(DataManager);

std::span<const std::string_view> DataManager::TableNames() { return kTableNames; }

const IDataParser* DataManager::Find(const TableType& type) {
  const Ref<DataManager> registry = Inst();
  // The cast makes a negative slot a huge number, so one comparison rejects both ends of the
  // range.
  if (!registry || static_cast<size_t>(type.Slot) >= registry->datas.size()) return nullptr;
  return registry->datas[type.Slot].get();
}

void DataManager::Load() {
  // Drops the tables of an earlier load, so pointers and references obtained from them must not be
  // kept across a second one.
  datas.clear();
  for (std::string_view name : kTableNames) {
    std::unique_ptr<IDataParser> table = TableTypeNamed(name).Make();
    table->Load();
    // A table is added only after it has been read, so a lookup made during its Load does not find
    // it half filled.
    Add(std::move(table));
  }
}

std::vector<std::string> DataManager::DamagedTables() const {
  std::vector<std::string> damaged;
  for (const auto& table : datas) {
    // Slots of types that nothing has built yet are null.
    if (table && table->IsDamaged) damaged.push_back(table->BaseFileName);
  }
  return damaged;
}

void DataManager::Add(std::unique_ptr<IDataParser> table) {
  // Makes room for every known type at once, since tables do not arrive in slot order. If the
  // first table has slot 5, slots 0 to 4 stay null until their own arrive.
  datas.resize(TableType::All().size());
  const int slot = table->Type.Slot;
  datas[slot] = std::move(table);
}

const IDataParser& FindTable(const TableType& type) {
  const IDataParser* table = DataManager::Find(type);
  // Empty is dereferenced unchecked, so each type looked up here must have one.
  return table ? *table : *type.Empty;
}
