#pragma once

#include "engine/Core.h"

// Replaces tables of the running game by rows written as in content/tables, until the registry is rebuilt:
//   UseRows("ItemInfo: [{ItemID: x, ItemType: Material}]");
// Only the tables that `yaml` names are replaced. Throws for a malformed row.
void UseRows(const std::string& yaml);
