#pragma once

#include "data/TableAccessor.h"
#include "data/items/ItemCounts.h"

// A recipe of the workshop, and what taking its product apart gives back.
struct ProductionInfo {
  std::string ProductID;
  std::string ProductTypeID;  // its tab
  int DisplayOrder = 0;
  bool IsOnlyDisassemble = false;  // never offered for making
  std::string ProductItemID;
  int ProductItemCount = 0;
  std::string QuailtyRandID;
  eProductCondition ProductCondition{};  // the workshop level it needs
  std::string Material1ItemID, Material2ItemID, Material3ItemID, Material4ItemID, Material5ItemID;
  int Material1ItemCount = 0, Material2ItemCount = 0, Material3ItemCount = 0, Material4ItemCount = 0,
      Material5ItemCount = 0;
  // Returned for one product item.
  int M1DisassembleCount = 0, M2DisassembleCount = 0, M3DisassembleCount = 0, M4DisassembleCount = 0,
      M5DisassembleCount = 0;
};

using ProductionInfoTable = DataParser<std::string, ProductionInfo>;

struct PRODUCTION_INFO : TableAccessor<ProductionInfoTable> {
  // The recipes that a tab offers, in display order.
  static Rows GetByType(std::string_view productTypeID);
  static Row GetDisassemble(std::string_view itemID) { return First(&ProductionInfo::ProductItemID, itemID); }
  static ItemCounts GetMaterials(const Row& row, bool isDisassemble = false);
  static int GetMakeCount(const Row& row) { return TimesAffordable(GetMaterials(row)); }
  // The recipes worth a notice: those that can be made now, consumables apart.
  static Rows GetMakeProductList();
};
