#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One face of a font file. The file is opened when a text first needs it. Lengths are in ems unless they say pixels.
class Typeface {
 public:
  struct Glyph {
    uint32_t Id = 0;    // 0 when the face has none
    int Character = 0;  // index in the shaped text of the first character it stands for
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
  };

  // Coverage, top row first. `Left` and `Top` lead from the pen to the top left corner, y up.
  struct Bitmap {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Coverage;
  };

  Typeface(std::string path, int indexInFile);
  ~Typeface();

  bool Has(char32_t code);

  // Shapes `text[first, first + count)`, which must be of one script.
  std::vector<Glyph> Shape(std::span<const uint32_t> text, int first, int count);

  // The glyph at `pixels` to the em, grown all round by `outlinePixels` and moved right by a fraction of a pixel.
  Bitmap Rasterise(uint32_t glyph, int pixels, float outlinePixels, float shift);

 private:
  struct Handles;
  Handles& Open();

  std::string Path;
  int IndexInFile;
  std::unique_ptr<Handles> Opened;
};
