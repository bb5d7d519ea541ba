/*
 * Loads the skins and answers, by the item's Resource, which look a skin puts in place of one type
 * of equipment.
 */
#include "data/looks/SkinInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, SkinInfo) {
  COLUMNS(SkinResource);
  COLUMNS(Head, Helmet, Body, Armor, Gloves, Shoes, Backpack);
}

bool SKIN_INFO::TryGet(std::string_view resource, eItemType itemType, std::string& value) {
  // The head item maps to the Helmet column; the skin's own Head comes from GetHead.
  static constexpr std::pair<eItemType, std::string SkinInfo::*> kParts[] = {
      {eItemType::Head, &SkinInfo::Helmet}, {eItemType::Body, &SkinInfo::Body},
      {eItemType::Armor, &SkinInfo::Armor}, {eItemType::Gloves, &SkinInfo::Gloves},
      {eItemType::Shoes, &SkinInfo::Shoes}, {eItemType::Backpack, &SkinInfo::Backpack},
  };
  const Row row = Get(resource);
  for (const auto& [type, column] : kParts) {
    // An unknown resource or a type outside the list matches nothing and ends in false.
    if (!row || type != itemType) continue;
    value = (*row).*column;
    return true;
  }
  value.clear();
  return false;
}

std::string SKIN_INFO::GetHead(std::string_view resource) {
  const Row row = Get(resource);
  return row ? row->Head : std::string();
}
