#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "packer/art/SheetBuilder.h"
#include "support/ScratchFolder.h"

namespace {

// Draws the file's last symbol.
Bitmap Draw(const std::string& symbols) {
  const ScratchFolder folder;
  folder.Write("a.svg", "<svg>\n" + symbols + "\n</svg>");
  const SvgNode root = SvgNode::ReadFile(folder.Path() / "a.svg", "a.svg");
  SvgLibrary library;
  for (const SvgNode& symbol : root.Children) library[symbol.Get("id")] = &symbol;
  const Palette palette(".red { fill: #ff0000; }\n.blue { fill: #0000ff; }\n", "palette.css");
  const SpriteSource sprite = SpriteSource::Read(root.Children.back(), library, palette);
  return Bitmap::FromPng(BuildLoosePictures("T", {sprite}).at("T/" + sprite.Name + ".png")).value();
}

TEST(Art, ARecolouredCopyKeepsItsShadingAndOutline) {
  const Bitmap picture = Draw(R"(
    <symbol id="A" viewBox="0 0 40 40"><rect class="red" x="4" y="4" width="32" height="32" shade="8"/></symbol>
    <symbol id="B" from="A" recolor="red:blue"/>)");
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
    EXPECT_THAT([&] { Draw(source); }, testing::ThrowsMessage<ArtError>(
                                           testing::AllOf(testing::StartsWith("a.svg:2:"), testing::HasSubstr(why))));
  }
}

}  // namespace
