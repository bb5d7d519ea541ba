/*
 * Owns the SDL window and the OpenGL ES context, and turns SDL's events into calls of Input.
 * OpenWindow makes a visible window, whereas RequireContext makes a hidden one merely to have a
 * context to draw with; isShown tells the two apart, and without a shown window no events are
 * polled. Positions handed to Input are in pixels of the drawable, counted from the bottom left.
 */
#include "engine/system/Display.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace {

constexpr Vec2i SmallestWindow{480, 270};
constexpr float UsualDpi = 96;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isShown = false;
Vec2i size{1280, 720};
// SDL's id of each finger that is down, with the small number that Input knows it by.
std::map<SDL_FingerID, int> fingerIds;

void CreateWindow(const std::string& title, Uint32 flags) {
  // Otherwise SDL would catch SIGINT and SIGTERM and turn them into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise a touch would arrive twice, as a finger and as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // The attributes apply to windows and contexts made later, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
  }
  if (window) context = SDL_GL_CreateContext(window);
  // A failure of any step above leaves the context null and ends here, with SDL's own reason.
  if (!context) throw std::runtime_error(Format("OpenGL ES 3 is not available: {0}", SDL_GetError()));
}

bool HasDesktop() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 && x11[0]) || (wayland && wayland[0]);
}

void ReadSize() {
  // The drawable can have more pixels than the window has units on a dense screen. At least 1 each
  // way keeps a division by the size defined.
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  size = glm::max(size, 1);
}

// The middle of the pixel, with y turned upward: in a height of 720, row 0 becomes 719.5 and row
// 719 becomes 0.5.
Vec2 MousePoint(int x, int y) { return {x + 0.5f, size.y - y - 0.5f}; }

void ReportFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives touches as fractions from the top left. At 1280 by 720, (0.25, 0.25) becomes (320,
  // 540).
  const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(size);
  if (event.type == SDL_FINGERDOWN) {
    // Takes the lowest number above the mouse's that is free. With two fingers down and the first
    // lifted, the next touch gets the first one's number again.
    int id = Input::MouseFinger + 1;
    while (std::ranges::any_of(fingerIds, [id](const auto& entry) { return entry.second == id; })) ++id;
    return Input::PressFinger(fingerIds[event.fingerId] = id, position);
  }
  const auto finger = fingerIds.find(event.fingerId);
  // A finger whose press was not seen has no number and is ignored.
  if (finger == fingerIds.end()) return;
  // A lift moves the finger too, so that it is released where it really left the screen.
  Input::MoveFinger(finger->second, position);
  if (event.type != SDL_FINGERUP) return;
  Input::ReleaseFinger(finger->second);
  fingerIds.erase(finger);
}

void ReportButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) return Input::PressFinger(Input::MouseFinger, MousePoint(event.x, event.y));
  Input::ReleaseFinger(Input::MouseFinger);
}

void ReportWindow(const SDL_WindowEvent& event, Display::Events& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      ReadSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases may go to another window from now on, which would leave fingers and keys held.
      Input::CancelAll();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The last such event of a poll wins; Minimized stays empty when there was none.
      events.Minimized = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      events.Minimized = false;
      break;
    default:
      break;
  }
}

}  // namespace

namespace Display {

void OpenWindow(const std::string& title, bool fullscreen) {
  if (isShown) return;
  CreateWindow(title, SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // With no display SDL falls back on this driver, and the game would run unseen for ever.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("There is no display to open a window on; --headless runs without one.");
  }
  // Set only after the driver check, so HasWindow stays false when opening fails.
  isShown = true;
  SDL_SetWindowMinimumSize(window, SmallestWindow.x, SmallestWindow.y);
  // Present does not wait for the screen's refresh, so the pace of frames must be kept elsewhere.
  SDL_GL_SetSwapInterval(0);
  // SDL can begin with text input switched on.
  SDL_StopTextInput();
  ReadSize();
}

void RequireContext() {
  if (context) return;
  // The override priority beats an SDL_VIDEODRIVER in the environment. It must be set before the
  // video subsystem starts, which picks its driver then.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  CreateWindow("", SDL_WINDOW_HIDDEN);
}

bool HasWindow() { return isShown; }

Vec2i Size() { return size; }

void Resize(Vec2i newSize) {
  size = glm::max(newSize, 1);
  if (!isShown) return;
  SDL_SetWindowSize(window, size.x, size.y);
  // The desktop may grant another size than the one asked for, so the real one is read back.
  ReadSize();
}

float Dpi() {
  float dpi = 0;
  return isShown && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0
             ? dpi
             : UsualDpi;
}

Events Poll() {
  Events events;
  for (SDL_Event event; isShown && SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        events.WantsToClose = true;
        break;
      case SDL_WINDOWEVENT:
        ReportWindow(event.window, events);
        break;
      case SDL_MOUSEMOTION:
        Input::MoveFinger(Input::MouseFinger, MousePoint(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ReportButton(event.button);
        break;
      case SDL_MOUSEWHEEL:
        Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        ReportFinger(event.tfinger);
        break;
      case SDL_KEYDOWN:
        // Scancodes name the place of a key on the keyboard, so the name does not change with the
        // user's layout.
        Input::PressKey(SDL_GetScancodeName(event.key.keysym.scancode));
        break;
      case SDL_KEYUP:
        Input::ReleaseKey(SDL_GetScancodeName(event.key.keysym.scancode));
        break;
      default:
        break;
    }
  }
  return events;
}

void ShowFailure(const std::string& title, const std::string& message) {
  if (!HasDesktop()) return;
  // The window may be null here, and the box then has no parent.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window) != 0) {
    Log::Warning("the failure could not be shown in a window: {0}", SDL_GetError());
  }
}

void Present() { SDL_GL_SwapWindow(window); }

}  // namespace Display
