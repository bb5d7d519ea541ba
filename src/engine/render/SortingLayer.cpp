/*
 * Maps layer names to ids and back through one table, where position is the id, so reordering it
 * changes what stored ids mean.
 */
#include "engine/render/SortingLayer.h"

namespace {

constexpr std::array<std::string_view, 9> Names = {"Default", "BG",  "ObjectUnder", "Object", "ObjectOver",
                                                   "Frame",   "Sky", "UI",          "UIText"};

}  // namespace

int SortingLayer::IdOf(std::string_view name) {
  const auto found = std::ranges::find(Names, name);
  return found == Names.end() ? 0 : static_cast<int>(found - Names.begin());
}

std::string_view SortingLayer::NameOf(int id) { return id >= 0 && id < std::ssize(Names) ? Names[id] : ""; }

void Codec<SortingLayer::Named>::Read(SortingLayer::Named& layer, const Json& json, const ReadContext&) {
  layer.Id = SortingLayer::IdOf(json.AsText());
  // IdOf gives 0 for "Default" and for unknown names alike; comparing the name back tells them
  // apart.
  if (Names[layer.Id] != json.AsText()) json.Reject(Format("there is no sorting layer named {0}", json.AsText()));
}
