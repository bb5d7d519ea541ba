#pragma once

#include "packer/tables/TableSources.h"

// The check of the content as a whole: that what a cell or the code names exists, and that the tables have the shape
// that the game relies on. References come from each table's DEFINE_TABLE. A rule of shape is a function in any file
// of this folder:
//
//   CONTENT_RULE(FishBiteInTime) {
//     for (const SourceRow& fish : content.Rows("FishInfo")) {
//       if (fish.Float("BiteTimeMin") > fish.Float("BiteTimeMax")) content.Fault(fish, "BiteTimeMin", "is above...");
//     }
//   }
class ContentCheck {
 public:
  using Rule = void (*)(ContentCheck& content);
  using Names = std::set<std::string, std::less<>>;

  explicit ContentCheck(const TableSources& sources) : Sources(sources) {}

  static bool AddRule(const char* name, Rule rule);
  void RunRules();
  void RunRule(std::string_view name);
  // Looks for the text keys, sounds, sprites and ids that one file of C++ names (CodeNames.cpp).
  void ScanCode(std::string_view fileName, std::string_view code);

  const std::vector<SourceRow>& Rows(std::string_view table) const { return Sources.Rows(table); }
  const SourceRow* Find(std::string_view table, std::string_view key) const { return Sources.Find(table, key); }
  // Every name that the target accepts.
  const Names& NamesOf(const CellTarget& target);
  bool HasRow(const std::string& table, std::string_view id, const std::string& column = {});
  bool HasAsset(const std::string& sort, std::string_view name);

  // "file:line: Table.Column "value": why".
  void Fault(const SourceRow& row, std::string_view column, std::string_view why);
  void Fault(std::string message) { Faults.push_back(std::move(message)); }

  std::vector<std::string> Faults;

 private:
  const TableSources& Sources;
  std::map<std::string, Names> KnownNames;
};

// "a row of ItemInfo or \"End\"", for messages.
std::string DescribeTargets(const std::vector<CellTarget>& targets);
// The names of the packed assets of one sort (Assets.cpp). Throws for an unknown sort.
ContentCheck::Names ListAssets(std::string_view sort);

#define CONTENT_RULE(Name)                                                         \
  static void Name(ContentCheck& content);                                         \
  [[maybe_unused]] static const bool k##Name = ContentCheck::AddRule(#Name, Name); \
  static void Name(ContentCheck& content)
