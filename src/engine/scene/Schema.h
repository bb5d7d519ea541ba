#pragma once

#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/KeyCurve.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Rect2.h"
#include "engine/core/Rgba.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Signal.h"

// A reading in which a field that cannot be read costs that field alone: it keeps the value it had (a fresh record's
// default), and is noted here, so that one bad number does not lose a whole save.
struct LenientRead {
  struct Skipped {
    std::string Field;  // the path of field names from the top, "Inventory.ItemList.Count"
    std::string Cause;
  };
  std::vector<std::string_view> Path;  // of the field being read
  std::vector<Skipped> Fields;
};

// How a value is being read. Saves and maps use the default: unknown keys are ignored.
struct ReadContext {
  bool IsSource = false;        // Written by hand: an unknown key is an error, and a number may stand for a text.
  SceneNode* Holder = nullptr;  // The node from which references are looked up.
  LenientRead* Lenient = nullptr;
};

// How one type is read from JSON, written to it and copied with a tree. Specialise it for a new kind of field:
//   static void Read(T& value, const Json& json, const ReadContext& context);  // Throws JsonError.
//   static Json Write(const T& value);                                         // Optional.
//   static void Copy(T& to, const T& from);                                    // Optional: else assigned.
template <class T>
struct Codec;

struct FieldCodec {
  void (*Read)(void* value, const Json& json, const ReadContext& context);
  Json (*Write)(const void* value);
  void (*Copy)(void* to, const void* from);
};

struct FieldInfo {
  std::string_view Name;
  std::ptrdiff_t Offset;
  const FieldCodec* Codec;
};

struct OperationInfo {
  std::string_view Name;
  // With a null target it only checks the argument.
  std::function<void(Component* target, const Json& argument, const ReadContext& context)> Call;
};

// What a class's Describe has listed, base first.
struct ClassInfo {
  // Overwrites the fields that the JSON object names; the others keep their values.
  void Read(void* object, const Json& json, const ReadContext& context) const;
  Json Write(const void* object) const;
  void Copy(void* to, const void* from) const;
  const OperationInfo* FindOperation(std::string_view name) const;
  void Inherit(const ClassInfo& base, std::ptrdiff_t offset);

  std::string_view Name;
  std::vector<FieldInfo> Fields;
  std::vector<OperationInfo> Operations;
  int Order = 0;
};

template <class T>
const ClassInfo& ClassOf();

template <class T>
void CopyValue(T& to, const T& from) {
  if constexpr (requires { Codec<T>::Copy(to, from); }) {
    Codec<T>::Copy(to, from);
  } else {
    to = from;
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) return Codec<T>::Write(value);
  return {};
}

// Null leaves the value as it is. Throws JsonError for a value of the wrong kind.
template <class T>
void FromJson(T& value, const Json& json, const ReadContext& context = {}) {
  if (!json.IsNull()) Codec<T>::Read(value, json, context);
}

// The one list of a class's settable fields and bindable operations. Templates, copies and JSON all come from it.
//
//   void Door::Describe(Schema<Door>& schema) {
//     schema.Inherit<BaseObject>();
//     FIELDS(Leaf, SwingTime);
//     OPERATIONS(Open);
//   }
//
// A class that adds nothing needs no Describe of its own.
template <class T>
class Schema {
 public:
  using Class = T;

  explicit Schema(ClassInfo& info) : Info(info) {}

  template <class Base>
  void Inherit() {
    alignas(T) static char storage[sizeof(T)];
    Base* base = reinterpret_cast<T*>(storage);
    Info.Inherit(ClassOf<Base>(), reinterpret_cast<char*>(base) - storage);
  }

  template <class F, class Owner>
  void Field(std::string_view name, F Owner::* member) {
    F T::* own = member;
    Info.Fields.push_back({name, std::bit_cast<std::ptrdiff_t>(own), &Erased<F>});
  }

  template <class Result, class Owner, class... Arg>
  void Operation(std::string_view name, Result (Owner::*method)(Arg...)) {
    static_assert(sizeof...(Arg) <= 1, "a bindable operation takes at most one value");
    Info.Operations.push_back({name, [method](Component* target, [[maybe_unused]] const Json& json,
                                              [[maybe_unused]] const ReadContext& context) {
                                 [&](auto... values) {
                                   if (target) (static_cast<T*>(target)->*method)(values...);
                                 }(ReadArgument<std::remove_cvref_t<Arg>>(json, context)...);
                               }});
  }

  // Per-frame hooks run in rising order of this number; the default is 0.
  void Order(int order) { Info.Order = order; }

 private:
  template <class F>
  static constexpr FieldCodec Erased = {
      [](void* value, const Json& json, const ReadContext& context) {
        F& field = *static_cast<F*>(value);
        // A list or map is emptied before it is read, so one that fails half way is put back as it was.
        if constexpr (requires { typename F::value_type; } && std::is_default_constructible_v<F>) {
          if (context.Lenient) {
            F before{};
            CopyValue(before, field);
            try {
              FromJson(field, json, context);
            } catch (const JsonError&) {
              CopyValue(field, before);
              throw;
            }
            return;
          }
        }
        FromJson(field, json, context);
      },
      [](const void* value) { return ToJson(*static_cast<const F*>(value)); },
      [](void* to, const void* from) { CopyValue(*static_cast<F*>(to), *static_cast<const F*>(from)); }};

  template <class A>
  static A ReadArgument(const Json& json, const ReadContext& context) {
    A value{};
    if constexpr (requires { value.template As<Entity>(); }) {
      FromJson(value, json.IsText() ? json : Json("."), context);
    } else {
      FromJson(value, json, context);
    }
    return value;
  }

  ClassInfo& Info;
};

template <class T>
concept Described = requires { &T::Describe; };

template <class T, class Declarer>
void ApplyDescribe(Schema<T>& schema, void (*describe)(Schema<Declarer>&)) {
  if constexpr (std::same_as<T, Declarer>) {
    describe(schema);
  } else {
    schema.template Inherit<Declarer>();
  }
}

template <class T>
const ClassInfo& ClassOf() {
  static const ClassInfo info = [] {
    ClassInfo made;
    made.Name = TypeName<T>();
    if constexpr (Described<T>) {
      Schema<T> schema(made);
      ApplyDescribe(schema, &T::Describe);
    }
    return made;
  }();
  return info;
}

#define SCHEMA_PARENS ()
#define SCHEMA_RESCAN(...) SCHEMA_RESCAN2(SCHEMA_RESCAN2(SCHEMA_RESCAN2(SCHEMA_RESCAN2(__VA_ARGS__))))
#define SCHEMA_RESCAN2(...) SCHEMA_RESCAN1(SCHEMA_RESCAN1(SCHEMA_RESCAN1(SCHEMA_RESCAN1(__VA_ARGS__))))
#define SCHEMA_RESCAN1(...) SCHEMA_RESCAN0(SCHEMA_RESCAN0(SCHEMA_RESCAN0(SCHEMA_RESCAN0(__VA_ARGS__))))
#define SCHEMA_RESCAN0(...) __VA_ARGS__
#define SCHEMA_AGAIN() SCHEMA_EACH
#define SCHEMA_EACH(Kind, name, ...)                                          \
  schema.Kind(#name, &std::remove_reference_t<decltype(schema)>::Class::name) \
      __VA_OPT__(; SCHEMA_AGAIN SCHEMA_PARENS(Kind, __VA_ARGS__))

// Within Describe: list members under their own names (up to 64 a line).
#define FIELDS(...) SCHEMA_RESCAN(SCHEMA_EACH(Field, __VA_ARGS__))
#define OPERATIONS(...) SCHEMA_RESCAN(SCHEMA_EACH(Operation, __VA_ARGS__))
