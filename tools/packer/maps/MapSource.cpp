/*
 * Turns the written sources of maps, buildings and map objects into the records that the packer
 * writes. For a map, MapSource::Read loads the YAML into Root, and Reader goes through its
 * sections, filling Packed with the record and, beside it, lists of blocks, spots, links,
 * buildings and drawings as plain numbers. Scatter is placed by those lists, so the sections that
 * fill them must be read before it. Bad input goes to Json::Reject, and the code after such a call
 * relies on it not returning.
 */
#include "packer/maps/MapSource.h"

#include "data/Enums.h"
#include "world/MapEnums.h"

namespace {

// A field's tile at the default scale: three ground pieces of 6 x 5 units each way.
constexpr Vec2 kTileSize{18, 15};

// Turns an enum's name in the source into its number. A null value gives 0 without complaint,
// while an unknown name is rejected with a list of the names that would do.
template <NamedEnum E>
int EnumValue(const Json& value) {
  if (value.IsNull()) return 0;
  const std::optional<E> found = EnumFromName<E>(value.ToText());
  if (!found) {
    std::string names;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries) names += (names.empty() ? "" : ", ") + entry.Name;
    value.Reject(Format("\"{0}\" is not one of {1}", value.ToText(), names));
  }
  return static_cast<int>(*found);
}

// Splits a drawn grid into rows. Spaces at the end of a line and lines left empty are dropped, so
// blank lines do not count as rows; leading spaces stay and count as cells.
std::vector<std::string> Lines(const Json& text) {
  std::vector<std::string> lines;
  for (std::string& line : Strings::Split(text.AsText(), '\n')) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Packs each item as text, so that an item which YAML reads as a number still comes out as a
// string.
Json Texts(const Json& list) {
  Json out = Json::List();
  for (const Json& item : list.Items()) out.Add(item.ToText());
  return out;
}

// A small generator of its own, so that scatter depends on its seed alone.
struct Scatterer {
  // Starts as the seed and moves on with each draw, so the same seed gives the same series. The
  // unsigned sums and products are meant to wrap around.
  uint64_t State;
  float Next() {
    State += 0x9E3779B97F4A7C15ull;
    uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The shift by 40 leaves 24 bits, which a float holds exactly. Divided by 2^24 they give a
    // value from 0 up to, but not including, 1.
    return static_cast<float>((z ^ (z >> 31)) >> 40) / static_cast<float>(1 << 24);
  }
  // Equal bounds give exactly that bound, yet still use up a draw.
  float Between(float low, float high) { return low + (high - low) * Next(); }
};

// Counts the edges that a line from p towards larger x would cross; an odd count means inside. For
// the square from (0, 0) to (2, 2), the point (1, 1) crosses one edge and is inside, while (-1, 1)
// crosses two and is outside. The corners may run either way round.
bool InShape(const std::vector<Vec2>& shape, Vec2 p) {
  bool inside = false;
  // j trails i by one corner and starts at the last, which closes the outline.
  for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
    const Vec2 a = shape[i], b = shape[j];
    // The first test lets through only edges whose ends lie on different sides of p.y. Level edges
    // fail it, so the division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Reads one map, once. The methods share Map: the field or interior sets Inside and Area, and the
// sections after it add to Packed and to the lists that IsBlocked and IsNearSpot search.
class Reader {
 public:
  Reader(MapSource& map) : Map(map) {}

  void Read() {
    const Json& root = Map.Root;
    // Names outside the list are refused, so a misspelt section is not silently ignored. The
    // readers below do the same for their own fields.
    root.AllowOnly({"Field", "Inside", "Blocks", "Gates", "Buildings", "Items", "Scatter", "Npcs", "Mobs", "Loot",
                    "Gathering", "Doors", "Triggers"});
    Json& out = Map.Packed;
    out = Json::Object();
    out.Set("ID", Map.ID);
    // The two are equal when both are there or neither is, and both cases are wrong.
    if (root.Has("Field") == root.Has("Inside")) root.Reject("a map is either a Field or an Inside");
    root.Has("Field") ? ReadField(root["Field"]) : ReadInside(root["Inside"]);
    // Needs Inside and Area from the line above. The margins are totals for both sides: a field of
    // 36 by 30 units leaves 34 by 28 to move in, one unit less at each edge.
    Map.Move = Map.Inside ? Rect2::Around({}, Map.Area.Size() - Vec2(0.8f, 0.4f))
                          : Rect2::Around({}, Map.Area.Size() - Vec2(2));
    ReadBlocks(root["Blocks"]);
    ReadGates(root["Gates"]);
    ReadBuildings(root["Buildings"]);
    ReadNpcs(root["Npcs"]);
    ReadMobs(root["Mobs"]);
    ReadLoot(root["Loot"]);
    ReadGathering(root["Gathering"]);
    ReadDoors(root["Doors"]);
    ReadTriggers(root["Triggers"]);
    // Last, so that scatter can keep out of the way of everything else.
    ReadItems(root["Items"], root["Scatter"]);
  }

 private:
  void ReadField(const Json& field) {
    field.AllowOnly({"Tiles", "Legend"});
    const std::vector<std::string> rows = Lines(field.Require("Tiles"));
    const Json& legend = field.Require("Legend");
    // The first row sets the width that the others are held to. Widths count bytes and each byte
    // is looked up by itself, so a Legend letter must be a single-byte character.
    const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
    Json tiles = Json::List();
    // The file lists the bottom row first; the source is written as it is seen, the top row first.
    for (int i = h - 1; i >= 0; --i) {
      if (std::ssize(rows[static_cast<size_t>(i)]) != w) field["Tiles"].Reject("the rows of Tiles differ in length");
      for (const char letter : rows[static_cast<size_t>(i)]) {
        const Json* id = legend.Find(std::string(1, letter));
        if (!id) legend.Reject(Format("the Legend has no letter '{0}'", std::string(1, letter)));
        tiles.Add(id->ToText());
        // TileIDs keeps the order of the packed list: "AB" drawn above "CD" gives the tiles of C,
        // D, A, B.
        Map.TileIDs.push_back(id->ToText());
      }
    }
    Map.TilesWide = w, Map.TilesHigh = h;
    Json& out = Map.Packed;
    out.Set("W", w);
    out.Set("H", h);
    out.Set("Tiles", std::move(tiles));
    // The map is centred on (0, 0): 4 by 3 tiles make 72 by 45 units, from (-36, -22.5) to (36,
    // 22.5).
    Map.Area = Rect2::Around({}, kTileSize * Vec2(w, h));
  }

  void ReadInside(const Json& inside) {
    inside.AllowOnly({"Size", "InsideID", "Day"});
    const Vec2 size = ReadPoint(inside.Require("Size"));
    if (size.x <= 0 || size.y <= 0) inside["Size"].Reject("a room needs a floor");
    Json& out = Map.Packed;
    out.Set("Inside", true);
    out.Set("InsideID", inside.Require("InsideID").ToText());
    if (inside.Has("Day")) out.Set("Day", inside["Day"].AsBool());
    // W and H count ten units each, unless they are pixels.
    const bool tens = std::fmod(size.x, 10.f) == 0 && std::fmod(size.y, 10.f) == 0;
    // One side that is not a whole ten turns both to pixels, at 100 to the unit. A room of 20 by
    // 30 gives W 2 and H 3; one of 12.5 by 10 gives W 1250 and H 1000.
    if (!tens) out.Set("UsePixel", true);
    out.Set("W", Math::RoundToInt(tens ? size.x / 10 : size.x * 100));
    out.Set("H", Math::RoundToInt(tens ? size.y / 10 : size.y * 100));
    Map.Inside = true;
    // The floor, grown by the margins of the walls and frames.
    Map.Area = Rect2::Around({}, size);
  }

  void ReadBlocks(const Json& blocks) {
    if (blocks.IsNull()) return;
    blocks.AllowOnly({"Cell", "Grid", "Rects", "Shapes"});
    // Cell is the side of one grid square in map units, 1 if left out.
    if (blocks.Has("Grid")) ReadBlockGrid(blocks["Grid"], blocks.Has("Cell") ? blocks["Cell"].AsFloat() : 1.f);
    for (const Json& rect : blocks["Rects"].Items()) {
      const std::vector<Json>& v = rect.Items();
      if (v.size() != 4) rect.Reject("a rectangle is [x, y, width, height]");
      AddRect({v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat(), v[3].AsFloat()});
    }
    for (const Json& shape : blocks["Shapes"].Items()) {
      if (shape.Size() < 3) shape.Reject("a shape needs three corners");
      std::vector<Vec2> corners;
      Json points = Json::List();
      for (const Json& corner : shape.Items()) {
        corners.push_back(ReadPoint(corner));
        points.Add(PositionText(corners.back()));
      }
      // The corners are kept as numbers for the scatter test, while the packed Points are text
      // rounded to hundredths.
      Map.BlockShapes.push_back(corners);
      Json block = Json::Object();
      // With Pos at the origin, the Points of a shape are map coordinates. AddRect instead puts
      // Pos at the rectangle's corner and counts its Points from there.
      block.Set("Pos", PositionText({}));
      block.Set("Points", std::move(points));
      Blocks().Add(std::move(block));
    }
  }

  // Runs of '#' along a row, joined with equal runs of the rows below, become rectangles.
  void ReadBlockGrid(const Json& grid, float cell) {
    // For example, the rows "##.", "##." and "..#" with a cell of 1 become two rectangles: one of
    // 2 by 2 with its lower left corner at (-1.5, -0.5), and one of 1 by 1 at (0.5, -1.5).
    const std::vector<std::string> rows = Lines(grid);
    // The first row alone sets the width by which the grid is centred. A shorter row leaves the
    // cells to its right open.
    const float width = cell * static_cast<float>(rows.front().size());
    const float height = cell * static_cast<float>(rows.size());
    const Vec2 origin(-width / 2, height / 2);        // the top left corner, the grid being centred on the map
    std::map<std::pair<size_t, size_t>, Rect2> open;  // runs still growing downwards, by first and last column
    for (size_t r = 0; r < rows.size(); ++r) {
      std::map<std::pair<size_t, size_t>, Rect2> next;
      const std::string& row = rows[r];
      for (size_t c = 0; c < row.size();) {
        if (row[c] != '#') {
          if (row[c] != '.')
            grid.Reject(Format("a wall grid holds only '#' and '.', not '{0}'", std::string(1, row[c])));
          ++c;
          continue;
        }
        // end is one past the run's last '#', so the key {c, end} of "##" at the start of a row is
        // {0, 2}.
        size_t end = c;
        while (end < row.size() && row[end] == '#') ++end;
        const float top = origin.y - cell * static_cast<float>(r);
        // y grows upwards, so the rectangle's own y is the bottom of the row, one cell below its
        // top.
        Rect2 run{origin.x + cell * static_cast<float>(c), top - cell, cell * static_cast<float>(end - c), cell};
        // Only a run with the same start and end grows. One that is wider, narrower or shifted
        // starts a rectangle of its own.
        if (const auto above = open.find({c, end}); above != open.end()) {
          // The new run lies beneath the old one, so its lower left corner and the old upper right
          // corner span both.
          run = Rect2::Between(run.Min(), above->second.Max());
          open.erase(above);
        }
        next[{c, end}] = run;
        c = end;
      }
      // Runs that grew were erased from open above, so what remains has ended at the previous row
      // and is complete.
      for (const auto& [span, rect] : open) AddRect(rect);
      open = std::move(next);
    }
    // Runs that reach the last row have no later row to close them.
    for (const auto& [span, rect] : open) AddRect(rect);
  }

  // The list is made on first use, so a map without blocks has no Blocks key. It is looked up
  // again on each call, so no reference to it is held while other keys are set.
  Json& Blocks() {
    if (!Map.Packed.Has("Blocks")) Map.Packed.Set("Blocks", Json::List());
    return *Map.Packed.Find("Blocks");
  }

  // Records the rectangle twice, as numbers for IsBlocked and as a packed outline. {1, 2, 3, 4}
  // gets Pos (1, 2) and the Points (0, 0), (3, 0), (3, 4), (0, 4), counted from Pos.
  void AddRect(const Rect2& rect) {
    Map.BlockRects.push_back(rect);
    Json block = Json::Object();
    block.Set("Pos", PositionText(rect.Min()));
    block.Set("Points", Json::List({PositionText({0, 0}), PositionText({rect.width, 0}),
                                    PositionText({rect.width, rect.height}), PositionText({0, rect.height})}));
    Blocks().Add(std::move(block));
  }

  // Works as Blocks does, for any key: a kind of which the map has none leaves no empty list
  // behind.
  Json& List(std::string_view key) {
    if (!Map.Packed.Has(key)) Map.Packed.Set(key, Json::List());
    return *Map.Packed.Find(key);
  }

  void ReadGates(const Json& gates) {
    for (const Json& gate : gates.Items()) {
      gate.AllowOnly({"Type", "To", "At", "Dir", "Step", "Open", "Fail"});
      Json out = Json::Object();
      const int type = EnumValue<eMapGateType>(gate["Type"]);
      out.Set("Type", type);
      out.Set("DirType", EnumValue<eMapGateDirType>(gate["Dir"]));
      const std::string to = gate.Require("To").ToText();
      out.Set("LinkMapID", to);
      // Open is read only beside a Step. Each state it names sets its own flag to true, and the
      // flags of the others are left out: None and Start set IsStepNone and IsStepStart, but no
      // IsStepEnd.
      if (gate.Has("Step")) {
        out.Set("StoryStepID", gate["Step"].ToText());
        for (const Json& state : gate["Open"].Items()) {
          const int value = EnumValue<eStoryStepState>(state);
          out.Set(value == static_cast<int>(eStoryStepState::None)    ? "IsStepNone"
                  : value == static_cast<int>(eStoryStepState::Start) ? "IsStepStart"
                                                                      : "IsStepEnd",
                  true);
        }
      }
      if (gate.Has("Fail")) out.Set("FailMonologues", Texts(gate["Fail"]));
      const Vec2 at = ReadPoint(gate.Require("At"));
      out.Set("Pos", PositionText(at));
      List("Gates").Add(std::move(out));
      // Links and Spots get the address of the source node, which lies within Map.Root, so Root
      // must stay unchanged for as long as they are used.
      Map.Links.push_back({to, type, &gate});
      Map.Spots.push_back({"the gate to " + to, at, &gate});
    }
  }

  void ReadBuildings(const Json& buildings) {
    if (Map.Inside && buildings.Size() > 0) buildings.Reject("an interior has no buildings");
    for (const Json& building : buildings.Items()) {
      building.AllowOnly({"ID", "To", "At"});
      Json out = Json::Object();
      const std::string id = building.Require("ID").ToText();
      out.Set("ID", id);
      const Vec2 at = ReadPoint(building.Require("At"));
      if (building.Has("To")) {
        const std::string to = building["To"].ToText();
        out.Set("LinkMapID", to);
        // -1 stands where a gate has its type, as a building has none.
        Map.Links.push_back({to, -1, &building});
        // The squad comes out just below the door.
        Map.Spots.push_back({"the door of " + id, at - Vec2(0, 0.5f), &building});
      }
      out.Set("Pos", PositionText(at));
      List("Buildings").Add(std::move(out));
      // Buildings without a door are listed too, since scatter keeps away from them as well.
      Map.Buildings.emplace_back(id, at);
    }
  }

  // Packs the fields that an item has in each layer. Optional ones are written only if the source
  // gives them; ReadItems adds the parent.
  static Json Item(const Json& item, Vec2 at) {
    Json out = Json::Object();
    out.Set("ID", item.Require("ID").ToText());
    out.Set("Pos", PositionText(at));
    if (item.Has("Scale")) out.Set("Scale", item["Scale"].AsDouble());
    if (item.Has("Flip")) out.Set("Flip", EnumValue<eMapItemFlipType>(item["Flip"]));
    if (item.Has("Fixed")) out.Set("Fixed", item["Fixed"].AsBool());
    return out;
  }

  void ReadItems(const Json& layers, const Json& scatter) {
    static constexpr std::pair<std::string_view, std::string_view> kLayers[] = {
        {"Field", "Obj_F"}, {"Ground", "Obj_G"}, {"Ceiling", "Obj_C"}, {"Effect", "Obj_E"}};
    layers.AllowOnly({"Field", "Ground", "Ceiling", "Effect"});
    for (const auto& [name, key] : kLayers) {
      for (const Json& item : layers[name].Items()) {
        item.AllowOnly({"ID", "At", "Scale", "Flip", "Fixed", "Parent"});
        Json out = Item(item, ReadPoint(item.Require("At")));
        if (item.Has("Parent")) {
          if (name != "Field") item["Parent"].Reject("only field items have parents");
          const Json& parent = item["Parent"];
          if (parent.Size() != 2) parent.Reject("a parent is [its ID, [x, y]]");
          // The parent is packed as one text: [12, [1, 2.5]] becomes "12|(1, 2.5)".
          out.Set("Parent", parent.At(0).ToText() + "|" + PositionText(ReadPoint(parent.At(1))));
        }
        List(key).Add(std::move(out));
        // The same item once more as plain numbers, with scale 1 and no flip as defaults. Only the
        // flip H counts as flipped here.
        Map.Drawings.push_back(
            {item.Require("ID").ToText(), ReadPoint(item.Require("At")),
             item.Has("Scale") ? item["Scale"].AsFloat() : 1.f,
             item.Has("Flip") && EnumValue<eMapItemFlipType>(item["Flip"]) == static_cast<int>(eMapItemFlipType::H)});
      }
    }
    for (const Json& spread : scatter.Items()) {
      spread.AllowOnly({"Layer", "IDs", "Count", "Seed", "Area", "Scale", "Flip", "Anywhere", "Even"});
      const std::string layer = spread.Require("Layer").ToText();
      const auto found = std::ranges::find(kLayers, layer, &std::pair<std::string_view, std::string_view>::first);
      if (found == std::end(kLayers)) spread["Layer"].Reject("the layer is Field, Ground, Ceiling or Effect");
      const std::vector<Json>& ids = spread.Require("IDs").Items();
      if (ids.empty()) spread["IDs"].Reject("scatter needs at least one ID");
      const std::vector<Json>& a = spread.Require("Area").Items();
      if (a.size() != 4) spread["Area"].Reject("an area is [x, y, width, height]");
      const Rect2 area{a[0].AsFloat(), a[1].AsFloat(), a[2].AsFloat(), a[3].AsFloat()};
      // Scale is a range, [lowest, highest], though it is read as a point. Without it both ends
      // are 1 and each thing gets exactly that size.
      const Vec2 scale = spread.Has("Scale") ? ReadPoint(spread["Scale"]) : Vec2(1, 1);
      // Each spread has its own dice, so changing one leaves the draws of the others as they were.
      Scatterer dice{static_cast<uint64_t>(spread.Require("Seed").AsInt64())};
      const int count = spread.Require("Count").AsInt();
      // Trees that make a hedge stand on its block; everything else keeps clear of the blocks.
      const bool anywhere = spread["Anywhere"].IsBool() && spread["Anywhere"].AsBool();
      // An even row stands its things at equal steps along the area's length, each somewhere across its width: the
      // face of a hedge or a wall, with no gap for the eye to take for a way through.
      const bool even = spread["Even"].IsBool() && spread["Even"].AsBool();
      const bool along = area.width >= area.height;
      // The cap ends the loop when the area has too little free room: a Count of 10 gets 200 tries
      // at most, and fewer than 10 things may then be placed.
      for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        Vec2 at(dice.Between(area.x, area.Right()), dice.Between(area.y, area.Top()));
        if (even) {
          // An even row gets one try per step. A step that is blocked stays empty, as a second try
          // could not keep the spacing.
          if (tries >= count) break;
          // The half puts each thing in the middle of its step: four of them stand at 0.125,
          // 0.375, 0.625 and 0.875 of the length.
          const float step = (static_cast<float>(tries) + 0.5f) / static_cast<float>(count);
          if (along)
            at.x = area.x + step * area.width;
          else
            at.y = area.y + step * area.height;
        }
        // A draw of 0.7 among three IDs gives 2.1, hence the index 2. An ID listed twice comes up
        // twice as often as one listed once.
        const Json& id = ids[static_cast<size_t>(dice.Next() * static_cast<float>(ids.size())) % ids.size()];
        const float size = dice.Between(scale.x, scale.y);
        // The draw for the flip is made only if Flip is set, so turning it on shifts the later
        // draws of this spread.
        const bool flip = spread["Flip"].IsBool() && spread["Flip"].AsBool() && dice.Next() < 0.5f;
        // The test comes after the draws, so a refused place has used them up and the next try
        // gets fresh ones. Anywhere lifts the ban on blocks and buildings, but not the one on
        // spots.
        if (anywhere ? IsNearSpot(at) : IsBlocked(at)) continue;
        Json out = Json::Object();
        out.Set("ID", id.ToText());
        out.Set("Pos", PositionText(at));
        // Scale is left out at size 1, as for items placed by hand. The packed value is rounded to
        // hundredths, while Drawings keeps the full one.
        if (size != 1) out.Set("Scale", std::nearbyint(size * 100) / 100.0);
        if (flip) out.Set("Flip", static_cast<int>(eMapItemFlipType::H));
        List(found->second).Add(std::move(out));
        Map.Drawings.push_back({id.ToText(), at, size, flip});
        ++placed;
      }
    }
  }

  // Scatter keeps clear of the blocks, of the places that must be walked to and of the buildings.
  bool IsBlocked(Vec2 at) const {
    const auto near = [&](Vec2 p, float distance) { return glm::distance(p, at) < distance; };
    // The margins differ: a rectangle is grown by 0.5, a shape counts only within its outline, a
    // spot clears 2.5 units around it and a building 5 around its position.
    return std::ranges::any_of(Map.BlockRects, [&](const Rect2& r) { return r.Grown(0.5f).Contains(at); }) ||
           std::ranges::any_of(Map.BlockShapes, [&](const auto& shape) { return InShape(shape, at); }) ||
           std::ranges::any_of(Map.Spots, [&](const MapSource::Spot& spot) { return near(spot.At, 2.5f); }) ||
           std::ranges::any_of(Map.Buildings, [&](const auto& building) { return near(building.second, 5); });
  }

  bool IsNearSpot(Vec2 at) const {
    return std::ranges::any_of(Map.Spots,
                               [&](const MapSource::Spot& spot) { return glm::distance(spot.At, at) < 2.5f; });
  }

  // The key ties the record to the save, so it is written by hand, never renumbered, and unique among its kind.
  void SetCommon(Json& out, const Json& spawn, std::set<int64_t>& keys, bool withSize) {
    const Json& key = spawn.Require("Key");
    if (key.AsInt64() <= 0) key.Reject("a key is a whole number above 0");
    // The caller makes the set of keys for its own section, so an NPC and a monster group may both
    // have the key 1, but two NPCs may not.
    if (!keys.insert(key.AsInt64()).second) key.Reject(Format("the key {0} is used twice", key.AsInt64()));
    out.Set("Key", key.AsInt64());
    out.Set("SpawnPos", PositionText(ReadPoint(spawn.Require("At"))));
    if (withSize) out.Set("SpawnSize", PositionText(ReadPoint(spawn.Require("Size"))));
  }

  void ReadNpcs(const Json& npcs) {
    std::set<int64_t> keys;
    for (const Json& npc : npcs.Items()) {
      npc.AllowOnly({"Key", "ID", "At", "From", "Flip", "Always", "Step", "When"});
      Json out = Json::Object();
      SetCommon(out, npc, keys, false);
      const std::string id = npc.Require("ID").ToText();
      out.Set("ID", id);
      out.Set("SpawnDirection", npc["Flip"].IsBool() && npc["Flip"].AsBool() ? 1.0 : -1.0);
      const bool always = !npc.Has("Step");
      // An NPC without a Step is there at all times. One with a Step is bound to the states in
      // When, unless Always is set as well.
      out.Set("IsSpawnAlways", always || (npc["Always"].IsBool() && npc["Always"].AsBool()));
      if (!always) {
        out.Set("StoryStepID", npc["Step"].ToText());
        for (const Json& state : npc["When"].Items()) {
          const int value = EnumValue<eStoryStepState>(state);
          out.Set(value == static_cast<int>(eStoryStepState::None)    ? "IsSpawnStepNone"
                  : value == static_cast<int>(eStoryStepState::Start) ? "IsSpawnStepStart"
                                                                      : "IsSpawnStepEnd",
                  true);
        }
      }
      List("SpawnNpcs").Add(std::move(out));
      // One stands in front of a person or a facility to use it; a fishing spot out on the water is used from the
      // bank that its record names.
      const Vec2 from = npc.Has("From") ? ReadPoint(npc["From"]) : ReadPoint(npc["At"]) - Vec2(0, 1);
      // The spot is where the player stands, not where the NPC does: without From, an NPC at (4,
      // 5) gives the spot (4, 4).
      Map.Spots.push_back({"NPC " + id, from, &npc});
    }
  }

  void ReadMobs(const Json& mobs) {
    std::set<int64_t> keys;
    for (const Json& mob : mobs.Items()) {
      mob.AllowOnly({"Key", "At", "Size", "Objs", "Respawn"});
      Json out = Json::Object();
      SetCommon(out, mob, keys, true);
      Json objs = Json::List();
      for (const Json& entry : mob.Require("Objs").Items()) {
        if (entry.Size() != 2) entry.Reject("a group's entry is [monster ID, count]");
        objs.Add(Json::Object({{"ID", entry.At(0).ToText()}, {"Num", entry.At(1).AsInt()}}));
      }
      out.Set("Objs", std::move(objs));
      if (mob.Has("Respawn")) out.Set("Respawn", mob["Respawn"].AsBool());
      List("SpawnMobs").Add(std::move(out));
      Map.Spots.push_back({"a monster group", ReadPoint(mob["At"]), &mob});
    }
  }

  void ReadLoot(const Json& loot) {
    std::set<int64_t> keys;
    for (const Json& item : loot.Items()) {
      item.AllowOnly({"Key", "ID", "At", "Stack", "Fixed"});
      Json out = Json::Object();
      SetCommon(out, item, keys, false);
      out.Set("ID", item.Require("ID").ToText());
      // Stack is [fewest, most], read as a point and rounded to whole numbers; without it the
      // stack is exactly 1.
      const Vec2 stack = item.Has("Stack") ? ReadPoint(item["Stack"]) : Vec2(1, 1);
      out.Set("ItemStackMin", Math::RoundToInt(stack.x));
      out.Set("ItemStackMax", Math::RoundToInt(stack.y));
      if (item.Has("Fixed")) out.Set("Fixed", item["Fixed"].AsBool());
      List("SpawnItems").Add(std::move(out));
      Map.Spots.push_back({"item " + item["ID"].ToText(), ReadPoint(item["At"]), &item});
    }
  }

  void ReadGathering(const Json& gathering) {
    std::set<int64_t> keys;
    for (const Json& object : gathering.Items()) {
      object.AllowOnly({"Key", "ID", "At", "Fixed"});
      Json out = Json::Object();
      SetCommon(out, object, keys, false);
      out.Set("ID", object.Require("ID").ToText());
      if (object.Has("Fixed")) out.Set("Fixed", object["Fixed"].AsBool());
      List("SpawnGatheringObjs").Add(std::move(out));
      Map.Spots.push_back(
          {"gathering object " + object["ID"].ToText(), ReadPoint(object["At"]) - Vec2(0, 0.8f), &object});
    }
  }

  void ReadDoors(const Json& doors) {
    if (!Map.Inside && doors.Size() > 0) doors.Reject("only an interior has doors");
    std::set<int64_t> keys;
    for (const Json& door : doors.Items()) {
      door.AllowOnly({"Key", "ID", "At", "Type"});
      const Json& key = door.Require("Key");
      // The sign is tested first, so a key of 0 or less never enters the set. Doors check their
      // key here because their record has Pos, where SetCommon would write SpawnPos.
      if (key.AsInt64() <= 0 || !keys.insert(key.AsInt64()).second) key.Reject("a door's key is unique and above 0");
      Json out = Json::Object();
      out.Set("Key", key.AsInt64());
      out.Set("ID", door.Require("ID").ToText());
      const Vec2 at = ReadPoint(door.Require("At"));
      out.Set("Pos", PositionText(at));
      out.Set("Type", EnumValue<eMapDoorType>(door["Type"]));
      List("Doors").Add(std::move(out));
      Map.Spots.push_back({"door " + door["ID"].ToText(), at, &door});
    }
  }

  // A trigger may go without a key. It adds no spot, so scatter may lie on top of it.
  void ReadTriggers(const Json& triggers) {
    for (const Json& trigger : triggers.Items()) {
      trigger.AllowOnly({"Key", "At", "Size", "Type", "Value"});
      Json out = Json::Object();
      if (trigger.Has("Key")) out.Set("Key", trigger["Key"].AsInt64());
      out.Set("Pos", PositionText(ReadPoint(trigger.Require("At"))));
      out.Set("Size", PositionText(ReadPoint(trigger.Require("Size"))));
      out.Set("Type", EnumValue<eTriggerType>(trigger["Type"]));
      out.Set("Value", trigger.Require("Value").ToText());
      List("Triggers").Add(std::move(out));
    }
  }

  // The caller's map, filled in place; it must outlive the Reader.
  MapSource& Map;
};

// Packs collision boxes by centre and size, unlike the Rects of a map, which start from a corner.
// [0, 1, 2, 3] becomes Center (0, 1) and Size (2, 3). Without boxes the list is empty.
Json Boxes(const Json& boxes) {
  Json out = Json::List();
  for (const Json& box : boxes.Items()) {
    if (box.Size() != 4) box.Reject("a box is [x, y, width, height] about its centre");
    out.Add(Json::Object({{"Center", PositionText({box.At(0).AsFloat(), box.At(1).AsFloat()})},
                          {"Size", PositionText({box.At(2).AsFloat(), box.At(3).AsFloat()})}}));
  }
  return out;
}

}  // namespace

// Writes a point rounded to hundredths, without needless zeros: (2.5, 3) gives "(2.5, 3)". Working
// in whole hundredths keeps the stray digits of a float out of the text.
std::string PositionText(Vec2 point) {
  const auto number = [](float value) {
    const auto hundredths = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) * 100));
    const int64_t whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
    // The sign is taken from the hundredths, since the whole part of -0.05 is 0 and would lose it.
    // A value such as -0.001 rounds to 0 first and gets no minus.
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    // 50 hundredths are written as ".5" and 5 as ".05"; without the padding, 5 would read as five
    // tenths.
    if (part != 0) text += part % 10 == 0 ? Format(".{0}", part / 10) : Format(".{0}", FormatValue(part, "00"));
    return text;
  };
  return Format("({0}, {1})", number(point.x), number(point.y));
}

// Also reads sizes and ranges, which are pairs too. It checks the form alone, so a caller that
// needs positive numbers must test for them.
Vec2 ReadPoint(const Json& value) {
  if (!value.IsList() || value.Size() != 2) value.Reject("a point is [x, y]");
  return {value.At(0).AsFloat(), value.At(1).AsFloat()};
}

// ID and Root must be set before the Reader runs, as it copies the one into Packed and reads
// everything else from the other.
MapSource MapSource::Read(const Pack::Path& file, std::string id) {
  MapSource map;
  map.ID = std::move(id);
  map.Root = ReadYaml(file);
  Reader(map).Read();
  return map;
}

void PackBuildings(Pack& pack, const Json& source) {
  for (const auto& [id, building] : source.Members()) {
    // Each building has a Try of its own, and its Write comes last, so one that is rejected on the
    // way writes nothing.
    pack.Try([&] {
      building.AllowOnly({"Body", "Roof", "Door", "Area", "Boxes"});
      Json out = Json::Object();
      out.Set("ID", id);
      for (const char* part : {"Body", "Roof", "Door"}) {
        const Json& sprite = building.Require(part);
        const std::vector<std::string> pieces = Strings::Split(sprite.ToText(), '/');
        if (pieces.size() != 2) sprite.Reject("a sprite is \"<sheet>/<sprite>\"");
        out.Set(part, pieces[1]);
        // "house/roof" as the Roof gives Roof "roof" and Roof_SC "house".
        out.Set(std::string(part) + "_SC", pieces[0]);
      }
      const Json& area = building.Require("Area");
      if (area.Size() != 4) area.Reject("the footprint is [x, y, width, height] about its centre");
      out.Set("Area_Offset", PositionText({area.At(0).AsFloat(), area.At(1).AsFloat()}));
      out.Set("Area_Size", PositionText({area.At(2).AsFloat(), area.At(3).AsFloat()}));
      out.Set("ColDatas", Boxes(building["Boxes"]));
      pack.Write("BuildingData/" + id, "txt", out.Dump());
    });
  }
}

void PackObjects(Pack& pack, const Json& source) {
  for (const auto& [id, object] : source.Members()) {
    pack.Try([&] {
      object.AllowOnly({"Color", "Boxes"});
      Json out = Json::Object();
      out.Set("ID", id);
      if (object.Has("Color")) out.Set("Color", object["Color"].ToText());
      // ColDatas is written even if there are no boxes, while Color appears only if it is given.
      out.Set("ColDatas", Boxes(object["Boxes"]));
      pack.Write("MapObjData/" + id, "txt", out.Dump());
    });
  }
}

// Packs where the game starts. Both fields are required, and there is no Try here, so a rejection
// is left to the caller.
void PackCommon(Pack& pack, const Json& source) {
  source.AllowOnly({"StartMap", "StartPos"});
  Json out = Json::Object();
  out.Set("StartMapID", source.Require("StartMap").ToText());
  out.Set("StartPos", PositionText(ReadPoint(source.Require("StartPos"))));
  pack.Write("MapData/#Common", "txt", out.Dump());
}
