#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>

namespace {

// How hard the encoder looks for repeats (1-9).
constexpr int PngEffort = 2;

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : Width(std::max(width, 0)), Height(std::max(height, 0)), Pixels(static_cast<size_t>(Width) * Height, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, 4),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.Pixels.data(), decoded.get(), bitmap.Pixels.size() * sizeof(Color32));
  return bitmap;
}

std::string Bitmap::ToPng() const {
  // Screenshots and pictures for looking at: a lighter search for repeats costs a few hundred bytes of a screenful and
  // saves a fifth of the encoding time. The pixels are the same.
  static const bool quickly = (stbi_write_png_compression_level = PngEffort, true);
  (void)quickly;
  std::string png;
  const auto append = [](void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
  };
  if (!Pixels.empty()) stbi_write_png_to_func(append, &png, Width, Height, 4, Pixels.data(), 0);
  return png;
}

bool Bitmap::SavePng(const std::string& file) const {
  const std::string png = ToPng();
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary);
  out << png;
  out.close();
  return out.good();
}

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + picture.Height, Height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + picture.Width, Width); ++column) {
      At(column, row) = picture.At(column - x, row - y);
    }
  }
}
