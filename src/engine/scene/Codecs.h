#pragma once

#include "engine/scene/Schema.h"

// The kinds of value that a described field can have.

#define DECLARE_CODEC(T)                                                      \
  template <>                                                                 \
  struct Codec<T> {                                                           \
    static void Read(T& value, const Json& json, const ReadContext& context); \
    static Json Write(const T& value);                                        \
  }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// Vectors are `[x, y]` or `{x: , y: }`; one number stands for every component. A Vec3 may leave z out.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec2i);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
DECLARE_CODEC(Rect2);  // [x, y, width, height]
DECLARE_CODEC(Rgba);   // "#RRGGBB[AA]" or [r, g, b, a]
DECLARE_CODEC(KeyCurve);

int ReadEnumValue(const Json& json, const EnumTable* names);

// Read by name or number, written as the number.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& value, const Json& json, const ReadContext&) {
    const EnumTable* names = nullptr;
    if constexpr (NamedEnum<E>) names = &EnumTableOf<E>();
    value = static_cast<E>(ReadEnumValue(json, names));
  }
  static Json Write(E value) { return static_cast<int>(value); }
};

// A plain record with a Describe of its own.
template <Described T>
struct Codec<T> {
  static void Read(T& value, const Json& json, const ReadContext& context) { ClassOf<T>().Read(&value, json, context); }
  static Json Write(const T& value) { return ClassOf<T>().Write(&value); }
  static void Copy(T& to, const T& from) { ClassOf<T>().Copy(&to, &from); }
};

// A record held by shared ownership. A copy gets a record of its own.
template <class T>
struct Codec<Shared<T>> {
  static void Read(Shared<T>& value, const Json& json, const ReadContext& context) {
    if (!value) value = MakeShared<T>();
    FromJson(*value, json, context);
  }
  static Json Write(const Shared<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Copy(Shared<T>& to, const Shared<T>& from) {
    to = from ? MakeShared<T>() : nullptr;
    if (from) CopyValue(*to, *from);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
    FromJson(value ? *value : value.emplace(), json, context);
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

// A list is replaced whole. In saves and maps a null item is an error; in a source it is a default value.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
    list.clear();
    list.reserve(json.Items().size());
    for (const Json& item : json.Items()) {
      if (item.IsNull() && !context.IsSource) item.Reject("a list holds null");
      T value{};
      FromJson(value, item, context);
      list.push_back(std::move(value));
    }
  }
  static Json Write(const std::vector<T>& list) {
    std::vector<Json> items;
    items.reserve(list.size());
    for (const auto& item : list) items.push_back(ToJson<T>(item));
    return Json::List(std::move(items));
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from) {
    to.clear();
    to.reserve(from.size());
    for (const auto& item : from) {
      T value{};
      CopyValue<T>(value, item);
      to.push_back(std::move(value));
    }
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const Json& json, const ReadContext& context) {
    if (json.Items().size() > N) json.Reject("too many items");
    for (size_t i = 0; i < json.Size(); ++i) FromJson(list[i], json.At(i), context);
  }
  static Json Write(const std::array<T, N>& list) { return ToJson(std::vector<T>(list.begin(), list.end())); }
  static void Copy(std::array<T, N>& to, const std::array<T, N>& from) {
    for (size_t i = 0; i < N; ++i) CopyValue(to[i], from[i]);
  }
};

template <class T>
struct Codec<OrderedMap<std::string, T>> {
  using Map = OrderedMap<std::string, T>;
  static void Read(Map& map, const Json& json, const ReadContext& context) {
    map.clear();
    for (const auto& [key, value] : json.Members()) FromJson(map[key], value, context);
  }
  static Json Write(const Map& map) {
    Json json = Json::Object();
    for (const auto& [key, value] : map) json.Set(key, ToJson(value));
    return json;
  }
  static void Copy(Map& to, const Map& from) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value);
  }
};

// The node that a reference in a template names: "." is the holder, ".." its parent, "@Path" another template,
// and "Name" or "Name/Child" the nearest node so named, looking below the holder first and then further out.
SceneNode& ResolveNode(const Json& reference, const ReadContext& context);
// The first component of that node which `matches`.
Entity& ResolveComponent(const Json& reference, const ReadContext& context, bool (*matches)(Entity&),
                         std::string_view typeName);
// While a tree is copied: the copy of an entity inside the tree, else the entity itself.
Entity* CopyOf(Entity* entity);

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Json& json, const ReadContext& context) {
    if constexpr (std::same_as<T, SceneNode>) {
      value = &ResolveNode(json, context);
    } else {
      const auto matches = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
      value = static_cast<T*>(&ResolveComponent(json, context, matches, TypeName<T>()));
    }
  }
  static void Copy(Ref<T>& to, const Ref<T>& from) { to = static_cast<T*>(CopyOf(from.Get())); }
};

template <>
struct Codec<SignalBindings> {
  static void Read(SignalBindings& value, const Json& json, const ReadContext& context);
  static void Copy(SignalBindings& to, const SignalBindings& from);
};

template <class... Args>
struct Codec<Signal<Args...>> : Codec<SignalBindings> {};
