/*
 * Runs the engine by hand for one gallery page and turns its frames into PNG files or, in Layout
 * mode, into logged errors. Every shot first steps the engine, then checks the language, then
 * either checks the layout or saves the picture. The registry at the end is separate from any
 * Gallery: it collects pages by name while the program starts, and holds back the listers until
 * the pages are asked for.
 */
#include "gallery/Gallery.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/save/User.h"
#include "presentation/FontManager.h"
#include "support/GuiProbe.h"

namespace {

// A fixed step makes a page's timing independent of the machine's speed.
constexpr double FrameTime = 1.0 / 60;

struct Registry {
  std::map<std::string, GalleryPage::Body> Pages;
  std::vector<void (*)()> Listers;
};

// Built on first use, because pages register from static initialisers in several source files,
// whose order among each other is not defined.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

// The engine is the first member, so it is already running when the body touches the player's
// options.
Gallery::Gallery(const EngineOptions& options, std::string folder, std::string page, Mode mode,
                 std::optional<eLanguage> language)
    : engine(options), folder(std::move(folder)), page(std::move(page)), mode(mode), language(language) {
  if (!language) return;
  // Saved, as the language window saves a choice: a page that starts the game from its "Load" scene reads the options
  // from the save again, and would otherwise fall back to the locale's language.
  USER::Option()->Language = *language;
  USER::SAVE(true);
  Fonts::SetRegional(FontManager::CurFont());
}

Ref<Camera> Gallery::AddCamera(float halfHeight, Rgba background) {
  const Ref<Camera> camera = SceneNode::Create("Camera")->Add<Camera>();
  camera->GetNode().Tag = "MainCamera";
  camera->OrthographicSize = halfHeight;
  camera->Background = background;
  return camera;
}

void Gallery::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step(FrameTime, false);
}

// Rounded to whole frames: 0.5 seconds are 30 frames, and anything under half a frame is none.
void Gallery::Wait(double seconds) { Step(Math::RoundToInt(seconds / FrameTime)); }

void Gallery::Shoot(std::string_view name) {
  Step();
  CheckLanguage(name);
  if (mode == Mode::Layout) return CheckLayout(name);
  Save(Renderer::Screenshot(), name);
}

void Gallery::ShootSizes(std::string_view name, int frames) {
  for (const Vec2i& size : ScreenSizes) {
    Screen::SetSize(size.x, size.y);
    Step(frames);
    Shoot(Format("{0}_{1}x{2}", name, size.x, size.y));
  }
  // Later shots of the page therefore start from 720p again, whatever size it had set before.
  Screen::SetSize(1280, 720);
}

void Gallery::ShootStrip(std::string_view name, int frames, double secondsApart, int columns) {
  // Steps and waits as the picture branch does, so both modes look at the same moments.
  if (mode == Mode::Layout) {
    Step();
    for (int i = 0; i < frames; ++i) {
      CheckLanguage(Format("{0}#{1}", name, i + 1));
      CheckLayout(Format("{0}#{1}", name, i + 1));
      Wait(secondsApart);
    }
    return;
  }
  columns = std::min(columns, frames);
  // The rows are rounded up: 10 frames in 8 columns need (10 + 7) / 8 = 2 rows, and the ninth
  // frame lands at column 0 of row 1. Both counts must be at least 1, as columns is a divisor.
  Bitmap strip(Screen::Width() * columns, Screen::Height() * ((frames + columns - 1) / columns), Rgba::Black);
  Step();
  for (int i = 0; i < frames; ++i) {
    CheckLanguage(Format("{0}#{1}", name, i + 1));
    strip.Paste(Renderer::Screenshot(), i % columns * Screen::Width(), i / columns * Screen::Height());
    Wait(secondsApart);
  }
  Save(strip, name);
}

std::string Gallery::TitleOf(std::string_view name) const {
  // A slash in a name would otherwise point into another folder.
  return Strings::Replace(name.empty() ? page : Format("{0}_{1}", page, name), "/", "_");
}

void Gallery::CheckLayout(std::string_view name) const {
  for (const std::string& fault : GuiProbe::TextFaults()) Log::Error("{0}: {1}", TitleOf(name), fault);
  for (const std::string& fault : GuiProbe::FieldFaults()) Log::Error("{0}: {1}", TitleOf(name), fault);
}

// A page that shows another language than the one asked for would pass the layout check of that language unseen.
void Gallery::CheckLanguage(std::string_view name) const {
  if (!language || !User::IsValid()) return;
  if (const eLanguage shown = USER::Option()->Language; shown != *language)
    Log::Error("{0}: shown in {1}, not in {2}", TitleOf(name), EnumName(shown), EnumName(*language));
}

void Gallery::Save(const Bitmap& picture, std::string_view name) {
  if (mode == Mode::Layout) return;
  const std::string file = Format("{0}/{1}.png", folder, TitleOf(name));
  if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file);
  std::puts(file.c_str());
}

bool GalleryPage::AddLater(void (*list)()) {
  TheRegistry().Listers.push_back(list);
  return true;
}

bool GalleryPage::Add(std::string name, Body body) {
  if (!TheRegistry().Pages.emplace(name, std::move(body)).second)
    throw std::logic_error("two gallery pages named " + name);
  return true;
}

const std::map<std::string, GalleryPage::Body>& GalleryPage::All() {
  // The list is emptied before the listers run, so each runs once however often All is called, and
  // one that adds another lister does not disturb this loop.
  for (const auto list : std::exchange(TheRegistry().Listers, {})) list();
  return TheRegistry().Pages;
}
