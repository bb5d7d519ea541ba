/*
 * Turns the YAML files of templates and scenes into flat trees, writes each tree to the pack, then
 * builds it once to find its errors. All sources are added before the first is flattened, because
 * a template may use one from a file read later, and because the list of pooled templates is drawn
 * from all of them. Resolve and Apply call each other: Resolve gives the finished tree of a path,
 * and Apply lays one source over a tree, going back to Resolve for a "use".
 */
#include "packer/TemplateSources.h"

#include "packer/Pack.h"

namespace {

bool IsRemoval(const Json& value) { return value.IsBool() && !value.AsBool(); }

// Maps merge key by key; anything else is replaced.
void Overlay(Json& tree, const std::string& key, const Json& value) {
  // {a: 1, b: 2} overlaid with {b: 3} gives {a: 1, b: 3}, while a list is replaced whole. A false
  // inside a nested map is stored as a plain value here; removal is decided by the callers.
  Json* old = tree.Find(key);
  if (!old || !old->IsObject() || !value.IsObject()) return void(tree.Set(key, value));
  for (const auto& [innerKey, inner] : value.Members()) Overlay(*old, innerKey, inner);
}

Json& ChildrenOf(Json& tree) { return tree.Has("children") ? *tree.Find("children") : tree.Set("children", {}); }

// Writes a repeated child's number in place of "$n" (from 1) and "$i" (from 0).
void Number(Json& value, int index) {
  // Only values are numbered, not keys. The whole subtree is covered, so texts in a repeat nested
  // within a repeated child get the outer number.
  if (value.IsList()) {
    for (Json& item : value.EditItems()) Number(item, index);
  } else if (value.IsObject()) {
    for (auto& member : value.EditMembers()) Number(member.Value, index);
  } else if (value.IsText() && Strings::Contains(value.AsText(), "$")) {
    const std::string text = Strings::Replace(Strings::Replace(value.AsText(), "$n", std::to_string(index + 1)), "$i",
                                              std::to_string(index));
    // For index 2, "$n" becomes the number 3 and "Lamp$i" the text "Lamp2".
    const auto number = Strings::ParseInteger(text);
    value = number ? Json(*number) : Json(text);
  }
}

void PackTemplates(Pack& pack) {
  TemplateSources sources;
  for (const auto& [folder, prefix] : {std::pair{"templates", ""}, {"scenes", "Scenes/"}}) {
    for (const auto& file : pack.Sources(folder, ".yaml")) {
      pack.Try([&] { sources.AddFile(prefix + pack.NameOf(file, folder), ReadYaml(file)); });
    }
  }
  OrderedMap<std::string, Json> trees;
  for (const std::string& path : sources.Paths()) {
    if (sources.IsPart(path)) continue;
    // The right side of the assignment runs first, so a template that fails to flatten leaves no
    // entry in trees and is not built below.
    pack.Try([&] { pack.Write(path, "template", (trees[path] = sources.Flatten(path)).Dump()); });
  }
  // Building each from its source, which knows its lines, finds every unknown class, field and reference.
  for (const auto& [path, tree] : trees) {
    pack.Try([&] { Templates::Build(tree, path.substr(path.rfind('/') + 1)); });
    for (const std::string& error : Log::TakeErrors()) pack.Error(tree, error);
  }
  Scene::Clear();
}

const PackStep Step(90, "templates", PackTemplates);

}  // namespace

void TemplateSources::AddFile(const std::string& path, const Json& file) {
  if (!file.Has("templates")) return Add(path, file);
  file.AllowOnly({"templates"});
  // "Crow" in the file "Enemies/Birds" becomes "Enemies/Crow". With no slash in the path, rfind
  // gives npos, npos + 1 is 0, and the name stands alone.
  for (const auto& [name, source] : file["templates"].Members())
    Add(path.substr(0, path.rfind('/') + 1) + name, source);
}

void TemplateSources::Add(const std::string& path, const Json& source) {
  if (!Sources.Add(path, source)) source.Reject(Format("there is another template {0}", path));
}

Json TemplateSources::Flatten(const std::string& path) {
  // Resolve does not take paths out again, so after a failure the leftovers would make the next
  // call report a false cycle.
  UnderWay.clear();
  Json tree = Resolve(path, {});
  // This works on a copy: the tree in Resolved keeps its "$pooled" marker.
  FillPoolLists(tree);
  return tree;
}

const Json& TemplateSources::Resolve(const std::string& path, const Json& usedAt) {
  if (const auto found = Resolved.find(path); found != Resolved.end()) return found->second;
  if (!Sources.Contains(path)) usedAt.Reject(Format("there is no template {0}", path));
  if (!UnderWay.insert(path).second) usedAt.Reject(Format("{0} uses itself", path));
  Json source = Sources.Get(path);
  // These two describe the template itself, so whoever uses it must not inherit them. Sources
  // keeps them for IsPart and FillPoolLists.
  source.Remove("pool");
  source.Remove("part");
  Json tree = source;  // Keeps the origin.
  tree.EditMembers().clear();
  Apply(tree, source);
  return Resolved[path] = std::move(tree);
}

void TemplateSources::Apply(Json& tree, const Json& source) {
  if (const Json* use = source.Find("use")) {
    // This replaces all members that the tree had, so it must come before the renames and
    // overrides.
    tree.EditMembers() = Resolve(use->AsText(), *use).Members();
    tree.Remove("name");
  }
  for (const auto& [from, to] : source["as"].Members()) {
    auto& members = tree.EditMembers();
    const auto found = std::ranges::find(members, from, &Json::Member::Key);
    if (found == members.end()) to.Reject(Format("there is no {0} to replace", from));
    // Only the key changes, so fields that this source gives under the new name merge with the
    // inherited value.
    found->Key = to.AsText();
  }
  for (const auto& [key, value] : source.Members()) {
    // A key with no value keeps what was inherited, and is added as null only when there was
    // nothing.
    if (key == "use" || key == "as" || (value.IsNull() && tree.Has(key))) continue;
    if (key == "children") {
      ApplyChildren(tree, value);
    } else if (key != "active" && IsRemoval(value)) {
      tree.Remove(key);
    } else {
      Overlay(tree, key, value);
    }
  }
}

void TemplateSources::ApplyChildren(Json& tree, const Json& children) {
  for (const auto& [path, source] : children.Members()) {
    std::vector<std::string> steps = Strings::Split(path, '/');
    const std::string name = steps.back();
    steps.pop_back();
    Json* siblings = &ChildrenOf(tree);
    for (const std::string& step : steps) {
      // In "Body/Arm" only Arm may be new; Body must exist already.
      if (!siblings->Has(step)) source.Reject(Format("there is no child '{0}' on the way to '{1}'", step, path));
      siblings = &ChildrenOf(*siblings->Find(step));
    }
    const auto applyTo = [&](const std::string& child, const Json& changes) {
      Apply(siblings->Has(child) ? *siblings->Find(child) : siblings->Set(child, Json::Object()), changes);
    };
    if (IsRemoval(source)) {
      siblings->Remove(name);
    } else if (!source.Has("repeat")) {
      applyTo(name, source);
    } else {
      // "Lamp" with "repeat: 3" gives Lamp1, Lamp2 and Lamp3, which later entries can change by
      // those names.
      for (int i = 0; i < source["repeat"].AsInt(); ++i) {
        Json numbered = source;
        numbered.Remove("repeat");
        Number(numbered, i);
        applyTo(name + std::to_string(i + 1), numbered);
      }
    }
  }
}

void TemplateSources::FillPoolLists(Json& value) const {
  if (value.IsObject()) {
    for (auto& member : value.EditMembers()) FillPoolLists(member.Value);
  } else if (value == Json("$pooled")) {
    value = Json::List();
    for (const auto& [path, source] : Sources) {
      if (source.Has("pool")) value.Add(Json::Object({{"Template", "@" + path}, {"Count", source["pool"]}}));
    }
  }
}
