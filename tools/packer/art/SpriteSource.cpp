/*
 * Turns one art symbol into a standalone SVG picture, plus the frame, pivot, border, attach points
 * and colliders read from its attributes. Read merges what comes through 'from', parses the
 * attributes, then has an Expander rewrite the drawing. Expand walks the tree downwards, handing
 * each child a copy of the context, and adds shading and outlines on the way back up. Gradients,
 * masks and clip paths gather in Definitions meanwhile, so the defs element can be written only
 * after the drawing is expanded.
 */
#include "packer/art/SpriteSource.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace {

constexpr int MaxNesting = 32;
constexpr int MaxSide = 2040;
constexpr int EllipseCorners = 12;

const std::set<std::string> Shapes = {"rect", "circle", "ellipse", "path", "polygon", "polyline", "line", "text"};
const std::set<std::string> SymbolAttributes = {"id",     "viewBox", "from",   "pivot",
                                                "border", "trim",    "attach", "collider"};

SvgNode Element(std::string tag, std::map<std::string, std::string> attributes, std::vector<SvgNode> children = {}) {
  SvgNode node;
  node.Tag = std::move(tag);
  node.Attributes = std::move(attributes);
  node.Children = std::move(children);
  return node;
}

// The result still belongs to the library, so callers copy it before changing it. A missing id is
// reported at user, the element that asked for it.
const SvgNode& Lookup(const SvgLibrary& library, const std::string& id, const SvgNode& user) {
  const auto found = library.find(id);
  if (found == library.end()) user.Fail(fmt::format("no element has the id '{}'", id));
  return *found->second;
}

// A symbol with what it takes over from the one that it names in `from`, whose drawing lies under its own.
SvgNode Inherited(const SvgNode& symbol, const SvgLibrary& library, int depth = 0) {
  if (!symbol.Has("from")) return symbol;
  if (depth > MaxNesting) symbol.Fail("'from' goes round in a circle");
  SvgNode merged = symbol;
  const std::string baseId = merged.Take("from");
  // Only attributes are kept from the recursion. emplace leaves a name that is already there
  // alone, so the nearest symbol in the chain wins.
  for (const auto& [name, value] : Inherited(Lookup(library, baseId, symbol), library, depth + 1).Attributes) {
    if (SymbolAttributes.contains(name)) merged.Attributes.emplace(name, value);
  }
  // Expand resolves this use later, along with any 'from' of the base itself. As the first child
  // it is painted first, hence beneath.
  SvgNode base = Element("use", {{"href", "#" + baseId}});
  // Element leaves File and Line blank; without these an error about the base would point nowhere.
  base.File = symbol.File;
  base.Line = symbol.Line;
  merged.Children.insert(merged.Children.begin(), base);
  return merged;
}

// Rewrites the shorthand of docs/art.md as plain SVG.
class Expander {
 public:
  // What an element takes over from those around it.
  struct Context {
    std::vector<std::map<std::string, std::string>> Recolorings;  // outermost first
    // The nearest fill set on the element or around it, from which Painted derives its tones.
    std::string Fill;
    int Depth = 0;
  };

  Expander(const SvgLibrary& library, const Palette& palette) : library(library), palette(palette) {}

  // The context comes by value, so what an element adds reaches its subtree but not its siblings.
  // Order matters: symbol and use become groups first, a recolouring must be known before classes
  // are looked up, and classes must be merged before fill and url references are read.
  SvgNode Expand(SvgNode node, Context context) {
    if (++context.Depth > MaxNesting) node.Fail("nested too deeply; does a <use> refer to itself?");
    if (node.Tag == "symbol") node = AsGroup(node);
    if (node.Tag == "use") node = Inlined(node);
    // Several uses can copy the same element into one drawing, where its id would repeat. Require
    // puts back the ids of definitions.
    node.Attributes.erase("id");
    if (node.Has("recolor")) context.Recolorings.push_back(ReadRecoloring(node));
    ApplyClasses(node, context);
    if (node.Has("fill")) context.Fill = node.Get("fill");
    // Runs ahead of Painted, whose own masks and clip paths are not in the library. In url(#sky)
    // the id starts at 5 and is 8 - 5 = 3 characters long.
    for (const auto& [name, value] : node.Attributes) {
      if (value.starts_with("url(#")) Require(value.substr(5, value.find(')') - 5), node, context);
    }
    const std::vector<float> outline = node.Numbers(node.Take("outline"));

    for (SvgNode& child : node.Children) child = Expand(std::move(child), context);
    if (Shapes.contains(node.Tag)) node = Painted(std::move(node), context.Fill);
    // Painted takes both off every shape, so one still here sits on another kind of element.
    if (node.Has("shade") || node.Has("shine")) node.Fail("'shade' and 'shine' belong on a shape");
    return outline.empty() ? node : Outlined(std::move(node), outline[0]);
  }

  std::string Ink() const {
    const Palette::Style* ink = palette.Find("ink");
    return ink ? ink->at("fill") : "#000000";
  }

  // Its size also numbers the rim and inside ids; a push follows each number taken, which keeps
  // them distinct.
  std::vector<SvgNode> Definitions;

 private:
  SvgNode AsGroup(const SvgNode& symbol) const {
    SvgNode group = Inherited(symbol, library);
    group.Tag = "g";
    // A base's class or recolor is not lost with this: it takes effect when the inserted use is
    // expanded.
    for (const std::string& name : SymbolAttributes) group.Attributes.erase(name);
    return group;
  }

  SvgNode Inlined(SvgNode use) const {
    const std::string target = use.Take("href");
    if (!target.starts_with('#')) use.Fail("<use> needs href=\"#id\"");
    const std::string x = use.Take("x");
    const std::string y = use.Take("y");
    // The shift goes last, inside the element's own transform: scale(2) with x=5 gives 'scale(2)
    // translate(5 0)', which moves it by 10 outside.
    use.Attributes["transform"] += fmt::format(" translate({} {})", x.empty() ? "0" : x, y.empty() ? "0" : y);
    use.Tag = "g";
    // A raw copy, which Expand reaches as a child, so this element's recolouring and fill apply to
    // it.
    use.Children = {Lookup(library, target.substr(1), use)};
    return use;
  }

  std::map<std::string, std::string> ReadRecoloring(SvgNode& node) const {
    std::map<std::string, std::string> swaps;
    for (const std::string& pair : SplitWords(node.Take("recolor"))) {
      const std::vector<std::string> sides = SplitWords(pair, ":");
      if (sides.size() != 2 || !palette.Find(sides[0]) || !palette.Find(sides[1])) {
        node.Fail(fmt::format("'{}' is not two colours of the palette, as in olive:navy", pair));
      }
      // olive:navy also maps line-olive-dark to line-navy-dark, or to line-navy if the palette has
      // no navy-dark.
      for (const char* use : {"", "line-"}) {
        for (const char* tone : {"", "-dark", "-light"}) {
          const bool hasTone = palette.Find(sides[1] + tone) != nullptr;
          swaps[use + sides[0] + tone] = use + sides[1] + (hasTone ? tone : "");
        }
      }
    }
    return swaps;
  }

  // Later classes win over earlier ones, and the element's own attributes over both.
  void ApplyClasses(SvgNode& node, const Context& context) const {
    Palette::Style merged;
    for (std::string name : SplitWords(node.Take("class"))) {
      // Innermost first, each map applied at most once: olive:navy inside navy:grey turns olive
      // into grey, while 'olive:navy navy:olive' on one element exchanges the two.
      for (auto swaps = context.Recolorings.rbegin(); swaps != context.Recolorings.rend(); ++swaps) {
        if (swaps->contains(name)) name = swaps->at(name);
      }
      const Palette::Style* style = palette.Find(name);
      if (!style) node.Fail(fmt::format("the palette has no class '{}'", name));
      for (const auto& [property, value] : *style) merged[property] = value;
    }
    // A gradient stop is coloured by stop-color, not fill; the other properties of its classes are
    // dropped.
    if (node.Tag == "stop" && merged.contains("fill")) merged = {{"stop-color", merged["fill"]}};
    node.Attributes.merge(merged);
  }

  // Brings a gradient, pattern, filter or clip path into the picture.
  void Require(const std::string& id, const SvgNode& user, const Context& context) {
    // Noted before expanding, so a definition that leads back to itself stops here. The first
    // user's context shapes the one copy that the sprite shares.
    if (!required.insert(id).second) return;
    SvgNode definition = Expand(Lookup(library, id, user), context);
    definition.Attributes["id"] = id;
    Definitions.push_back(std::move(definition));
  }

  // A shape with its two-tone shading and its children painted inside it, under its outline.
  SvgNode Painted(SvgNode shape, const std::string& fill) {
    const std::vector<float> shade = shape.Numbers(shape.Take("shade"));
    const std::vector<float> shine = shape.Numbers(shape.Take("shine"));
    if (shade.empty() && shine.empty() && shape.Children.empty()) return shape;
    if (!(shade.empty() && shine.empty()) && !Palette::IsColor(fill)) shape.Fail("shading needs a plain fill colour");

    SvgNode group = Element("g", {});
    // Moved to the group to act once on the whole stack; on each copy, opacity would add up where
    // they overlap. It also leaves transform free for the slide in rim.
    for (const char* name : {"transform", "opacity", "clip-path", "filter"}) {
      if (shape.Has(name)) group.Attributes[name] = shape.Take(name);
    }
    // Emptied so that the copies made below don't repeat the details.
    std::vector<SvgNode> details = std::exchange(shape.Children, {});
    const auto with = [&shape](const std::map<std::string, std::string>& changes) {
      SvgNode copy = shape;
      for (const auto& [name, value] : changes) copy.Attributes[name] = value;
      return copy;
    };
    // The rim that the shape leaves uncovered when it is slid by this much.
    const auto rim = [&](const std::vector<float>& slide, float sign, const std::string& color) {
      const std::string id = fmt::format("rim.{}", Definitions.size());
      // A single number serves both axes. shade="4" slides by -4 -4 and leaves a rim at the lower
      // right, shine="4" by 4 4 and leaves one at the upper left.
      const std::string move = fmt::format("translate({} {})", sign * slide.front(), sign * slide.back());
      const std::map<std::string, std::string> everywhere = {
          {"x", "-4000"}, {"y", "-4000"}, {"width", "8000"}, {"height", "8000"}};
      // White shows and black hides, so what remains is the shape less its slid copy.
      SvgNode mask = Element("mask", everywhere,
                             {with({{"fill", "#fff"}, {"stroke", "#fff"}}),
                              with({{"fill", "#000"}, {"stroke", "none"}, {"transform", move}})});
      // Without userSpaceOnUse, SVG would read the mask's x, y, width and height as multiples of
      // the bounding box.
      mask.Attributes.insert({{"id", id}, {"maskUnits", "userSpaceOnUse"}});
      Definitions.push_back(std::move(mask));
      return with({{"fill", color}, {"stroke", "none"}, {"mask", "url(#" + id + ")"}});
    };

    // Painting order is fill, light rim, dark rim, details, then the stroke, which thus covers all
    // their edges.
    group.Children.push_back(with({{"stroke", "none"}}));
    if (!shine.empty()) group.Children.push_back(rim(shine, 1, Palette::Lighter(fill)));
    if (!shade.empty()) group.Children.push_back(rim(shade, -1, Palette::Darker(fill)));
    if (!details.empty()) {
      const std::string id = fmt::format("inside.{}", Definitions.size());
      Definitions.push_back(Element("clipPath", {{"id", id}}, {shape}));
      // Keeps the drawing's default ink line off the details; one that sets its own stroke gets
      // width 2 unless it says otherwise.
      group.Children.push_back(Element(
          "g", {{"clip-path", "url(#" + id + ")"}, {"stroke", "none"}, {"stroke-width", "2"}}, std::move(details)));
    }
    group.Children.push_back(with({{"fill", "none"}}));
    return group;
  }

  // The element over a fattened copy of itself in ink: one bold line round its whole silhouette.
  SvgNode Outlined(SvgNode node, float width) const {
    SvgNode silhouette = node;
    // 3 is the stroke-width that Read sets on the whole drawing.
    Fatten(silhouette, width, 3);
    return Element("g", {}, {std::move(silhouette), std::move(node)});
  }

  void Fatten(SvgNode& node, float by, float strokeWidth) const {
    const std::vector<float> own = node.Numbers(node.Get("stroke-width"));
    if (!own.empty()) strokeWidth = own[0];
    node.Attributes["stroke"] = Ink();
    // Half of a stroke lies outside its edge, so the growth counts twice: width 3 grown by 2 gives
    // 7, reaching 3.5 instead of 1.5.
    node.Attributes["stroke-width"] = fmt::format("{}", strokeWidth + 2 * by);
    // The rims from Painted carry a mask and lie within the shape, so they add nothing to the
    // silhouette.
    std::erase_if(node.Children, [](const SvgNode& child) { return child.Has("mask") || child.Has("opacity"); });
    for (SvgNode& child : node.Children) Fatten(child, by, strokeWidth);
  }

  const SvgLibrary& library;
  const Palette& palette;
  // Ids already asked for, including those still being expanded.
  std::set<std::string> required;
};

// Needs text with at least one word, which Read checks. Box and ellipse corners both run
// anticlockwise on screen, with y pointing down; listed points keep their order.
std::vector<SpriteSource::Point> ReadCollider(const SvgNode& symbol, const std::string& text) {
  const std::string kind = SplitWords(text).front();
  const bool named = kind == "box" || kind == "ellipse";
  const std::vector<float> n = symbol.Numbers(named ? text.substr(text.find(kind) + kind.size()) : text);
  if (named ? n.size() != 4 : n.size() < 6 || n.size() % 2 != 0) {
    symbol.Fail("a collider is 'box x y width height', 'ellipse cx cy rx ry' or three or more x,y points");
  }
  if (kind == "box") return {{n[0], n[1]}, {n[0], n[1] + n[3]}, {n[0] + n[2], n[1] + n[3]}, {n[0] + n[2], n[1]}};
  std::vector<SpriteSource::Point> points;
  if (kind == "ellipse") {
    for (int i = 0; i < EllipseCorners; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / EllipseCorners;
      // Corner 0 is the right end; with i = 3, at 90 degrees, the minus puts the corner at the
      // top, cy - ry.
      points.push_back({n[0] + n[2] * std::cos(angle), n[1] - n[3] * std::sin(angle)});
    }
  } else {
    for (size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
  }
  return points;
}

void ReadFrame(const SvgNode& symbol, SpriteSource& sprite) {
  const std::vector<float> box = symbol.Numbers(symbol.Get("viewBox"));
  const auto isSide = [](float side) { return side >= 1 && side <= MaxSide && side == std::floor(side); };
  if (box.size() != 4 || !isSide(box[2]) || !isSide(box[3])) {
    symbol.Fail(fmt::format("a sprite needs viewBox=\"x y width height\", with whole sides of 1 to {}", MaxSide));
  }
  sprite.Corner = {box[0], box[1]};
  sprite.Width = static_cast<int>(box[2]);
  sprite.Height = static_cast<int>(box[3]);

  // viewBox "0 0 40 20" puts the pivot at 20 10. With any other corner it defaults to the art's
  // origin, 0 0.
  if (box[0] == 0 && box[1] == 0) sprite.Pivot = {box[2] / 2, box[3] / 2};
  if (symbol.Has("pivot")) {
    const std::vector<float> pivot = symbol.Numbers(symbol.Get("pivot"));
    if (pivot.size() != 2) symbol.Fail("a pivot is 'x y'");
    sprite.Pivot = {pivot[0], pivot[1]};
  }
  if (symbol.Has("border")) {
    const std::vector<float> border = symbol.Numbers(symbol.Get("border"));
    // Lets one, two or four numbers through. The empty test comes first, as the remainder would
    // divide by zero.
    if (border.empty() || 4 % border.size() != 0)
      symbol.Fail("a border is 'all', 'sides ends' or 'left top right bottom'");
    // '8 2' becomes 8 2 8 2: 8 at left and right, 2 at top and bottom.
    for (size_t i = 0; i < 4; ++i) sprite.Border[i] = border[i % border.size()];
  }
  // A border rules out trimming, whatever trim says.
  sprite.Trim = !symbol.Has("border") && symbol.Get("trim") != "no";
}

}  // namespace

SpriteSource SpriteSource::Read(const SvgNode& original, const SvgLibrary& library, const Palette& palette) {
  const SvgNode symbol = Inherited(original, library);
  SpriteSource sprite;
  // Points at the caller's node, which must live as long as this pointer is used.
  sprite.Symbol = &original;
  // Read from the original, since Inherited gives a symbol without an id that of its base.
  sprite.Name = original.Get("id");
  if (sprite.Name.empty() || sprite.Name.find('/') != std::string::npos)
    symbol.Fail("a sprite needs an id without '/'");
  // Attributes are sorted by name, so the order they were written in doesn't change this text.
  sprite.Settings = Element("symbol", symbol.Attributes).ToXml();
  ReadFrame(symbol, sprite);
  for (const std::string& entry : SplitWords(symbol.Get("attach"), ";")) {
    const std::vector<std::string> words = SplitWords(entry, " ,\t\r\n");
    if (words.empty()) continue;
    if (words.size() != 3) symbol.Fail("an attach point is 'Name x y'");
    // Numbers splits on the same separators, so each word yields exactly one number.
    sprite.AttachPoints.push_back({words[0], {symbol.Numbers(words[1])[0], symbol.Numbers(words[2])[0]}});
  }
  for (const std::string& entry : SplitWords(symbol.Get("collider"), ";")) {
    if (!SplitWords(entry).empty()) sprite.Colliders.push_back(ReadCollider(symbol, entry));
  }

  Expander expander(library, palette);
  // Must come before Definitions is read below. Expand gets the original because it works out
  // 'from' itself.
  SvgNode drawing = Element(
      "g",
      {{"stroke", expander.Ink()}, {"stroke-width", "3"}, {"stroke-linejoin", "round"}, {"stroke-linecap", "round"}},
      {expander.Expand(original, {})});
  sprite.Svg = Element("svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"viewBox", symbol.Get("viewBox")}},
                       {Element("defs", {}, expander.Definitions), std::move(drawing)})
                   .ToXml();
  return sprite;
}
