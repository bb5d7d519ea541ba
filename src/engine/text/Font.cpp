/*
 * Chooses the typeface that draws a character, from the Noto families in two weights. Latin and
 * Thai are tried first, then the CJK face of the wanted region, then symbols. The region matters
 * because Chinese, Japanese and Korean share character codes but draw many of them differently; a
 * font that names no region uses the one kept by SetRegional.
 */
#include "engine/text/Font.h"

#include "engine/Core.h"
#include "engine/text/Typeface.h"

namespace Fonts {
namespace {

// The folders are found when the build is configured.
constexpr std::string_view NotoFolder = DUSKWARD_NOTO_FOLDER;
constexpr std::string_view CjkFolder = DUSKWARD_NOTO_CJK_FOLDER;

PerRun<Font> Regional(Font::Japanese);

// The faces of one weight.
struct Family {
  explicit Family(std::string_view weight)
      : Latin(Format("{0}/NotoSans-{1}.ttf", NotoFolder, weight), 0),
        Thai(Format("{0}/NotoSansThai-{1}.ttf", NotoFolder, weight), 0),
        Symbols(Format("{0}/NotoSansSymbols2-Regular.ttf", NotoFolder), 0),
        CjkFile(Format("{0}/NotoSansCJK-{1}.ttc", CjkFolder, weight)) {}

  Typeface& Cjk(Font font) {
    constexpr std::array InFileOrder = {Font::Japanese, Font::Korean, Font::SimplifiedChinese,
                                        Font::TraditionalChinese};
    // The position in the list is the number of the face within the collection file, so Korean
    // gives 1. The order must match the file's.
    const auto index = std::find(InFileOrder.begin(), InFileOrder.end(), font) - InFileOrder.begin();
    // A face is built at its first use. References stay valid as others are added, since a map
    // does not move its elements.
    return CjkFaces.try_emplace(font, CjkFile, static_cast<int>(index)).first->second;
  }

  Typeface Latin, Thai, Symbols;
  std::string CjkFile;
  std::map<Font, Typeface> CjkFaces;
};

bool IsRegional(Font font) { return font != Font::Default && font != Font::Thai; }

}  // namespace

// Default and Thai name no region, so they set Japanese.
void SetRegional(Font font) { Regional = IsRegional(font) ? font : Font::Japanese; }

Font RegionalFor(Font font) { return IsRegional(font) ? font : *Regional; }

float LineHeight(Font font) { return font == Font::Korean ? 1.1f : 1.55f; }

Typeface& FaceFor(char32_t code, Font font, bool bold) {
  // Built at the first call and kept for the rest of the process.
  static Family regular("Regular"), heavy("Bold");
  Family& family = bold ? heavy : regular;
  for (Typeface* face : {&family.Latin, &family.Thai}) {
    if (face->Has(code)) return *face;
  }
  for (Typeface* face : {&family.Cjk(RegionalFor(font)), &family.Symbols}) {
    if (face->Has(code)) return *face;
  }
  // No face has the character, but the caller still gets one to work with.
  return family.Latin;
}

}  // namespace Fonts
