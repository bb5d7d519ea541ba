/*
 * Exercises the path from SVG symbols to finished pictures and sprite sheets, using real parsing
 * and packing on a small scratch file. Read turns symbol markup into sprites, and Draw goes on to
 * pack the last of them and decode the PNG again, so checks look at pixels rather than at
 * intermediate data. The sheet test takes sprites straight from Read and compares the JSON with
 * the page it describes.
 */
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "packer/art/SheetBuilder.h"
#include "support/ScratchFolder.h"

namespace {

// The file's symbols, as sprites.
std::vector<SpriteSource> Read(const std::string& symbols) {
  const ScratchFolder folder;
  folder.Write("a.svg", "<svg>\n" + symbols + "\n</svg>");
  const SvgNode root = SvgNode::ReadFile(folder.Path() / "a.svg", "a.svg");
  SvgLibrary library;
  // The library points into root.Children, so root has to stay alive and unchanged while sprites
  // are read. It is filled before the first read, which lets a symbol refer to one further down.
  for (const SvgNode& symbol : root.Children) library[symbol.Get("id")] = &symbol;
  const Palette palette(".red { fill: #ff0000; }\n.blue { fill: #0000ff; }\n", "palette.css");
  std::vector<SpriteSource> sprites;
  for (const SvgNode& symbol : root.Children) sprites.push_back(SpriteSource::Read(symbol, library, palette));
  return sprites;
}

// Draws the file's last symbol.
Bitmap Draw(const std::string& symbols) {
  const SpriteSource sprite = Read(symbols).back();
  return Bitmap::FromPng(BuildLoosePictures("T", {sprite}).at("T/" + sprite.Name + ".png")).value();
}

TEST(Art, ARecolouredCopyKeepsItsShadingAndOutline) {
  const Bitmap picture = Draw(R"(
    <symbol id="A" viewBox="0 0 40 40"><rect class="red" x="4" y="4" width="32" height="32" shade="8"/></symbol>
    <symbol id="B" from="A" recolor="red:blue"/>)");
  // The rect covers 4 up to, but not including, 36. At y 15, x 15 is plain fill, x 31 lies in the
  // shaded right side and x 35 is the last column, where the outline runs. The shade must be
  // derived from the new blue, while the outline stays black.
  EXPECT_EQ(picture.At(15, 15), Color32(Rgba::Blue));
  EXPECT_EQ(picture.At(31, 15), Color32(Rgba::Parse(Palette::Darker("#0000ff")).value()));
  EXPECT_EQ(picture.At(35, 15), Color32(Rgba::Black));
  EXPECT_EQ(picture.At(0, 0).a, 0);
}

TEST(Art, MistakesAreReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<symbol id="A" viewBox="0 0 9 9"><rect class="mauve"/></symbol>)", "mauve"},
      {R"(<symbol id="A" viewBox="0 0 9 9"><use href="#B"/></symbol>)", "no element"},
      {R"(<symbol id="A" viewBox="0 0 9 9"><use href="#A"/></symbol>)", "itself"},
      {R"(<symbol id="A" from="A"/>)", "circle"},
      {R"(<symbol id="A"/>)", "viewBox"},
      {R"(<symbol id="A" viewBox="0 0 9 9" collider="box 1 2 3"/>)", "collider"},
      {R"(<symbol id="A" viewBox="0 0 9 9" attach="Door 1 x"/>)", "not a number"},
  };
  for (const auto& [source, why] : cases) {
    // Draw runs inside the lambda so that the matcher can catch what it throws; a different
    // exception type fails the case too.
    EXPECT_THAT([&] { Draw(source); }, testing::ThrowsMessage<ArtError>(
                                           testing::AllOf(testing::StartsWith("a.svg:2:"), testing::HasSubstr(why))));
  }
}

TEST(Art, SheetsOfAGroupShareItsPages) {
  const std::vector<SpriteSource> sprites = Read(R"(
    <symbol id="A" viewBox="0 0 40 40"><rect class="red" x="4" y="4" width="32" height="32"/></symbol>
    <symbol id="B" viewBox="0 0 40 40"><rect class="blue" x="4" y="4" width="32" height="32"/></symbol>)");
  for (const bool doubleSize : {true, false}) {
    const PackedFiles files = BuildSheetGroup("Both", {{"Red", {sprites[0]}}, {"Blue", {sprites[1]}}},
                                              {.HasDoubleSize = doubleSize, .HasBlank = true});
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    std::vector<std::string> expected = {"Sprites/Blue.json", "Sprites/Both.0@1x.png", "Sprites/Red.json"};
    // The comparison depends on order: the double-size page sorts after the @1x page and before
    // Red.json, hence position 2.
    if (doubleSize) expected.insert(expected.begin() + 2, "Sprites/Both.0@2x.png");
    EXPECT_EQ(names, expected);

    // Each sheet lists its own sprites, on the group's pages, and where they lie there.
    const Bitmap page = Bitmap::FromPng(files.at("Sprites/Both.0@1x.png")).value();
    for (const auto& [sheet, color] : {std::pair{"Red", Rgba::Red}, {"Blue", Rgba::Blue}}) {
      const Json json = Json::Parse(files.at(Format("Sprites/{0}.json", sheet)));
      EXPECT_EQ(json["PageFiles"].AsText(), "Both");
      EXPECT_EQ(json.Has("Scales"), !doubleSize);
      ASSERT_EQ(json["Sprites"].Items().size(), 1u);
      const Json& pixels = json["Sprites"].At(0)["Pixels"];
      // Pixels begins with the sprite's x and y on the page. Going 20 further both ways lands well
      // inside the 32 wide rect, clear of its outline, so a sheet pointing at the other's sprite
      // shows the wrong colour.
      EXPECT_EQ(page.At(pixels.At(0).AsInt() + 20, pixels.At(1).AsInt() + 20), Color32(color)) << sheet;
      const Json& blank = json["Blank"];
      EXPECT_EQ(blank.At(0).AsInt(), 0);
      EXPECT_EQ(page.At(blank.At(1).AsInt(), blank.At(2).AsInt()), Color32(Rgba::White)) << sheet;
    }
  }
  const Json alone = Json::Parse(BuildSheet("Red", {sprites[0]}).at("Sprites/Red.json"));
  EXPECT_FALSE(alone.Has("PageFiles") || alone.Has("Blank"));
}

}  // namespace
