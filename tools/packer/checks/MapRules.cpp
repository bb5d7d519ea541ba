// The rules of the maps as a whole: that gates lead somewhere and back, that whatever a map places can be walked to,
// that the way out of every interior is found, and that the zones name what the game needs.

#include <fstream>
#include <regex>
#include <sstream>

#include "packer/Pack.h"
#include "packer/maps/MapSource.h"
#include "packer/tables/TableSources.h"
#include "world/MapEnums.h"

namespace {

// The walk test looks at the ground in squares of this side.
constexpr float kStep = 0.5f;
// A gate stands at an edge or in a wall; the squad arrives this close to it.
constexpr float kGateReach = 2;
// The path grid is this many nodes short of the move area each way.
constexpr int kGridMargin = 4;

using Maps = std::map<std::string, MapSource, std::less<>>;

std::string Where(const Json* source) { return source ? source->Where() : std::string(); }

// Open squares of a map, and which of them can be reached from the first.
class Walk {
 public:
  Walk(const MapSource& map, const std::map<std::string, Rect2>& footprints) : Map(map) {
    Columns = std::max(1, static_cast<int>(map.Move.width / kStep));
    Rows = std::max(1, static_cast<int>(map.Move.height / kStep));
    Open.assign(static_cast<size_t>(Columns * Rows), true);
    for (int y = 0; y < Rows; ++y) {
      for (int x = 0; x < Columns; ++x) Open[Index(x, y)] = !Blocked(Center(x, y), footprints);
    }
  }

  // The open square nearest to the point within `reach`; none when there is none.
  std::optional<int> Nearest(Vec2 at, float reach) const {
    std::optional<int> best;
    float bestDistance = reach * reach;
    for (int y = 0; y < Rows; ++y) {
      for (int x = 0; x < Columns; ++x) {
        const Vec2 d = Center(x, y) - at;
        if (Open[Index(x, y)] && glm::dot(d, d) <= bestDistance)
          best = static_cast<int>(Index(x, y)), bestDistance = glm::dot(d, d);
      }
    }
    return best;
  }

  bool IsOpen(int x, int y) const { return Open[Index(x, y)]; }
  Vec2 CenterOf(int x, int y) const { return Center(x, y); }
  int Index2(int x, int y) const { return static_cast<int>(Index(x, y)); }

  // Which squares can be reached from that one.
  std::vector<bool> From(int start) const {
    std::vector<bool> reached(Open.size(), false);
    std::vector<int> queue{start};
    reached[static_cast<size_t>(start)] = true;
    while (!queue.empty()) {
      const int at = queue.back();
      queue.pop_back();
      const int x = at % Columns, y = at / Columns;
      for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= Columns || ny >= Rows) continue;
        const size_t next = Index(nx, ny);
        if (Open[next] && !reached[next]) reached[next] = true, queue.push_back(static_cast<int>(next));
      }
    }
    return reached;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y * Columns + x); }
  Vec2 Center(int x, int y) const {
    return Map.Move.Min() + Vec2((static_cast<float>(x) + 0.5f) * kStep, (static_cast<float>(y) + 0.5f) * kStep);
  }

  bool Blocked(Vec2 p, const std::map<std::string, Rect2>& footprints) const {
    for (const Rect2& rect : Map.BlockRects) {
      if (rect.Contains(p)) return true;
    }
    for (const auto& shape : Map.BlockShapes) {
      bool inside = false;
      for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Vec2 a = shape[i], b = shape[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      if (inside) return true;
    }
    for (const auto& [id, at] : Map.Buildings) {
      if (const auto found = footprints.find(id); found != footprints.end() && found->second.Moved(at).Contains(p)) {
        return true;
      }
    }
    return false;
  }

  const MapSource& Map;

 public:
  int Columns = 0, Rows = 0;

 private:
  std::vector<bool> Open;
};

float GridNodeSize(Pack& pack) {
  // The manager's template says how fine the path grid is; 1 unless it says otherwise.
  const Json manager = ReadYaml(pack.SourceFolder / "templates/Prefab/BgManager.yaml");
  const Json& size = manager["BgManager"]["PathFinderNodeSize"];
  return size.IsNumber() ? size.AsFloat() : 1.f;
}

void CheckDrawnWalls(Pack& pack, const MapSource& map, const std::map<std::string, Rect2>& footprints, const Walk& walk,
                     const std::vector<bool>& reached, const std::vector<Rect2>& drawn);

// Drawn is null for an interior, whose walls the room draws.
void CheckWalking(Pack& pack, const MapSource& map, const std::map<std::string, Rect2>& footprints,
                  std::optional<Vec2> start, const std::vector<Rect2>* drawn) {
  const Walk walk(map, footprints);
  // Everyone arrives by a gate, or at the start of a new game; all that the map places must lie in that one stretch
  // of open ground.
  std::optional<int> origin;
  if (start) origin = walk.Nearest(*start, kStep);
  for (const MapSource::Spot& spot : map.Spots) {
    if (origin) break;
    if (spot.What.starts_with("the gate") || spot.What.starts_with("the door"))
      origin = walk.Nearest(spot.At, kGateReach);
  }
  if (!origin) {
    if (start) pack.Error(Format("map {0}: the start {1} is not open ground", map.ID, PositionText(*start)));
    return;
  }
  const std::vector<bool> reached = walk.From(*origin);
  for (const MapSource::Spot& spot : map.Spots) {
    const bool isGate = spot.What.starts_with("the gate") || spot.What.starts_with("the door");
    const std::optional<int> at = walk.Nearest(spot.At, isGate ? kGateReach : kStep * 1.5f);
    if (!at || !reached[static_cast<size_t>(*at)]) {
      pack.Error(Format("{0}: {1} at {2} cannot be walked to", Where(spot.Source), spot.What, PositionText(spot.At)));
    }
  }
  if (drawn) CheckDrawnWalls(pack, map, footprints, walk, reached, *drawn);
}

// ---- walls that can be seen ----

// A wall that stops the squad needs something drawn on it, or the player stands in open grass and cannot go on. A
// blocked square beside ground the squad can reach counts as drawn when it lies this near a drawn thing's frame.
constexpr float kDrawnReach = 0.5f;
// Tiles are laid as 3 by 3 pieces; those that show water stop a walker as plainly as a wall.
constexpr Vec2 kTileSize{18, 15};
bool IsWaterPiece(std::string_view piece) { return piece.starts_with("Water") || piece.starts_with("Pond"); }

// The frame of each sprite of an art folder, in world units about its pivot, y up: read off the symbols' viewBox,
// pivot and `from` (art.md).
std::map<std::string, Rect2> SpriteFrames(const Pack::Path& folder) {
  struct Symbol {
    std::optional<std::array<float, 4>> Box;
    std::optional<Vec2> Pivot;
    std::string From;
  };
  std::map<std::string, Symbol> symbols;
  static const std::regex tag(R"(<symbol\b([^>]*)>)");
  static const std::regex attribute(R"re(([\w-]+)="([^"]*)")re");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
      const std::string attributes = (*it)[1];
      Symbol symbol;
      std::string id;
      for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); a != std::sregex_iterator();
           ++a) {
        const std::string name = (*a)[1], value = (*a)[2];
        std::istringstream numbers(value);
        if (name == "id") id = value;
        if (name == "from") symbol.From = value;
        if (name == "viewBox") {
          std::array<float, 4> box{};
          numbers >> box[0] >> box[1] >> box[2] >> box[3];
          symbol.Box = box;
        }
        if (name == "pivot") {
          Vec2 pivot;
          numbers >> pivot.x >> pivot.y;
          symbol.Pivot = pivot;
        }
      }
      if (!id.empty()) symbols[id] = symbol;
    }
  }
  std::map<std::string, Rect2> frames;
  for (const auto& [id, first] : symbols) {
    const Symbol* symbol = &first;
    for (int hops = 0; symbol && !symbol->Box && !symbol->From.empty() && hops < 8; ++hops) {
      const auto from = symbols.find(symbol->From);
      symbol = from == symbols.end() ? nullptr : &from->second;
    }
    if (!symbol || !symbol->Box) continue;
    const auto [x, y, w, h] = *symbol->Box;
    const Vec2 pivot = first.Pivot ? *first.Pivot : (x == 0 && y == 0 ? Vec2(w / 2, h / 2) : Vec2(0));
    frames[id] = Rect2::Between({(x - pivot.x) / 100, -(y + h - pivot.y) / 100},
                                {(x + w - pivot.x) / 100, -(y - pivot.y) / 100});
  }
  return frames;
}

// Where a field map draws something over its ground: the frames of its scenery, its buildings and its water.
std::vector<Rect2> DrawnAreas(Pack& pack, const MapSource& map, const TableSources& tables,
                              const std::map<std::string, Rect2>& footprints,
                              std::map<std::string, std::map<std::string, Rect2>>& frames) {
  std::map<std::string, std::string, std::less<>> sheets;
  for (const SourceRow& row : tables.Rows("MapItemInfo")) sheets[row.Key()] = row.Text("SCName");
  std::vector<Rect2> drawn;
  for (const MapSource::Drawn& item : map.Drawings) {
    const auto sheet = sheets.find(item.ID);
    if (sheet == sheets.end() || sheet->second.empty()) continue;
    if (!frames.contains(sheet->second))
      frames[sheet->second] = SpriteFrames(pack.SourceFolder / "art" / sheet->second);
    const auto& frame = frames[sheet->second];
    const auto found = frame.find(item.ID);
    if (found == frame.end()) continue;
    Rect2 r = found->second;
    if (item.FlipH) r.x = -r.Right();
    drawn.push_back(
        {item.At.x + r.x * item.Scale, item.At.y + r.y * item.Scale, r.width * item.Scale, r.height * item.Scale});
  }
  for (const auto& [id, at] : map.Buildings) {
    if (const auto found = footprints.find(id); found != footprints.end()) drawn.push_back(found->second.Moved(at));
  }
  std::map<std::string, std::vector<std::string>, std::less<>> pieces;
  for (const SourceRow& row : tables.Rows("MapTileInfo")) pieces[row.Key()] = row.Items("Tiles");
  const Vec2 origin = map.Area.Min();
  for (int i = 0; i < std::ssize(map.TileIDs); ++i) {
    const auto found = pieces.find(map.TileIDs[static_cast<size_t>(i)]);
    if (found == pieces.end()) continue;
    const Vec2 corner =
        origin + Vec2(static_cast<float>(i % map.TilesWide), static_cast<float>(i / map.TilesWide)) * kTileSize;
    for (int p = 0; p < std::ssize(found->second) && p < 9; ++p) {
      if (!IsWaterPiece(found->second[static_cast<size_t>(p)])) continue;
      const Vec2 piece = kTileSize / 3.f;
      // The pieces run from the top left, row by row.
      drawn.push_back({corner.x + static_cast<float>(p % 3) * piece.x,
                       corner.y + static_cast<float>(2 - p / 3) * piece.y, piece.x, piece.y});
    }
  }
  return drawn;
}

// Every wall that the squad can walk up to has something drawn on it: each stretch of blocked squares beside reachable
// ground, with nothing drawn within reach, is one fault, said once with where it lies and how long it is.
void CheckDrawnWalls(Pack& pack, const MapSource& map, const std::map<std::string, Rect2>& footprints, const Walk& walk,
                     const std::vector<bool>& reached, const std::vector<Rect2>& drawn) {
  const auto isDrawn = [&](Vec2 p) {
    return std::ranges::any_of(drawn, [&](const Rect2& r) { return r.Grown(kDrawnReach).Contains(p); });
  };
  std::vector<bool> bare(static_cast<size_t>(walk.Columns * walk.Rows), false);
  for (int y = 0; y < walk.Rows; ++y) {
    for (int x = 0; x < walk.Columns; ++x) {
      if (walk.IsOpen(x, y)) continue;
      bool faced = false;
      for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < walk.Columns && ny < walk.Rows &&
            reached[static_cast<size_t>(walk.Index2(nx, ny))])
          faced = true;
      }
      if (faced && !isDrawn(walk.CenterOf(x, y))) bare[static_cast<size_t>(walk.Index2(x, y))] = true;
    }
  }
  // Stretches: bare squares that touch, corners included.
  std::vector<bool> seen(bare.size(), false);
  for (int y = 0; y < walk.Rows; ++y) {
    for (int x = 0; x < walk.Columns; ++x) {
      const auto first = static_cast<size_t>(walk.Index2(x, y));
      if (!bare[first] || seen[first]) continue;
      std::vector<std::pair<int, int>> todo{{x, y}}, stretch;
      seen[first] = true;
      while (!todo.empty()) {
        const auto [cx, cy] = todo.back();
        todo.pop_back();
        stretch.emplace_back(cx, cy);
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= walk.Columns || ny >= walk.Rows) continue;
            const auto next = static_cast<size_t>(walk.Index2(nx, ny));
            if (bare[next] && !seen[next]) seen[next] = true, todo.emplace_back(nx, ny);
          }
        }
      }
      Vec2 low(1e9f), high(-1e9f);
      for (const auto [sx, sy] : stretch)
        low = glm::min(low, walk.CenterOf(sx, sy)), high = glm::max(high, walk.CenterOf(sx, sy));
      pack.Error(
          Format("map {0}: the wall from {1} to {2} stops the squad with nothing drawn on it; put scenery "
                 "over it or open it",
                 map.ID, PositionText(low), PositionText(high)));
    }
  }
  (void)footprints;
}

bool LinksTo(const MapSource& map, std::string_view to) {
  return std::ranges::any_of(map.Links, [&](const MapSource::Link& link) { return link.To == to; });
}

void CheckLinks(Pack& pack, const Maps& maps) {
  for (const auto& [id, map] : maps) {
    for (const MapSource::Link& link : map.Links) {
      const auto target = maps.find(link.To);
      if (target == maps.end()) {
        pack.Error(Format("{0}: \"{1}\" is not a map", Where(link.Source), link.To));
      } else if (!LinksTo(target->second, id)) {
        pack.Error(Format("{0}: \"{1}\" has no way back to {2}", Where(link.Source), link.To, id));
      }
    }
  }
}

// Stairs go up or down a building and never round in a circle.
void CheckStairs(Pack& pack, const Maps& maps) {
  for (const bool down : {true, false}) {
    const int kind = static_cast<int>(down ? eMapGateType::StairsDown : eMapGateType::StairsUp);
    for (const auto& [id, first] : maps) {
      std::set<std::string, std::less<>> seen{id};
      const MapSource* map = &first;
      while (map) {
        const auto stairs =
            std::ranges::find_if(map->Links, [&](const MapSource::Link& link) { return link.Type == kind; });
        if (stairs == map->Links.end()) break;
        if (!seen.insert(stairs->To).second) {
          pack.Error(Format("{0}: the stairs to {1} go round in a circle", Where(stairs->Source), stairs->To));
          break;
        }
        const auto next = maps.find(stairs->To);
        map = next == maps.end() ? nullptr : &next->second;
      }
    }
  }
}

// The zone of an interior is that of the field beyond its way out, which the game finds only through an Exit.
void CheckWayOut(Pack& pack, const Maps& maps, const std::set<std::string, std::less<>>& zoneMaps) {
  const int exit = static_cast<int>(eMapGateType::Exit);
  for (const auto& [id, map] : maps) {
    if (!map.Inside || zoneMaps.contains(id)) continue;
    std::set<std::string, std::less<>> seen;
    std::vector<const MapSource*> todo{&map};
    bool found = false;
    while (!todo.empty() && !found) {
      const MapSource* at = todo.back();
      todo.pop_back();
      if (!at->Inside || !seen.insert(at->ID).second) continue;
      for (const MapSource::Link& link : at->Links) {
        if (link.Type == exit) found = true;
        const bool stairs = link.Type == static_cast<int>(eMapGateType::StairsUp) ||
                            link.Type == static_cast<int>(eMapGateType::StairsDown);
        if (const auto next = maps.find(link.To); stairs && next != maps.end()) todo.push_back(&next->second);
      }
    }
    if (!found)
      pack.Error(Format("{0}: interior {1} has no Exit on its floors and no zone of its own", Where(&map.Root), id));
  }
}

void CheckGrid(Pack& pack, const MapSource& map, float node) {
  const int columns = static_cast<int>(std::ceil(map.Move.width / node)) - kGridMargin;
  const int rows = static_cast<int>(std::ceil(map.Move.height / node)) - kGridMargin;
  if (columns < kGridMargin || rows < kGridMargin) {
    pack.Error(Format("{0}: {1} has a path grid of {2} by {3} nodes; make it larger or the nodes smaller",
                      Where(&map.Root), map.ID, columns, rows));
  }
}

void CheckLoot(Pack& pack, const MapSource& map) {
  for (const Json& item : map.Root["Loot"].Items()) {
    const Json* stack = item.Find("Stack");
    if (stack && stack->Size() == 2 && stack->At(0).AsFloat() < 1) {
      pack.Error(Format("{0}: a stack of {1} can never be picked up; Stack starts at 1", stack->Where(),
                        stack->At(0).ToText()));
    }
  }
}

// A building's footprint is solid: what the map sets down inside one could never be reached or used, and a monster or
// a crew member placed there would be pushed out wherever the wall lets go of it.
void CheckFootprintsKeepClear(Pack& pack, const MapSource& map, const std::map<std::string, Rect2>& footprints,
                              std::optional<Vec2> start) {
  std::vector<std::pair<std::string, Rect2>> solid;
  for (const auto& [id, at] : map.Buildings) {
    // Only what stands well inside counts: the building's own doorstep lies on its front wall.
    if (const auto found = footprints.find(id); found != footprints.end()) {
      solid.emplace_back(id, found->second.Moved(at).Grown(-0.01f));
    }
  }
  const auto check = [&](const std::string& what, Vec2 at, const Json* source) {
    for (const auto& [id, area] : solid) {
      if (area.Contains(at)) {
        pack.Error(Format("{0}{1}{2} at {3} stands inside the building {4}", Where(source), source ? ": " : "", what,
                          PositionText(at), id));
      }
    }
  };
  if (start) check(Format("map {0}: the start", map.ID), *start, nullptr);
  for (const auto& [section, what] : {std::pair{"Gates", "the gate"},
                                      {"Npcs", "NPC"},
                                      {"Mobs", "a monster group"},
                                      {"Loot", "item"},
                                      {"Gathering", "gathering object"},
                                      {"Triggers", "a trigger"}}) {
    for (const Json& thing : map.Root[section].Items()) {
      const Json* id = thing.Find("ID");
      const Json* to = thing.Find("To");
      const std::string name = id   ? Format("{0} {1}", what, id->ToText())
                               : to ? Format("{0} to {1}", what, to->ToText())
                                    : std::string(what);
      if (const Json* at = thing.Find("At")) check(name, ReadPoint(*at), &thing);
    }
  }
}

void CheckMaps(Pack& pack) {
  Maps maps;
  std::optional<std::pair<std::string, Vec2>> start;
  std::map<std::string, Rect2> footprints;
  for (const Pack::Path& file : pack.Sources("maps", ".yaml")) {
    const std::string name = pack.NameOf(file, "maps");
    pack.Try([&] {
      if (name == "_common") {
        const Json common = ReadYaml(file);
        start = {common["StartMap"].ToText(), ReadPoint(common["StartPos"])};
      } else if (name == "_buildings") {
        const Json buildings = ReadYaml(file);
        for (const auto& [id, building] : buildings.Members()) {
          const Json& a = building["Area"];
          footprints[id] =
              Rect2::Around({a.At(0).AsFloat(), a.At(1).AsFloat()}, {a.At(2).AsFloat(), a.At(3).AsFloat()});
        }
      } else if (!name.starts_with('_')) {
        maps.emplace(name, MapSource::Read(file, name));
      }
    });
  }
  if (start && !maps.contains(start->first)) pack.Error(Format("the start map {0} is not a map", start->first));

  const TableSources tables = TableSources::Read(pack);
  std::set<std::string, std::less<>> zoneMaps;
  for (const SourceRow& zone : tables.Rows("ZoneInfo")) {
    zoneMaps.insert(zone.Text("ZoneDateID"));
    // Without one, the weather of the zone before stays on.
    if (zone.Text("WeatherID").empty())
      pack.Error(Format("{0}: zone {1} has no WeatherID", zone.Where("WeatherID"), zone.Key()));
  }

  const float node = GridNodeSize(pack);
  std::map<std::string, std::map<std::string, Rect2>> frames;
  for (const auto& [id, map] : maps) {
    const std::optional<Vec2> startHere = start && start->first == id ? std::optional(start->second) : std::nullopt;
    const std::vector<Rect2> drawn =
        map.Inside ? std::vector<Rect2>() : DrawnAreas(pack, map, tables, footprints, frames);
    CheckWalking(pack, map, footprints, startHere, map.Inside ? nullptr : &drawn);
    CheckGrid(pack, map, node);
    CheckLoot(pack, map);
    CheckFootprintsKeepClear(pack, map, footprints, startHere);
    for (const auto& [building, at] : map.Buildings) {
      if (!footprints.contains(building)) pack.Error(Format("map {0}: there is no building {1}", id, building));
    }
  }
  CheckLinks(pack, maps);
  CheckStairs(pack, maps);
  CheckWayOut(pack, maps, zoneMaps);
}

const PackCheck kCheck("maps", CheckMaps);

}  // namespace
