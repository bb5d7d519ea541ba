/*
 * Gathers reports about fingers, keys, the pointer and the wheel, and turns them once a frame into
 * the state that the queries read. The reporting functions write only to the queues and the
 * Reported fields; BeginFrame drops the last frame's events and then applies the queues in order.
 * A report that would hide a beginning or an end in the frame that shows it goes back into the
 * queue for the next.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <bitset>

namespace {

using Keys = std::bitset<SDL_NUM_SCANCODES>;

struct FingerReport {
  int FingerId;
  TouchPhase Phase;
  Vec2 Position;
};

struct KeyReport {
  SDL_Scancode Code;
  bool IsDown;
};

struct State {
  std::vector<TouchPoint> Touches;
  Vec2 Pointer, Wheel;
  Keys Held, Pressed, Released;

  std::vector<FingerReport> FingerReports;
  std::vector<KeyReport> KeyReports;
  Vec2 ReportedPointer, ReportedWheel;
};
PerRun<State> state;

SDL_Scancode CodeOf(std::string_view key) { return SDL_GetScancodeFromName(std::string(key).c_str()); }

void ReportKey(std::string_view key, bool isDown) {
  if (const SDL_Scancode code = CodeOf(key); code != SDL_SCANCODE_UNKNOWN) state->KeyReports.push_back({code, isDown});
}

// False when the report must wait, so that the beginning or the end of this finger's touch is seen first.
bool Apply(const FingerReport& report) {
  const auto touch = std::ranges::find(state->Touches, report.FingerId, &TouchPoint::FingerId);
  if (touch == state->Touches.end()) {
    // Only Began makes a touch. Other reports about an unknown finger are dropped, as after its
    // touch was cancelled.
    if (report.Phase == TouchPhase::Began) state->Touches.push_back({report.FingerId, report.Phase, report.Position});
    return true;
  }
  // For a press and lift between two frames, Began applies now and Ended waits. The next
  // BeginFrame makes the touch Still, and then Ended applies. A new press with the same id waits
  // one frame more, until the old touch is removed.
  if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
  if (report.Phase == TouchPhase::Ended || report.Phase == TouchPhase::Cancelled) {
    touch->Phase = report.Phase;
  } else if (report.Position != touch->Position) {
    touch->Phase = TouchPhase::Moved;
    // Several moves in one frame add up, so Delta covers the whole way since the last frame.
    touch->Delta += report.Position - touch->Position;
    touch->Position = report.Position;
  }
  return true;
}

bool Apply(const KeyReport& report) {
  if (state->Pressed[report.Code] || state->Released[report.Code]) return false;
  // A repeated report for a key that is already down changes nothing and is no new press.
  if (state->Held[report.Code] != report.IsDown) (report.IsDown ? state->Pressed : state->Released).set(report.Code);
  state->Held[report.Code] = report.IsDown;
  return true;
}

template <class Report>
void ApplyAll(std::vector<Report>& reports) {
  // The list is taken out whole, and what must wait goes back in its old order. Whatever makes one
  // report wait lasts for the rest of the frame, so later ones for the same finger or key cannot
  // overtake it.
  for (const Report& report : std::exchange(reports, {})) {
    if (!Apply(report)) reports.push_back(report);
  }
}

}  // namespace

namespace Input {

const std::vector<TouchPoint>& Touches() { return state->Touches; }
Vec2 PointerPosition() { return state->Pointer; }
Vec2 Wheel() { return state->Wheel; }

bool IsKeyName(std::string_view key) { return CodeOf(key) != SDL_SCANCODE_UNKNOWN; }
// With nothing held, the name is not looked up. An unknown name reads the bit of
// SDL_SCANCODE_UNKNOWN, which ReportKey keeps from being set.
bool IsKeyHeld(std::string_view key) { return state->Held.any() && state->Held[CodeOf(key)]; }
bool WasKeyPressed(std::string_view key) { return state->Pressed.any() && state->Pressed[CodeOf(key)]; }
bool WasBackReleased() { return state->Released[SDL_SCANCODE_ESCAPE] || state->Released[SDL_SCANCODE_AC_BACK]; }

void PressFinger(int fingerId, Vec2 position) {
  state->FingerReports.push_back({fingerId, TouchPhase::Began, position});
  // Made-up fingers leave the pointer where it is.
  if (fingerId < FirstVirtualFinger) MovePointer(position);
}

void MoveFinger(int fingerId, Vec2 position) {
  state->FingerReports.push_back({fingerId, TouchPhase::Moved, position});
  if (fingerId < FirstVirtualFinger) MovePointer(position);
}

void ReleaseFinger(int fingerId) { state->FingerReports.push_back({fingerId, TouchPhase::Ended}); }
void MovePointer(Vec2 position) { state->ReportedPointer = position; }
void PressKey(std::string_view key) { ReportKey(key, true); }
void ReleaseKey(std::string_view key) { ReportKey(key, false); }
void TurnWheel(Vec2 notches) { state->ReportedWheel += notches; }

void CancelAll() {
  // Pending reports go first, so a press that has not shown yet never will. Touches and keys that
  // did show get a proper end in a coming frame.
  state->FingerReports.clear();
  for (const TouchPoint& touch : state->Touches)
    state->FingerReports.push_back({touch.FingerId, TouchPhase::Cancelled});
  state->KeyReports.clear();
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    if (state->Held[code]) state->KeyReports.push_back({static_cast<SDL_Scancode>(code), false});
  }
}

void BeginFrame() {
  // Ended touches had their frame and must go before the reports apply, or a new press with the
  // same id would wait.
  std::erase_if(state->Touches, [](const TouchPoint& touch) { return touch.IsOver(); });
  for (TouchPoint& touch : state->Touches) touch = {touch.FingerId, TouchPhase::Still, touch.Position};
  state->Pressed.reset();
  state->Released.reset();
  ApplyAll(state->FingerReports);
  ApplyAll(state->KeyReports);
  state->Pointer = state->ReportedPointer;
  // The wheel is an amount and starts again from zero, while the pointer is a place and stays.
  state->Wheel = std::exchange(state->ReportedWheel, {});
}

}  // namespace Input
