#pragma once

#include "data/TableAccessor.h"

// A kind of fish: how hard it is to land and what it gives.
struct FishInfo {
  std::string FishID;
  std::string FishItemID;
  std::string FishResource;                      // the sprite shown at the catch
  float FishSize = 0;                            // that sprite's scale is half of this
  float WaitingTimeMin = 0, WaitingTimeMax = 0;  // seconds until it bites
  float BiteTimeMin = 0, BiteTimeMax = 0;        // seconds it stays on the hook
  int PushButtonCount = 0;                       // taps that land it
};

using FishInfoTable = DataParser<std::string, FishInfo>;

struct FISH_INFO : TableAccessor<FishInfoTable> {};
