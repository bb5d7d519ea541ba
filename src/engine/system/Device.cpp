/*
 * Answers questions about the machine and passes requests to the desktop through SDL. What is set
 * is also recorded in a state of its own, so that without a window the clipboard, the opened
 * addresses and the wake setting still work from memory.
 */
#include "engine/system/Device.h"

#include <SDL.h>

#include <cstring>

#include "engine/system/Display.h"

namespace {

struct State {
  Device::Network Network = Device::Network::Local;
  std::string Clipboard;
  std::vector<std::string> Opened;
  bool IsKeptAwake = true;
};
PerRun<State> state;

}  // namespace

namespace Device {

std::string_view AppVersion() { return DUSKWARD_VERSION; }

std::string Language() {
  // In the order of precedence that POSIX gives them; an empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || *value == 0) continue;
    // Cut at the first dot or at sign: "pt_BR.UTF-8" gives "pt_BR", and "C.UTF-8" gives "C", which
    // becomes "en" below.
    const std::string locale(value, std::strcspn(value, ".@"));
    return locale == "C" || locale == "POSIX" ? "en" : locale;
  }
  return "en";
}

Network Reachability() { return state->Network; }

void SetReachability(Network network) { state->Network = network; }

std::string Clipboard() {
  if (!Display::HasWindow()) return state->Clipboard;
  // SDL allocates the text, so SDL_free must release it; the returned string is a copy.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  state->Clipboard = text;
  if (Display::HasWindow() && SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning("Could not copy: {0}", SDL_GetError());
}

void OpenAddress(const std::string& address) {
  constexpr std::array schemes{"https://", "http://", "mailto:", "market://"};
  if (std::none_of(schemes.begin(), schemes.end(), [&](const char* scheme) { return address.starts_with(scheme); })) {
    return Log::Warning("Not a web, mail or store address: {0}", address);
  }
  // Recorded before the desktop is asked, so the list also holds addresses that failed to open or
  // had no window to open from.
  state->Opened.push_back(address);
  if (Display::HasWindow() && SDL_OpenURL(address.c_str()) != 0)
    Log::Warning("Could not open {0}: {1}", address, SDL_GetError());
}

const std::vector<std::string>& OpenedAddresses() { return state->Opened; }

void KeepAwake(bool awake) {
  state->IsKeptAwake = awake;
  if (Display::HasWindow()) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

bool IsKeptAwake() { return state->IsKeptAwake; }

}  // namespace Device
