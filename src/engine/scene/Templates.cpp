/*
 * Turns JSON trees into detached node trees that serve as sources for copies. Builder makes all
 * nodes and components in its constructor, and ReadFields then fills the components and tells them
 * they are loaded. Find keeps its results by path while Build does not, but the roots of both go
 * into `built`, from which Clear destroys them.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/Resources.h"

namespace {

constexpr std::string_view Kind = "template";

std::map<std::string, Ref<SceneNode>, std::less<>> byPath;
std::vector<Ref<SceneNode>> built;

// Builds in two passes, since a field may refer to any node of the tree.
class Builder {
 public:
  Builder(const Json& tree, std::string name) : Root(&AddNode(tree, std::move(name), nullptr)) {}

  void ReadFields() {
    for (const auto& [part, json] : Parts) {
      // A copy, because "Enabled" belongs to no class's fields and must be taken out before the
      // strict reading below, which rejects unknown keys.
      Json fields = *json;
      if (fields.Has("Enabled")) part->SetComponentEnabled(fields["Enabled"].AsBool());
      fields.Remove("Enabled");
      // The cast to void* gives the start of the most derived object, from which the field offsets
      // are counted.
      part->GetComponentType().Class.Read(dynamic_cast<void*>(part), fields, {true, &part->GetNode()});
    }
    // A second loop, so that every component has its fields before the first WhenLoaded runs.
    for (const auto& [part, json] : Parts) {
      try {
        part->WhenLoaded();
      } catch (const std::exception& error) {
        json->Reject(Format("{0}: {1}", part->DebugName(), error.what()));
      }
    }
  }

 private:
  SceneNode& AddNode(const Json& tree, std::string name, SceneNode* parent) {
    SceneNode& node = SceneGraph::MakeDetached(std::move(name), parent, true);
    if (!parent) built.emplace_back(&node);
    for (const auto& [key, value] : tree.Members()) {
      if (key == "children") continue;
      !key.empty() && key[0] >= 'A' && key[0] <= 'Z' ? AddComponent(node, key, value) : SetProperty(node, key, value);
    }
    for (const auto& [key, child] : tree["children"].Members()) AddNode(child, key, &node);
    return node;
  }

  // "Class#2" is a second component of that class.
  void AddComponent(SceneNode& node, std::string_view key, const Json& fields) {
    // "Door#2" looks up "Door"; without a '#' the whole key is the class name.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type) fields.Reject(Format("there is no component class '{0}'", key));
    Parts.emplace_back(&SceneGraph::Attach(node, *type), &fields);
  }

  static void SetProperty(SceneNode& node, std::string_view key, const Json& value) {
    // A null value keeps what is passed in, which is why scale starts from 1.
    const auto vector = [&](Vec3 read) {
      FromJson(read, value);
      return read;
    };
    if (key == "name") return void(node.Name = value.ToText());
    if (key == "tag") return void(node.Tag = value.ToText());
    if (key == "layer") return node.SetLayer(Layers::Id(value.AsText()));
    if (key == "active") return SceneGraph::SetOwnFlag(node, value.AsBool());
    if (key == "pos") return node.SetLocalPosition(vector({}));
    if (key == "scale") return node.SetLocalScale(vector(Vec3(1)));
    if (key != "rot") value.Reject(Format("a node has no property '{0}'", key));
    node.SetLocalRotation(value.IsNumber() ? Math::TurnZ(value.AsFloat()) : Math::FromEuler(vector({})));
  }

  // Points into the JSON tree given to the constructor, which must outlive ReadFields.
  std::vector<std::pair<Component*, const Json*>> Parts;

 public:
  // Must stay declared after Parts: members are initialised in that order, and the AddNode call
  // that sets Root already fills Parts.
  const Ref<SceneNode> Root;
};

}  // namespace

namespace Templates {

bool Exists(std::string_view path) { return byPath.contains(path) || Resources::Exists(path, Kind); }

Ref<SceneNode> Find(std::string_view path) {
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  const auto text = Resources::Read(path, Kind);
  if (!text) return {};
  try {
    const Json tree = Json::Parse(*text);
    // "ui/Shop" names the root "Shop". Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    Builder builder(tree, std::string(path.substr(path.rfind('/') + 1)));
    byPath.emplace(path, builder.Root);  // Before its fields, as templates may refer to one another in a ring.
    builder.ReadFields();
    return builder.Root;
  } catch (const JsonError& error) {
    // Forgotten again, so that the next Find makes a new attempt rather than returning a half-read
    // tree.
    byPath.erase(std::string(path));
    throw JsonError(Format("template {0}: {1}", path, error.what()));
  }
}

Ref<SceneNode> Instantiate(std::string_view path, Ref<SceneNode> parent) {
  if (const Ref<SceneNode> source = Find(path)) return source->Instantiate(parent);
  Log::Error("missing template: {0}", path);
  return {};
}

Ref<SceneNode> Build(const Json& tree, std::string name) {
  Builder builder(tree, std::move(name));
  builder.ReadFields();
  return builder.Root;
}

void Clear() {
  byPath.clear();
  // The list is emptied before the first root goes, so a change to `built` during destruction
  // cannot upset this loop.
  for (const Ref<SceneNode>& root : std::exchange(built, {})) {
    if (root) root->DestroyNow();
  }
}

}  // namespace Templates
