#include "data/common/SpriteInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, SpriteInfo) { COLUMNS(Id, Atlas).Required(); }
