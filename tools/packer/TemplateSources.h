#pragma once

#include "engine/Core.h"

// Templates as they are written, and the flat trees that the game reads: `use`, `as`, `repeat`, overrides and the
// list of pooled templates are all worked out here. docs/architecture.md gives the format.
class TemplateSources {
 public:
  // A file is one template, or several under the key `templates`, which are named within the file's folder.
  void AddFile(const std::string& path, const Json& file);
  std::vector<std::string> Paths() const { return Sources.Keys(); }
  // A template marked `part: true` is only there to be used by others, and may be incomplete.
  bool IsPart(const std::string& path) const { return Sources.Find(path)->Has("part"); }
  // Throws JsonError.
  Json Flatten(const std::string& path);

 private:
  void Add(const std::string& path, const Json& source);
  const Json& Resolve(const std::string& path, const Json& usedAt);
  void Apply(Json& tree, const Json& source);
  void ApplyChildren(Json& tree, const Json& children);
  void FillPoolLists(Json& value) const;

  OrderedMap<std::string, Json> Sources;
  std::map<std::string, Json> Resolved;
  std::set<std::string> UnderWay;
};
