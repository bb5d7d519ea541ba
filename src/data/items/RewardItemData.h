#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Codecs.h"

// Something to be given to the player: so many of an item, at one quality.
struct RewardItemData {
  // Chooses the quality for an item id: QUALITY_RAND_INFO::OfDrop. None gives quality 0.
  using QualityOf = int (*)(const std::string& itemID);

  static void Describe(Schema<RewardItemData>& schema) { FIELDS(ID, Count, Quality); }

  // Nothing when the id has no item row.
  static std::optional<RewardItemData> Create(const std::string& id, int count, int quality = 0);
  static std::optional<RewardItemData> Create(const std::string& id, int count, QualityOf calQuality);
  // One draw from a random item group, whose weights `bonus` raises; nothing when the draw comes up empty.
  static std::optional<RewardItemData> CreateRand(const std::string& id, float bonus, QualityOf calQuality = nullptr);

  // The rewards that came about. Braces evaluate left to right, so draws happen in the order written.
  static std::vector<RewardItemData> Collect(std::initializer_list<std::optional<RewardItemData>> rewards);

  bool operator==(const RewardItemData&) const = default;

  std::string ID;
  int Count = 0;
  int Quality = 0;  // 0 to 2
};
