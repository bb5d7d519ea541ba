/*
 * Runs each registered rule over the tables, then scans the C++ sources for the names they use,
 * and hands the faults to the pack as errors at the end. Rules enter a shared map through AddRule
 * while globals are initialised, before the check runs, and they run in order of name. Rules and
 * scan both add to Faults, so one run reports the problems of all rules together. Questions about
 * whether a row or asset exists go through NamesOf, which builds each set of names once.
 */
#include "packer/checks/ContentCheck.h"

#include "packer/Pack.h"

namespace {

// A static inside the function exists from its first use on, so rules of other files can register
// before this file's globals are initialised.
std::map<std::string, ContentCheck::Rule, std::less<>>& Rules() {
  static std::map<std::string, ContentCheck::Rule, std::less<>> rules;
  return rules;
}

void CheckContent(Pack& pack) {
  const TableSources sources = TableSources::Read(pack);
  ContentCheck content(sources);
  content.RunRules();
  for (const char* extension : {".h", ".cpp"}) {
    for (const Pack::Path& file : pack.Sources("../src", extension)) {
      content.ScanCode(file.lexically_normal().string(), ReadFile(file));
    }
  }
  for (const std::string& fault : content.Faults) pack.Error(fault);
}

const PackCheck kCheck("content", CheckContent);

}  // namespace

bool ContentCheck::AddRule(const char* name, Rule rule) {
  if (!Rules().emplace(name, rule).second) throw std::logic_error(Format("two content rules are named {0}", name));
  return true;
}

void ContentCheck::RunRules() {
  for (const auto& rule : Rules()) RunRule(rule.first);
}

void ContentCheck::RunRule(std::string_view name) {
  try {
    Rules().at(std::string(name))(*this);
  } catch (const std::exception& error) {
    // A rule that throws becomes one fault: what it had found before stays, and the rules after it
    // still run.
    Fault(Format("the rule {0} failed: {1}", name, error.what()));
  }
}

const ContentCheck::Names& ContentCheck::NamesOf(const CellTarget& target) {
  const std::string id = Format("{0}/{1}/{2}", static_cast<int>(target.Of), target.Name, target.Detail);
  if (const auto known = KnownNames.find(id); known != KnownNames.end()) return known->second;

  Names names;
  switch (target.Of) {
    case CellTarget::Kind::Row:
      for (const SourceRow& row : Rows(target.Name)) {
        names.insert(target.Detail.empty() ? row.Key() : row.Text(target.Detail));
      }
      // Rows that leave the column empty would add "", and an empty id would then pass as a known
      // one.
      names.erase("");
      break;
    case CellTarget::Kind::Asset:
      names = ListAssets(target.Name);
      break;
    case CellTarget::Kind::Literal:
      names = {target.Name};
      break;
  }
  // A map's entries stay where they are when others are added, so a returned reference outlives
  // later calls.
  return KnownNames[id] = std::move(names);
}

bool ContentCheck::HasRow(const std::string& table, std::string_view id, const std::string& column) {
  return NamesOf({CellTarget::Kind::Row, table, column}).contains(id);
}

bool ContentCheck::HasAsset(const std::string& sort, std::string_view name) {
  return NamesOf({CellTarget::Kind::Asset, sort, {}}).contains(name);
}

void ContentCheck::Fault(const SourceRow& row, std::string_view column, std::string_view why) {
  Fault(Format("{0}: {1}.{2} \"{3}\": {4}", row.Where(column), row.Type->Name, column, row.Text(column), why));
}

std::string DescribeTargets(const std::vector<CellTarget>& targets) {
  std::vector<std::string> words;
  for (const CellTarget& target : targets) {
    switch (target.Of) {
      case CellTarget::Kind::Row:
        words.push_back(Format("a {0} of {1}", target.Detail.empty() ? "row" : target.Detail, target.Name));
        break;
      case CellTarget::Kind::Asset:
        words.push_back("a packed " + target.Name);
        break;
      case CellTarget::Kind::Literal:
        words.push_back('"' + target.Name + '"');
        break;
    }
  }
  return Strings::Join(words, " or ");
}
