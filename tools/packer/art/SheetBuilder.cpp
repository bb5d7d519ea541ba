/*
 * Draws sprites with librsvg, packs them onto pages and describes them in JSON. Everything is
 * drawn once at 2x, and the smaller scales are made by halving. Places and sizes are kept in 1x
 * pixels, so that one layout serves both scales, and are doubled wherever 2x pixels are touched.
 * For sheets the path is DrawAll, Arrange, Paste, then encoding and Describe; loose pictures skip
 * the pages. The list of placed sprites must keep the order of the sources, since the two are
 * matched by index.
 */
#include "packer/art/SheetBuilder.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

constexpr int Padding = 4;  // at 1x; filled with the sprite's edge, so that tiles meet without a seam, mipmapped too
constexpr double PixelsPerUnit = 100;
constexpr int BlankSide = 8;  // at 1x; with its padding, white even in the smallest mipmap that is drawn

// Premultiplied ARGB pixels, as cairo draws them.
struct Raster {
  Raster() = default;
  // The pixels start at zero, which is fully clear.
  Raster(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

  uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  // The surface borrows the pixels, so the raster must outlive it and not be resized meanwhile.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> Surface() {
    auto* bytes = reinterpret_cast<unsigned char*>(Pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, Width, Height, Width * 4),
            cairo_surface_destroy};
  }

  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

// A sprite on its way into a page. Lengths are 1x pixels.
struct Placed {
  Raster Picture;  // at 2x
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Page = 0, X = 0, Y = 0;
  bool IsOpaque = false;  // every pixel that is kept covers fully, so the game may paint it without blending
};

bool CoversFully(Placed& sprite) {
  for (int y = sprite.Top * 2; y < (sprite.Top + sprite.Height) * 2; ++y) {
    for (int x = sprite.Left * 2; x < (sprite.Left + sprite.Width) * 2; ++x) {
      // The top byte is the alpha.
      if (sprite.Picture.At(x, y) >> 24 != 0xff) return false;
    }
  }
  // An empty area passes the loops without a test, and must not count as opaque.
  return sprite.Width > 0 && sprite.Height > 0;
}

Raster DrawDoubleSize(const SpriteSource& sprite) {
  Raster raster(sprite.Width * 2, sprite.Height * 2);
  const auto surface = raster.Surface();
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.Svg.data()), sprite.Svg.size(), &error),
      g_object_unref);
  // The drawing is scaled to fill this frame, which is what makes it double size.
  const RsvgRectangle frame{0, 0, static_cast<double>(raster.Width), static_cast<double>(raster.Height)};
  if (!svg || !rsvg_handle_render_document(svg.get(), pen.get(), &frame, &error)) {
    // The message is copied before the error is freed, and freed before Fail leaves the function.
    const std::string message = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    sprite.Symbol->Fail(message);
  }
  // Cairo may hold back drawing until the flush, and the pixels are read directly from here on.
  cairo_surface_flush(surface.get());
  return raster;
}

// Averages each block of 2 by 2 pixels, channel by channel. This works because colours are
// premultiplied: clear pixels add no colour of their own to an edge. An odd last column or row is
// left out, so 5 pixels become 2, but a side never falls below 1.
Raster Halved(Raster& full) {
  Raster half(std::max(full.Width / 2, 1), std::max(full.Height / 2, 1));
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      for (int shift : {0, 8, 16, 24}) {
        // Starting at 2 rounds to the nearest: 255, 255, 0 and 0 sum to 512 with it, and give 128.
        uint32_t sum = 2;
        for (int i = 0; i < 4; ++i) {
          // The limits matter for a side of one pixel, which is then read twice.
          sum += full.At(std::min(2 * x + i % 2, full.Width - 1), std::min(2 * y + i / 2, full.Height - 1)) >> shift &
                 0xff;
        }
        half.At(x, y) |= sum / 4 << shift;
      }
    }
  }
  return half;
}

// Takes its own raster, so a caller that is done with one can move it in instead of copying a
// whole page.
std::string ToPng(Raster raster) {
  std::string png;
  const auto append = [](void* text, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(raster.Surface().get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("a picture could not be encoded");
  }
  return png;
}

Placed DrawAndTrim(const SpriteSource& sprite) {
  Placed placed{DrawDoubleSize(sprite), 0, 0, sprite.Width, sprite.Height};
  if (!sprite.Trim) return placed;
  // These bounds are inside out, so the first painted pixel sets them all, and right stays -1 if
  // there is none.
  int left = sprite.Width, top = sprite.Height, right = -1, bottom = -1;
  for (int y = 0; y < placed.Picture.Height; ++y) {
    for (int x = 0; x < placed.Picture.Width; ++x) {
      if (placed.Picture.At(x, y) == 0) continue;
      // Halving turns 2x positions into 1x ones, so a 1x pixel is kept if any part of it is
      // painted.
      left = std::min(left, x / 2), right = std::max(right, x / 2);
      top = std::min(top, y / 2), bottom = y / 2;
    }
  }
  // An empty sprite keeps a tiny box in its corner, as Paste needs at least one pixel to repeat.
  if (right < 0) left = top = right = bottom = 0;
  // One clear pixel stays all round, so that the edges of a turned sprite are smooth.
  placed.Left = std::max(left - 1, 0);
  placed.Top = std::max(top - 1, 0);
  // Paint in columns 10 to 19 gives Left 9 and Width 21 - 9 = 12, which is columns 9 to 20. At the
  // picture's border there is no room for the clear pixel, and the box stops there.
  placed.Width = std::min(right + 2, sprite.Width) - placed.Left;
  placed.Height = std::min(bottom + 2, sprite.Height) - placed.Top;
  return placed;
}

std::vector<Placed> DrawAll(const std::vector<SpriteSource>& sprites) {
  std::vector<Placed> drawn(sprites.size());
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // The counter hands each index to one worker, and each worker writes only to that slot of a
      // vector that no longer grows, so no lock is needed.
      for (size_t at = next++; at < sprites.size(); at = next++) {
        drawn[at] = DrawAndTrim(sprites[at]);
        drawn[at].IsOpaque = CoversFully(drawn[at]);
      }
    }));
  }
  // Rethrows a worker's error. The remaining futures wait for their threads as they are destroyed,
  // before the counter and the results that those threads use.
  for (std::future<void>& worker : workers) worker.get();
  return drawn;
}

// Gives each sprite its place, and returns the empty 2x pages.
std::vector<Raster> Arrange(std::vector<Placed>& sprites, int pageSide) {
  std::vector<stbrp_rect> waiting;
  int side = pageSide;
  for (const Placed& sprite : sprites) {
    // The id is the sprite's index, which still finds it after packed rectangles have been taken
    // out of the list.
    waiting.push_back(
        {static_cast<int>(waiting.size()), sprite.Width + 2 * Padding, sprite.Height + 2 * Padding, 0, 0, 0});
    // With pages at least as large as the largest rectangle, an empty page takes at least one, so
    // the loop below ends.
    side = std::max({side, waiting.back().w, waiting.back().h});
  }
  std::vector<Raster> pages;
  while (!waiting.empty()) {
    stbrp_context packer;
    // One node for each pixel of width lets stb_rect_pack work at full precision.
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    int width = 0, height = 0;
    for (const stbrp_rect& rect : waiting) {
      if (!rect.was_packed) continue;
      Placed& sprite = sprites[rect.id];
      sprite.Page = static_cast<int>(pages.size());
      sprite.X = rect.x + Padding;
      sprite.Y = rect.y + Padding;
      // A page is cut down to the part in use, padding included.
      width = std::max(width, rect.x + rect.w);
      height = std::max(height, rect.y + rect.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    pages.emplace_back(width * 2, height * 2);
  }
  return pages;
}

// Copies the kept part of the sprite and fills the padding around it by clamping to the nearest
// edge pixel. Arrange has reserved that room, so the writes stay on the page.
void Paste(Placed& sprite, Raster& page) {
  const int width = sprite.Width * 2, height = sprite.Height * 2;
  for (int y = -2 * Padding; y < height + 2 * Padding; ++y) {
    for (int x = -2 * Padding; x < width + 2 * Padding; ++x) {
      page.At(sprite.X * 2 + x, sprite.Y * 2 + y) = sprite.Picture.At(sprite.Left * 2 + std::clamp(x, 0, width - 1),
                                                                      sprite.Top * 2 + std::clamp(y, 0, height - 1));
    }
  }
}

nlohmann::json Describe(const SpriteSource& source, const Placed& placed) {
  const auto inUnits = [&source](float x, float y) {
    // Positions are relative to the pivot, and y is turned to point up. With the pivot at (50,
    // 100), the point (150, 0) becomes (1, 1).
    return nlohmann::json{(x - source.Pivot[0]) / PixelsPerUnit, (source.Pivot[1] - y) / PixelsPerUnit};
  };
  const auto box = [&](int left, int top, int width, int height) {
    nlohmann::json rect =
        inUnits(source.Corner[0] + static_cast<float>(left), source.Corner[1] + static_cast<float>(top + height));
    rect.push_back(width / PixelsPerUnit);
    rect.push_back(height / PixelsPerUnit);
    return rect;
  };
  nlohmann::json sprite = {{"Name", source.Name},
                           {"Page", placed.Page},
                           {"Pixels", {placed.X, placed.Y, placed.Width, placed.Height}},
                           {"Bounds", box(placed.Left, placed.Top, placed.Width, placed.Height)},
                           {"Frame", box(0, 0, source.Width, source.Height)},
                           {"Border", source.Border},
                           {"AttachPoints", nlohmann::json::array()},
                           {"Colliders", nlohmann::json::array()}};
  if (placed.IsOpaque) sprite["Opaque"] = true;
  for (const auto& [name, point] : source.AttachPoints) {
    sprite["AttachPoints"].push_back({{"Name", name}, {"Position", inUnits(point[0], point[1])}});
  }
  for (const auto& outline : source.Colliders) {
    nlohmann::json points;
    for (const auto& [x, y] : outline) points.push_back(inUnits(x, y));
    sprite["Colliders"].push_back(points);
  }
  return sprite;
}

}  // namespace

PackedFiles BuildSheet(const std::string& name, const std::vector<SpriteSource>& sprites, const PageStyle& style) {
  return BuildSheetGroup(name, {{name, sprites}}, style);
}

PackedFiles BuildSheetGroup(const std::string& group, const std::vector<SheetSources>& sheets, const PageStyle& style) {
  std::vector<SpriteSource> sprites;
  for (const SheetSources& sheet : sheets) sprites.insert(sprites.end(), sheet.Sprites.begin(), sheet.Sprites.end());
  std::vector<Placed> placed = DrawAll(sprites);
  if (style.HasBlank) {
    // The patch goes last, so that the indices of placed still match those of sprites and back()
    // finds it again.
    Placed& blank = placed.emplace_back(Raster(BlankSide * 2, BlankSide * 2), 0, 0, BlankSide, BlankSide);
    std::ranges::fill(blank.Picture.Pixels, 0xffffffffu);
  }
  std::vector<Raster> pages = Arrange(placed, style.Side);
  nlohmann::json pageSizes = nlohmann::json::array();
  PackedFiles files;
  for (size_t i = 0; i < placed.size(); ++i) Paste(placed[i], pages[placed[i].Page]);
  for (size_t i = 0; i < pages.size(); ++i) {
    pageSizes.push_back({pages[i].Width / 2, pages[i].Height / 2});
    // The 1x page must be made first, because the next line moves the pixels away.
    files[fmt::format("Sprites/{}.{}@1x.png", group, i)] = ToPng(Halved(pages[i]));
    if (style.HasDoubleSize) files[fmt::format("Sprites/{}.{}@2x.png", group, i)] = ToPng(std::move(pages[i]));
  }
  // The index of the sheet's first sprite in the joined list: sheets of 3 and 2 sprites start at 0
  // and 3.
  size_t first = 0;
  for (const SheetSources& sheet : sheets) {
    nlohmann::json description = {{"Pages", pageSizes}, {"Sprites", nlohmann::json::array()}};
    // Tells the reader of the sheet that its pages carry the group's name, not its own.
    if (sheet.Name != group) description["PageFiles"] = group;
    if (!style.HasDoubleSize) description["Scales"] = {1};
    if (style.HasBlank) {
      const Placed& blank = placed.back();
      description["Blank"] = {blank.Page, blank.X + BlankSide / 2, blank.Y + BlankSide / 2};
    }
    for (size_t i = first; i < first + sheet.Sprites.size(); ++i) {
      description["Sprites"].push_back(Describe(sprites[i], placed[i]));
    }
    first += sheet.Sprites.size();
    files["Sprites/" + sheet.Name + ".json"] = description.dump();
  }
  return files;
}

PackedFiles BuildLoosePictures(const std::string& folder, const std::vector<SpriteSource>& sprites) {
  std::vector<Placed> drawn = DrawAll(sprites);
  PackedFiles files;
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The 2x drawing is halved once for the picture and again for the low one: a sprite 400 wide
    // is drawn at 800 and saved at 400 and 200. Trimming plays no part, as the whole picture is
    // used.
    Raster picture = Halved(drawn[i].Picture);
    files[fmt::format("{}/low/{}.png", folder, sprites[i].Name)] = ToPng(Halved(picture));
    files[fmt::format("{}/{}.png", folder, sprites[i].Name)] = ToPng(std::move(picture));
  }
  return files;
}
