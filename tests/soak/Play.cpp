// Random play: a seeded player that touches, drags, presses keys and the back key, resizes and minimises the window,
// changes the language and loses members of the squad, through the same input the window reports.

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "foundation/startup/LoadingUtil.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "soak/Soak.h"
#include "support/GuiProbe.h"
#include "ui/framework/UIWindow.h"
#include "world/WorldMain.h"

namespace {

constexpr const char* kKeys[] = {"W",  "A",    "S",    "D",     "Space",  "Tab", "1",          "2",
                                 "3",  "4",    "E",    "Q",     "R",      "F",   "Left Shift", "Escape",
                                 "Up", "Down", "Left", "Right", "Return", "M",   "I"};
constexpr Vec2i kSizes[] = {{1280, 720}, {800, 600}, {1920, 1080}, {720, 1280}, {640, 360}, {2400, 1080}};

int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096;
}

// What the program holds on the heap, the game's and the libraries' alike. Unlike the resident size it does not count
// the sanitizer's quarantine of freed blocks, nor free memory that the allocator keeps, so it can be held to less.
int64_t HeapBytes() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

bool InField() { return Scene::Name() == "World" && WorldMain::IsValid() && !WorldMain::Inst()->IsLoading; }

}  // namespace

namespace Soak {

Player::Player(Game& game, uint64_t seed) : Run(game), Random(seed) {}

float Player::Chance() { return std::uniform_real_distribution<float>(0, 1)(Random); }

Vec2 Player::AnyPoint() {
  return {Chance() * static_cast<float>(Screen::Width()), Chance() * static_cast<float>(Screen::Height())};
}

void Player::Frames(double seconds) {
  const int frames = std::max(1, static_cast<int>(seconds / FrameTime));
  for (int i = 0; i < frames; ++i) {
    Run.Step();
    Played += FrameTime;
    if (InField()) Counts.InField += FrameTime;
    if (InField() && !UIWindow::TopWindow) Counts.Free += FrameTime;
    Watch();
  }
}

bool Player::TryTap(std::string_view what) {
  try {
    const Vec2 at = GuiProbe::Locate(what);
    Input::PressFinger(Input::MouseFinger, at);
    Frames(FrameTime);
    Input::ReleaseFinger(Input::MouseFinger);
    Frames(FrameTime);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Player::Act() {
  // A player who sees the graphics choice or the title goes on into the game.
  if (Scene::Name() == "Spec" && TryTap("UIWindowSpec/High")) return;
  if (Scene::Name() == "Intro" && Chance() < 0.5f && TryTap("UIWindowIntroMain/Start")) return;

  const float roll = Chance();
  if (roll < 0.30f) {  // a tap
    Input::PressFinger(Input::MouseFinger, AnyPoint());
    Frames(Chance() * 0.3);
    Input::ReleaseFinger(Input::MouseFinger);
  } else if (roll < 0.55f) {  // the joystick, or a drag on a list
    const Vec2 from = Chance() < 0.7f ? Vec2(Screen::Width() * 0.15f, Screen::Height() * 0.25f) : AnyPoint();
    const Vec2 to = from + Vec2(Chance() - 0.5f, Chance() - 0.5f) * 300.f;
    Input::PressFinger(Input::MouseFinger, from);
    const int steps = 2 + static_cast<int>(Chance() * 60);
    for (int i = 1; i <= steps; ++i) {
      Input::MoveFinger(Input::MouseFinger, Math::Blend(from, to, std::min(1.f, 4.f * i / steps)));
      Frames(FrameTime);
    }
    Input::ReleaseFinger(Input::MouseFinger);
  } else if (roll < 0.62f) {  // two fingers at once
    Input::PressFinger(Input::MouseFinger, AnyPoint());
    Input::PressFinger(1, AnyPoint());
    Frames(Chance() * 0.5);
    Input::ReleaseFinger(1);
    Input::ReleaseFinger(Input::MouseFinger);
  } else if (roll < 0.80f) {  // a key, held for a while
    const char* key = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(Random)];
    Input::PressKey(key);
    Frames(Chance() * 1.5);
    Input::ReleaseKey(key);
  } else if (roll < 0.86f) {  // the back key
    Input::PressKey("Escape");
    Frames(FrameTime);
    Input::ReleaseKey("Escape");
  } else if (roll < 0.89f) {
    const Vec2i size = kSizes[std::uniform_int_distribution<size_t>(0, std::size(kSizes) - 1)(Random)];
    Screen::SetSize(size.x, size.y);
    ++Counts.Resizes;
  } else if (roll < 0.91f) {  // minimised for a while, as a phone does when a call comes
    Input::CancelAll();
    Run.Get().SetPaused(true);
    Run.Step(3);
    Run.Get().SetPaused(false);
    ++Counts.Minimised;
  } else if (roll < 0.915f) {  // as the language window does
    USER::Option()->Language = static_cast<eLanguage>(std::uniform_int_distribution(0, 11)(Random));
    USER::SAVE(true);
    LoadingUtil::NowLoading("Load");
    ++Counts.Languages;
  } else if (roll < 0.93f && InField()) {  // a member of the squad falls
    const Ref<TeamChar> member = CharManager::Inst()->GetTeamChar(1 + static_cast<int>(Chance() * 4));
    if (member && member->IsLive()) {
      member->OnDamage(nullptr, nullptr, member->HP + 1, eHitType{});
      ++Counts.Deaths;
    }
  }
  Frames(Chance() * 2);
}

void Player::Watch() {
  if (const std::vector<std::string> errors = Log::TakeErrors(); !errors.empty()) {
    for (const std::string& error : errors) Faults.push_back("an error was logged: " + error);
  }
  Log::TakeWarnings();
  // The leader should move now and then, unless a window is open, the squad has fallen or a scene is loading.
  const bool free =
      InField() && !UIWindow::TopWindow && CharManager::LeaderInst() && CharManager::LeaderInst()->IsLive();
  if (!free) {
    Still = 0;
  } else if (const Vec3 at = CharManager::LeaderPos(); Math::Distance(at, LastPos) > 0.01f) {
    LastPos = at;
    Still = 0;
  } else if ((Still += FrameTime) > kLongestStill && Faults.empty()) {
    Faults.push_back(Format("the leader could not move for {0} s with no window open", kLongestStill));
  }
  if (Scene::Name() == "World" || Scene::Name() == "Intro") {
    Elsewhere = 0;
  } else if ((Elsewhere += FrameTime) > kLongestElsewhere && Faults.empty()) {
    Faults.push_back(Format("the scene {0} held the game for {1} s", Scene::Name(), kLongestElsewhere));
  }
}

PlayResult Player::Play(double seconds) {
  const double warmUp = std::min(600.0, seconds * 0.2);
  while (Played < warmUp && Faults.empty()) Act();
  const int64_t settled = ResidentBytes(), settledHeap = HeapBytes();
  while (Played < seconds && Faults.empty()) Act();
  Input::CancelAll();
  Run.Step(2);
  return {.Seconds = Played,
          .Growth = ResidentBytes() - settled,
          .HeapGrowth = HeapBytes() - settledHeap,
          .Faults = Faults,
          .Counts = Counts};
}

}  // namespace Soak
