#pragma once

#include "engine/Core.h"
#include "engine/render/Color32.h"

// Pixels in main memory: four bytes each, top row first, with plain (not premultiplied) alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Empty when the bytes are not a PNG picture.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  std::string ToPng() const;
  // False when the file could not be written.
  [[nodiscard]] bool SavePng(const std::string& file) const;

  Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  // Copies a picture in with its top left corner at (x, y); what falls outside is dropped.
  void Paste(const Bitmap& picture, int x, int y);

  int Width = 0;
  int Height = 0;
  std::vector<Color32> Pixels;
};
