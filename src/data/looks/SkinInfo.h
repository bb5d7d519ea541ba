#pragma once

#include "data/TableAccessor.h"

// The look that a skin item puts on, over whatever is equipped.
struct SkinInfo {
  std::string SkinResource;   // the item's Resource
  std::string Head;           // a skin
  std::string Helmet;         // an attachment
  std::string Body;           // a skin
  std::string Armor;          // an attachment of the gear slot
  std::string Gloves, Shoes;  // sprites
  std::string Backpack;       // an attachment
};

using SkinInfoTable = DataParser<std::string, SkinInfo>;

struct SKIN_INFO : TableAccessor<SkinInfoTable> {
  // True when the skin decides that part of the look, even if it decides on nothing (an empty `value`).
  static bool TryGet(std::string_view resource, eItemType itemType, std::string& value);
  static std::string GetHead(std::string_view resource);
};
