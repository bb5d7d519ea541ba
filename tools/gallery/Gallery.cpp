#include "gallery/Gallery.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

constexpr double FrameTime = 1.0 / 60;

struct Registry {
  std::map<std::string, GalleryPage::Body> Pages;
  std::vector<void (*)()> Listers;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Gallery::Gallery(const EngineOptions& options, std::string folder, std::string page)
    : engine(options), folder(std::move(folder)), page(std::move(page)) {}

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

void Gallery::Wait(double seconds) { Step(Math::RoundToInt(seconds / FrameTime)); }

void Gallery::Shoot(std::string_view name) {
  Step();
  Save(Renderer::Screenshot(), name);
}

void Gallery::ShootStrip(std::string_view name, int frames, double secondsApart, int columns) {
  columns = std::min(columns, frames);
  Bitmap strip(Screen::Width() * columns, Screen::Height() * ((frames + columns - 1) / columns), Rgba::Black);
  Step();
  for (int i = 0; i < frames; ++i) {
    strip.Paste(Renderer::Screenshot(), i % columns * Screen::Width(), i / columns * Screen::Height());
    Wait(secondsApart);
  }
  Save(strip, name);
}

void Gallery::Save(const Bitmap& picture, std::string_view name) {
  const std::string title = name.empty() ? page : Format("{0}_{1}", page, name);
  const std::string file = Format("{0}/{1}.png", folder, Strings::Replace(title, "/", "_"));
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
  for (const auto list : std::exchange(TheRegistry().Listers, {})) list();
  return TheRegistry().Pages;
}
