/*
 * Moves values between JSON and an object known only by its address, guided by the field list of
 * its class. Each field is found by adding its offset to that address and is then left to its
 * codec, so the address must be that of the very class the list describes. Inherit extends the
 * list with a base's entries, and Read, Write and Copy walk the result.
 */
#include "engine/scene/Schema.h"

#include "engine/core/Format.h"

void ClassInfo::Read(void* object, const Json& json, const ReadContext& context) const {
  // Keys usually come in the order of the fields, so each search starts after the last find.
  size_t next = 0;
  for (const auto& [key, value] : json.Members()) {
    const FieldInfo* field = nullptr;
    // Goes round the list at most once. With fields A, B and C, key B takes two tries and a
    // following C one; an unknown key makes a full round and leaves `next` where it was.
    for (size_t tried = 0; tried < Fields.size() && !field; ++tried, next = (next + 1) % Fields.size()) {
      if (Fields[next].Name == key) field = &Fields[next];
    }
    if (field && context.Lenient) {
      LenientRead& lenient = *context.Lenient;
      lenient.Path.push_back(field->Name);
      try {
        field->Codec->Read(static_cast<char*>(object) + field->Offset, value, context);
      } catch (const JsonError& error) {
        std::string path;
        for (const std::string_view name : lenient.Path) path.append(path.empty() ? "" : ".").append(name);
        lenient.Fields.push_back({std::move(path), error.what()});
      }
      lenient.Path.pop_back();
    } else if (field) {
      field->Codec->Read(static_cast<char*>(object) + field->Offset, value, context);
    } else if (context.IsSource) {
      value.Reject(Format("{0} has no field '{1}'", Name, key));
    }
  }
}

Json ClassInfo::Write(const void* object) const {
  std::vector<Json::Member> members;
  members.reserve(Fields.size());
  for (const FieldInfo& field : Fields) {
    members.push_back({std::string(field.Name), field.Codec->Write(static_cast<const char*>(object) + field.Offset)});
  }
  return Json::Object(std::move(members));
}

void ClassInfo::Copy(void* to, const void* from) const {
  for (const FieldInfo& field : Fields) {
    field.Codec->Copy(static_cast<char*>(to) + field.Offset, static_cast<const char*>(from) + field.Offset);
  }
}

const OperationInfo* ClassInfo::FindOperation(std::string_view name) const {
  // Searched from the back, so a class that inherits first can list an operation of the same name
  // and have its own found.
  const auto found =
      std::find_if(Operations.rbegin(), Operations.rend(), [&](const auto& op) { return op.Name == name; });
  return found == Operations.rend() ? nullptr : &*found;
}

void ClassInfo::Inherit(const ClassInfo& base, std::ptrdiff_t offset) {
  for (const FieldInfo& field : base.Fields) Fields.push_back({field.Name, field.Offset + offset, field.Codec});
  Operations.insert(Operations.end(), base.Operations.begin(), base.Operations.end());
  // Replaces any order set so far, so a class has to set its own after inheriting.
  Order = base.Order;
}
