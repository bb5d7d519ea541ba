#pragma once

#include "data/TableAccessor.h"

// A tab of the workshop's window.
struct ProductionTypeInfo {
  std::string ProductTypeID;
  int DisplayOrder = 0;
  std::string Icon;
  std::string Name;  // text key
};

using ProductionTypeInfoTable = DataParser<std::string, ProductionTypeInfo>;

struct PRODUCTION_TYPE_INFO : TableAccessor<ProductionTypeInfoTable> {
  static Rows GetList();  // in display order
};
