/*
 * Turns Json into the values of described fields and back, and resolves the text by which
 * templates refer to nodes, components and operations. Node paths go through FindFrom, both for
 * ReadBinding and for ResolveNode, and ResolveComponent then looks among the parts of the node so
 * found. Bad input ends in Json::Reject, which the code counts on not to return. While a tree is
 * copied, CopyOf redirects handles to the copies.
 */
#include "engine/scene/Codecs.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Templates.h"

namespace {

using Names = std::initializer_list<std::string_view>;

// Reads a few numbers, given as a list of at least `least`, as a map by name, or as one for all.
template <class Number>
void ReadNumbers(Number* numbers, Names names, size_t least, const Json& json) {
  // A Vec3 has three names but a least of 2, so [4, 5] sets x and y and leaves z as it was.
  if (json.IsList() && (json.Size() < least || json.Size() > names.size())) {
    json.Reject(Format("expected {0} numbers", names.size()));
  }
  // The pointer starts at the first member and steps through the rest, so the names must follow
  // the order in which the members lie.
  for (size_t i = 0; i < (json.IsList() ? json.Size() : names.size()); ++i) {
    FromJson(numbers[i], json.IsList() ? json.At(i) : json.IsObject() ? json[names.begin()[i]] : json);
  }
}

template <class Number>
Json WriteNumbers(const Number* numbers, Names names) {
  Json json;
  for (const std::string_view name : names) json.Set(name, *numbers++);
  return json;
}

// The shallowest node below `from` at which the path starts.
Ref<SceneNode> FindNearestBelow(SceneNode& from, std::string_view path) {
  // Breadth first, so a child is found before a grandchild of the same name. The walk goes by
  // index because insert may move the vector's storage.
  std::vector<SceneNode*> queue{&from};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (const Ref<SceneNode> found = queue[i]->FindChild(path)) return found;
    const auto children = queue[i]->PeekChildren();
    queue.insert(queue.end(), children.begin(), children.end());
  }
  return {};
}

// Each leading "../" moves the start up one node: "../.." gives the grandparent, and "../Door"
// searches from the parent outwards.
Ref<SceneNode> FindFrom(SceneNode* holder, std::string_view path) {
  if (path.starts_with('@')) return Templates::Find(path.substr(1));
  if (!holder || path == ".") return holder;
  if (path == "..") return holder->Parent();
  if (path.starts_with("../")) return FindFrom(holder->PeekParent(), path.substr(3));
  for (SceneNode* scope = holder; scope; scope = scope->PeekParent()) {
    if (const Ref<SceneNode> found = FindNearestBelow(*scope, path)) return found;
  }
  // The searches look only below a scope, so the root's own name has to be tried apart.
  return holder->Root()->Name == path ? holder->Root() : nullptr;
}

Binding ReadBinding(const Json& json, const ReadContext& context) {
  Binding binding{.Sender = context.Holder};
  std::string_view call = json.AsText();
  // The argument is cut off before the path is split, so in "Door.Widen(0.5)" the dot of 0.5 is
  // not taken for the one that ends the path "Door".
  if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
    const std::string_view argument = call.substr(open + 1, call.size() - open - 2);
    const auto integer = Strings::ParseInteger(argument);
    const auto real = Strings::ParseReal(argument);
    const bool isBool = argument == "true" || argument == "false";
    binding.Argument = integer  ? Json(*integer)
                       : real   ? Json(*real)
                       : isBool ? Json(argument == "true")
                                : Json(argument);
    call = call.substr(0, open);
  }
  SceneNode* from = context.Holder;
  if (const size_t dot = call.rfind('.'); dot != call.npos) {
    from = FindFrom(from, call.substr(0, dot)).Get();
    call.remove_prefix(dot + 1);
  }
  for (SceneNode* node = from; node; node = node->PeekParent()) {
    for (Component* part : node->PeekComponents()) {
      binding.Operation = part->GetComponentType().Class.FindOperation(call);
      if (!binding.Operation) continue;
      binding.Target = part;
      try {
        // A trial run without a target brings out a JsonError over the argument now, at the text
        // that caused it, and not when the signal fires.
        binding.Operation->Call(nullptr, binding.Argument, context);
      } catch (const JsonError& error) {
        json.Reject(error.what());
      }
      return binding;
    }
  }
  json.Reject(Format("no component at or above that node has the operation '{0}'", json.AsText()));
}

}  // namespace

#define SCALAR_CODEC(T, Getter)                                                                  \
  void Codec<T>::Read(T& value, const Json& json, const ReadContext&) { value = json.Getter(); } \
  Json Codec<T>::Write(const T& value) { return value; }

SCALAR_CODEC(bool, AsBool)
SCALAR_CODEC(int, AsInt)
SCALAR_CODEC(int64_t, AsInt64)
SCALAR_CODEC(float, AsFloat)
SCALAR_CODEC(double, AsDouble)

#define VECTOR_CODEC(T, least, ...)                                     \
  void Codec<T>::Read(T& value, const Json& json, const ReadContext&) { \
    ReadNumbers(&value.x, {__VA_ARGS__}, least, json);                  \
  }                                                                     \
  Json Codec<T>::Write(const T& value) { return WriteNumbers(&value.x, {__VA_ARGS__}); }

VECTOR_CODEC(Vec2, 2, "x", "y")
VECTOR_CODEC(Vec2i, 2, "x", "y")
VECTOR_CODEC(Vec3, 2, "x", "y", "z")
VECTOR_CODEC(Vec4, 4, "x", "y", "z", "w")
VECTOR_CODEC(Rect2, 4, "x", "y", "width", "height")

void Codec<std::string>::Read(std::string& value, const Json& json, const ReadContext& context) {
  value = context.IsSource ? json.ToText() : json.AsText();
}
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Json>::Read(Json& value, const Json& json, const ReadContext&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }

void Codec<Rgba>::Read(Rgba& value, const Json& json, const ReadContext&) {
  // One number sets alpha too: 0.5 gives 0.5 for all four. A list of three leaves alpha as it was.
  if (!json.IsText()) return ReadNumbers(&value.r, {"r", "g", "b", "a"}, 3, json);
  const auto parsed = Rgba::Parse(json.AsText());
  if (!parsed) json.Reject(Format("'{0}' is not a colour", json.AsText()));
  value = *parsed;
}
Json Codec<Rgba>::Write(const Rgba& value) { return WriteNumbers(&value.r, {"r", "g", "b", "a"}); }

void Codec<KeyCurve>::Read(KeyCurve& curve, const Json& json, const ReadContext&) {
  auto& keys = curve.Keys;
  keys.clear();
  if (json.IsNumber()) return keys.push_back({0, json.AsFloat()});
  for (const Json& item : json.Items()) {
    if (item.Size() > 4) item.Reject("a key is [time, value, slopeIn, slopeOut]");
    KeyCurve::Key key{item.At(0).AsFloat(), item.At(1).AsFloat()};
    if (!keys.empty()) {
      KeyCurve::Key& last = keys.back();
      // Strictly rising times also keep the divisor below from being zero.
      if (!(key.Time > last.Time)) item.Reject("the keys' times must rise");
      // For [0, 0], [2, 4], [3, 4] the middle key gets a slope in of 4 / 2 = 2 and, once the third
      // is read, a slope out of 0 / 1 = 0.
      key.SlopeIn = (key.Value - last.Value) / (key.Time - last.Time);
      // Keys and items run in step, so this is the last key's own item: slopes that it gave itself
      // are kept.
      if (json.At(keys.size() - 1).Size() == 2) last.SlopeOut = key.SlopeIn;
    }
    if (item.Size() > 2) {
      key.SlopeIn = item.At(2).AsFloat();
      // With three numbers the last one is the slope in, so it serves for both sides.
      key.SlopeOut = item.Items().back().AsFloat();
    }
    keys.push_back(key);
  }
}

// All four numbers are written, so that reading them back takes the stored slopes instead of
// working out new ones.
Json Codec<KeyCurve>::Write(const KeyCurve& curve) {
  Json json = Json::List();
  for (const auto& key : curve.Keys) json.Add(Json::List({key.Time, key.Value, key.SlopeIn, key.SlopeOut}));
  return json;
}

int ReadEnumValue(const Json& json, const EnumTable* names) {
  if (!json.IsText() || !names) return json.AsInt();
  if (const auto value = names->ValueOf(json.AsText())) return *value;
  std::vector<std::string> known;
  for (const auto& entry : names->Entries) known.push_back(entry.Name);
  json.Reject(Format("'{0}' is not one of {1}", json.AsText(), Strings::Join(known, ", ")));
}

SceneNode& ResolveNode(const Json& reference, const ReadContext& context) {
  const Ref<SceneNode> node = FindFrom(context.Holder, reference.ToText());
  if (!node) reference.Reject(Format("there is no '{0}'", reference.ToText()));
  return *node;
}

Entity& ResolveComponent(const Json& reference, const ReadContext& context, bool (*matches)(Entity&),
                         std::string_view typeName) {
  for (Component* part : ResolveNode(reference, context).PeekComponents()) {
    if (matches(*part)) return *part;
  }
  reference.Reject(Format("'{0}' has no {1}", reference.ToText(), typeName));
}

Entity* CopyOf(Entity* entity) { return SceneGraph::TwinOf(entity); }

void Codec<SignalBindings>::Read(SignalBindings& value, const Json& json, const ReadContext& context) {
  value.Bindings.clear();
  if (!json.IsList()) return value.Bindings.push_back(ReadBinding(json, context));
  for (const Json& item : json.Items()) value.Bindings.push_back(ReadBinding(item, context));
}

void Codec<SignalBindings>::Copy(SignalBindings& to, const SignalBindings& from) {
  to.Bindings = from.Bindings;
  // The copied handles still point at the source's entities. Those inside the copied tree move to
  // their copies, and those outside it stay.
  for (Binding& binding : to.Bindings) {
    CopyValue(binding.Target, binding.Target);
    CopyValue(binding.Sender, binding.Sender);
  }
}

void Binding::Invoke(const Json& signalValue) const {
  if (!Target) return;
  // An argument written in the binding wins over the signal's value. References in it resolve from
  // the node that holds the signal, not from the target.
  Guard(Target.Get(), "a bound operation",
        [&] { Operation->Call(Target.Get(), Argument.IsNull() ? signalValue : Argument, {true, Sender.Get()}); });
}
