// Finds the content that the code names. A string literal is taken for a name by its spelling ("TXT_OK"), or because it
// is handed straight to an accessor (ITEM_INFO::Get("38002")). One that ends in "_" or holds a format's "{0}" is the
// beginning of names, and some name must begin so.

#include "packer/checks/ContentCheck.h"

namespace {

CellTarget RowOf(std::string table, std::string column = {}) { return {CellTarget::Kind::Row, table, column}; }
CellTarget AssetOf(std::string sort) { return {CellTarget::Kind::Asset, sort, {}}; }

struct Spelling {
  std::string_view Pattern;  // "#" is a digit, and a last "*" is any rest
  std::vector<CellTarget> Targets;
};

const std::vector<Spelling>& Spellings() {
  static const std::vector<Spelling> spellings = {
      {"TXT_*", {RowOf("TextData")}},
      {"txt_*", {RowOf("TextData")}},
      {"TEXT_*", {RowOf("TextData")}},
      {"RTXT_*", {RowOf("RandomStringInfo", "RandomStringID")}},
      {"S_*", {AssetOf("sound")}},
      {"UI_*", {AssetOf("sprite")}},
      {"NoImage", {RowOf("SpriteInfo")}},
      {"#####", {RowOf("ItemInfo"), RowOf("CharInfo"), RowOf("MonsterInfo")}},
      {"8S####", {RowOf("ShopItemInfo")}},
      {"FT####", {RowOf("FireTypeInfo")}},
      {"HELP###", {RowOf("HelpInfo")}},
      {"G####", {RowOf("MonologueInfo")}},
      {"H####", {RowOf("MonologueInfo")}},
      {"Start###", {RowOf("MonologueInfo")}},
      {"SP###*", {RowOf("MonologueInfo"), RowOf("DialogueInfo")}},
      // Monster weapons: a weapon that has no row fires nothing, and its monster stands idle.
      {"M#####", {RowOf("WeaponInfo"), RowOf("MonsterInfo", "MissionCheckID")}},
      {"M#####-*", {RowOf("WeaponInfo")}},
      {"M#####V*", {RowOf("WeaponInfo")}},
      {"M#####Lv*", {RowOf("WeaponInfo")}},
      {"M#####A", {RowOf("WeaponInfo")}},
      {"M#####B", {RowOf("WeaponInfo")}},
      {"MOB###", {RowOf("WeaponInfo")}},
  };
  return spellings;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool Matches(std::string_view pattern, std::string_view text) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (i == text.size()) return false;
    if (pattern[i] == '#' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return false;
  }
  return text.size() == pattern.size();
}

// The table whose key a literal is, when the code before it ends in the likes of `ITEM_INFO::Get(`.
const TableType* TableAskedBy(std::string_view before) {
  for (std::string_view call : {"::Get(", "::GetValue<int>(", "::GetValue<float>(", "::GetValue<double>("}) {
    if (!before.ends_with(call)) continue;
    before.remove_suffix(call.size());
    const std::string accessor(std::find_if_not(before.rbegin(), before.rend(), IsWordCharacter).base(), before.end());
    for (const TableType* type : TableType::All()) {
      const bool hasTextKey = type->Columns.front().Kind == CellKind::Text;
      if (hasTextKey && Strings::Upper(type->Name) == Strings::Replace(accessor, "_", "")) return type;
    }
  }
  return nullptr;
}

std::vector<CellTarget> TargetsOf(std::string_view before, std::string_view literal) {
  if (const TableType* type = TableAskedBy(before)) return {RowOf(type->Name)};
  // A weapon row that is missing leaves its monster silently idle.
  if (before.ends_with("FireData::Create(") && literal != "NONE") return {RowOf("WeaponInfo")};
  for (const Spelling& spelling : Spellings()) {
    if (Matches(spelling.Pattern, literal)) return spelling.Targets;
  }
  return {};
}

bool Exists(ContentCheck& content, const CellTarget& target, std::string_view literal) {
  const ContentCheck::Names& names = content.NamesOf(target);
  const std::string_view stem = literal.substr(0, literal.find('{'));
  if (stem == literal && !literal.ends_with('_')) return names.contains(literal);
  const auto next = names.lower_bound(stem);
  return next != names.end() && next->starts_with(stem);
}

// The position of the quote that closes the string or character opened at `open`.
size_t ClosingQuote(std::string_view line, size_t open) {
  size_t at = open + 1;
  while (at < line.size() && line[at] != line[open]) at += line[at] == '\\' ? 2 : 1;
  return std::min(at, line.size());
}

}  // namespace

void ContentCheck::ScanCode(std::string_view fileName, std::string_view code) {
  // A monster plays the clips it names through the bodies' clip table: one missing there is never played. The
  // threat before a first attack is played only by bodies that have it.
  const bool namesMonsterClips = Strings::Contains(fileName, "monsters");
  int lineNumber = 0;
  for (const std::string& text : Strings::Split(code, '\n')) {
    const std::string_view line = text;
    ++lineNumber;
    constexpr std::string_view kClip = "eAnimClipType::";
    for (size_t at = line.find(kClip); namesMonsterClips && at != std::string_view::npos; at = line.find(kClip, at)) {
      at += kClip.size();
      const size_t end = std::find_if_not(line.begin() + at, line.end(), IsWordCharacter) - line.begin();
      const std::string_view clip = line.substr(at, end - at);
      if (clip == "None" || clip == "AttackStart" || line.substr(0, at).find("//") != std::string_view::npos) continue;
      if (!NamesOf(RowOf("AnimInfo", "Clip")).contains(clip)) {
        Fault(Format("{0}:{1}:{2}: clip {3} is in no row of AnimInfo", fileName, lineNumber, at + 1, clip));
      }
    }
    for (size_t at = 0; at < line.size() && line.substr(at, 2) != "//"; ++at) {
      const bool opensCharacter = line[at] == '\'' && (at == 0 || !IsWordCharacter(line[at - 1]));
      if (line[at] != '"' && !opensCharacter) continue;
      const size_t open = std::exchange(at, ClosingQuote(line, at));
      const std::string_view literal = line.substr(open + 1, at - open - 1);
      const std::vector<CellTarget> targets = TargetsOf(line.substr(0, open), literal);
      const auto exists = [&](const CellTarget& target) { return Exists(*this, target, literal); };
      if (targets.empty() || std::ranges::any_of(targets, exists)) continue;
      Fault(
          Format("{0}:{1}:{2}: \"{3}\" is not {4}", fileName, lineNumber, open + 1, literal, DescribeTargets(targets)));
    }
  }
}
