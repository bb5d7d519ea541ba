#pragma once

#include <optional>

#include "data/Enums.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"

class Camera;

// What a page of the gallery works with. Each page gets a freshly started headless engine with an empty scene, sets
// something up and takes pictures of it:
//
//   GALLERY_PAGE(Doors) {
//     gallery.AddCamera();
//     Templates::Instantiate("Prefab/Door");
//     gallery.Shoot("Closed");  // Doors_Closed.png
//   }
class Gallery {
 public:
  // Pictures writes each shot as a PNG; Layout writes none and logs every label that overflows its box or lacks a
  // glyph, as an error naming the shot.
  enum class Mode { Pictures, Layout };

  // With a language, the page is shown in it, as though the player had chosen it: every shot in another language is an
  // error. Without one, the language follows the locale, as on a first start.
  Gallery(const EngineOptions& options, std::string folder, std::string page, Mode mode = Mode::Pictures,
          std::optional<eLanguage> language = {});

  // The main camera, at the origin, showing this many units above and below it.
  Ref<Camera> AddCamera(float halfHeight = 3.6f, Rgba background = Rgba::FromHex(0x84934f));
  void Step(int frames = 1);
  void Wait(double seconds);
  Engine& GetEngine() { return engine; }

  // Steps one frame and writes the screen as "<page>.png", or "<page>_<name>.png".
  void Shoot(std::string_view name = {});
  // The screen sizes the windows are laid out for: 720p, a wide phone and a tablet.
  static constexpr Vec2i ScreenSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}};
  // At each of those sizes, after `frames` frames, shoots "<name>_<w>x<h>"; then goes back to 1280x720.
  void ShootSizes(std::string_view name, int frames = 3);
  // Writes that many screens, this far apart in time, side by side. Screen::SetSize first makes them small.
  void ShootStrip(std::string_view name, int frames, double secondsApart, int columns = 8);
  void Save(const Bitmap& picture, std::string_view name = {});

 private:
  std::string TitleOf(std::string_view name) const;
  void CheckLayout(std::string_view name) const;
  void CheckLanguage(std::string_view name) const;

  Engine engine;
  std::string folder;
  std::string page;
  Mode mode;
  std::optional<eLanguage> language;
};

struct GalleryPage {
  using Body = std::function<void(Gallery&)>;

  // For pages that depend on the content, such as one for each sheet: `list` runs once the pack is open, and calls Add.
  static bool AddLater(void (*list)());
  static bool Add(std::string name, Body body);
  static const std::map<std::string, Body>& All();
};

#define GALLERY_PAGE(Name)                                                                       \
  static void Page##Name(Gallery& gallery);                                                      \
  [[maybe_unused]] static const bool RegisteredPage##Name = GalleryPage::Add(#Name, Page##Name); \
  static void Page##Name(Gallery& gallery)
