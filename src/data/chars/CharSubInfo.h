#pragma once

#include "data/TableAccessor.h"

// What a squad character looks like with nothing equipped.
struct CharSubInfo {
  std::string CharID;
  std::string SkeletonID;
  std::string SkinHead;
  eAnimCategory AnimCategory{};
  std::string Skin;           // of the body; the gender suffix is added at use
  std::string Gloves, Shoes;  // sprites
};

using CharSubInfoTable = DataParser<std::string, CharSubInfo>;

struct CHAR_SUB_INFO : TableAccessor<CharSubInfoTable> {};
