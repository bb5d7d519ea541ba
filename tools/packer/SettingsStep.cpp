/*
 * Flattens the settings' YAML files into one JSON object with dotted names and writes it as the
 * packer's first step.
 */
#include "engine/storage/Settings.h"
#include "packer/Pack.h"

namespace {

void Flatten(const std::string& name, const Json& value, Json& all) {
  if (value.IsObject()) {
    for (const auto& [key, inner] : value.Members()) Flatten(name + "." + key, inner, all);
    return;
  }
  // A key "a.b" and a "b" nested in "a" come to the same name, so the clash is refused instead of
  // one value replacing the other.
  if (all.Has(name)) value.Reject(Format("the setting {0} is given twice", name));
  if (value.IsList()) {
    for (const Json& item : value.Items()) {
      if (item.IsList() || item.IsObject()) item.Reject("a list in the settings holds plain values only");
    }
  }
  all.Set(name, value);
}

void PackSettings(Pack& pack) {
  Json all = Json::Object();
  for (const Pack::Path& file : pack.Sources("settings", ".yaml")) {
    pack.Try([&] { Flatten(pack.NameOf(file, "settings"), ReadYaml(file), all); });
  }
  pack.Write(Settings::ResourcePath, "json", all.Dump());
}

const PackStep Step(0, "settings", PackSettings);

}  // namespace
