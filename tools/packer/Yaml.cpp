/*
 * Reads YAML into Json values that carry their file and line, so that a later Reject can point at
 * the source. Convert walks the yaml-cpp nodes from the top down, and parser errors leave as
 * JsonError in the same "file:line" form.
 */
#include <yaml-cpp/yaml.h>

#include "packer/Pack.h"

namespace {

// Only a number's usual spelling counts, so that ids such as 0010 and 1E5 stay text.
Json ReadPlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  // Writing the number back must give the same text: "12" does, "0010" gives "10" and stays text.
  if (const auto integer = Strings::ParseInteger(text); integer && std::to_string(*integer) == text) return *integer;
  const auto real = Strings::ParseReal(text);
  return real && Strings::Contains(text, ".") ? Json(*real) : Json(text);
}

Json Convert(const YAML::Node& node, const std::string& file, int fallbackLine) {
  // Marks count lines from 0. An empty value takes the line of its key.
  const int line = node.IsNull() ? fallbackLine : node.Mark().line + 1;
  Json json;
  // yaml-cpp tags quoted scalars with "!", so a quoted "5" stays text.
  if (node.IsScalar()) json = node.Tag() == "!" ? Json(node.Scalar()) : ReadPlainScalar(node.Scalar());
  if (node.IsSequence()) json = Json::List();
  if (node.IsMap()) json = Json::Object();
  json.SetOrigin(file, line);

  Json merged;
  for (const auto& item : node) {
    if (node.IsSequence()) {
      json.Add(Convert(item, file, line));
      continue;
    }
    const std::string& key = item.first.Scalar();
    Json value = Convert(item.second, file, item.first.Mark().line + 1);
    if (json.Has(key)) value.Reject(Format("'{0}' is given twice", key));
    if (key != "<<") {
      json.EditMembers().push_back({key, std::move(value)});
    } else {
      merged = value.IsList() ? value : Json::List({value});
    }
  }
  // Merged maps come last, so the map's own keys win, and among several maps the earlier one.
  for (const Json& source : merged.Items()) {
    for (const auto& [key, value] : source.Members()) {
      if (!json.Has(key)) json.Set(key, value);
    }
  }
  return json;
}

}  // namespace

Json ParseYaml(const std::string& text, const std::string& fileName) {
  try {
    return Convert(YAML::Load(text), fileName, 1);
  } catch (const YAML::Exception& error) {
    throw JsonError(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
  }
}

Json ReadYaml(const Pack::Path& file) { return ParseYaml(ReadFile(file), file.string()); }
