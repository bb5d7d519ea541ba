/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from the same font file. The
 * first call that needs the file opens it for both libraries, so the glyph ids that shaping
 * returns can be passed to rasterising. The buffer, the stroker and the face's current size are
 * shared by successive calls, so one face must not be used from two threads at once.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace {

constexpr float FixedOne = 64;  // FreeType counts in 1/64 pixels

// Each face keeps the library alive, whatever the order in which statics end.
std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
  static const std::shared_ptr<FT_LibraryRec_> library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("cannot start FreeType");
    return std::shared_ptr<FT_LibraryRec_>(made, FT_Done_FreeType);
  }();
  return library;
}

}  // namespace

struct Typeface::Handles {
  // This body runs before the members are destroyed, so Library still holds FreeType while the
  // stroker and the face are released. Either may be null when opening failed halfway.
  ~Handles() {
    hb_buffer_destroy(Buffer);
    hb_font_destroy(Shaper);
    if (Stroker) FT_Stroker_Done(Stroker);
    if (Face) FT_Done_Face(Face);
  }

  std::shared_ptr<FT_LibraryRec_> Library = SharedLibrary();
  FT_Face Face = nullptr;
  FT_Stroker Stroker = nullptr;
  hb_font_t* Shaper = nullptr;
  hb_buffer_t* Buffer = hb_buffer_create();
};

Typeface::Typeface(std::string path, int indexInFile) : Path(std::move(path)), IndexInFile(indexInFile) {}

Typeface::~Typeface() = default;

Typeface::Handles& Typeface::Open() {
  if (Opened) return *Opened;
  auto handles = std::make_unique<Handles>();
  if (FT_New_Face(handles->Library.get(), Path.c_str(), IndexInFile, &handles->Face) != 0 ||
      FT_Stroker_New(handles->Library.get(), &handles->Stroker) != 0) {
    throw std::runtime_error("cannot open the font " + Path);
  }
  hb_blob_t* file = hb_blob_create_from_file(Path.c_str());
  hb_face_t* face = hb_face_create(file, IndexInFile);
  handles->Shaper = hb_font_create(face);
  // The font keeps its own reference to the face, and the face to the file, so the local ones can
  // be dropped.
  hb_face_destroy(face);
  hb_blob_destroy(file);
  // Stored only when complete: after a failure the next call tries again.
  Opened = std::move(handles);
  return *Opened;
}

bool Typeface::Has(char32_t code) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Open().Shaper, code, &glyph) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::span<const uint32_t> text, int first, int count) {
  Handles& open = Open();
  hb_buffer_clear_contents(open.Buffer);
  // The whole text goes in along with the range, so the shaper sees the neighbouring characters
  // and its clusters are indices into the whole text.
  hb_buffer_add_utf32(open.Buffer, text.data(), static_cast<int>(text.size()), first, count);
  hb_buffer_set_direction(open.Buffer, HB_DIRECTION_LTR);
  // Left unset, the language would come from the machine's locale.
  hb_buffer_set_language(open.Buffer, hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script; the direction and language set above
  // remain.
  hb_buffer_guess_segment_properties(open.Buffer);
  // A ligature could not be revealed or coloured letter by letter.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(open.Shaper, open.Buffer, &noLigatures, 1);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(open.Buffer, &length);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(open.Buffer, nullptr);
  // The shaper's scale is left at its default, the font's units per em, so 500 units of 1000 give
  // 0.5.
  const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / open.Face->units_per_EM; };
  std::vector<Glyph> glyphs(length);
  for (unsigned i = 0; i < length; ++i) {
    glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), ems(places[i].x_advance),
                 ems(places[i].x_offset), ems(places[i].y_offset)};
  }
  return glyphs;
}

Typeface::Bitmap Typeface::Rasterise(uint32_t glyph, int pixels, float outlinePixels, float shift) {
  Handles& open = Open();
  FT_Glyph shape = nullptr;
  // Embedded bitmaps are refused because only an outline can be stroked or shifted by part of a
  // pixel.
  if (FT_Set_Pixel_Sizes(open.Face, 0, pixels) != 0 ||
      FT_Load_Glyph(open.Face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(open.Face->glyph, &shape) != 0) {
    return {};
  }
  if (outlinePixels > 0) {
    FT_Stroker_Set(open.Stroker, static_cast<FT_Fixed>(outlinePixels * FixedOne), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone gives the whole letter grown and filled, not a ring around it.
    FT_Glyph_StrokeBorder(&shape, open.Stroker, /*inside=*/false, /*destroy=*/true);
  }
  Bitmap result;
  FT_Vector origin{static_cast<FT_Pos>(shift * FixedOne), 0};
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& rows = drawn->bitmap;
    result = {drawn->left, drawn->top, static_cast<int>(rows.width), static_cast<int>(rows.rows), {}};
    for (int y = 0; y < result.Height; ++y) {
      // Rows lie pitch bytes apart, which need not equal the width.
      const uint8_t* row = rows.buffer + y * rows.pitch;
      result.Coverage.insert(result.Coverage.end(), row, row + result.Width);
    }
  }
  // Frees the bitmap, or the outline if the conversion failed.
  FT_Done_Glyph(shape);
  return result;
}
