#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

struct Fiber;

// What a routine can `co_await`, besides another routine and a RoutineHandle.
struct NextFrame {};
struct EndOfFrame {};  // After drawing.
struct PhysicsStep {};
struct Seconds {  // Scaled time, and at least one frame.
  float Length;
};
struct RealSeconds {
  float Length;
};
struct Until {  // Tested at once, then every frame.
  std::function<bool()> Condition;
};

// A started routine. An empty handle counts as one that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : Target(std::move(fiber)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // A routine that stops itself runs on to its next wait, and ends there.
  void Stop() const;

 private:
  std::weak_ptr<Fiber> Target;
};

// Work that spans frames. Nothing runs until it is given to Component::StartRoutine, or awaited by another
// routine; it then runs at once up to its first wait. It ends when its host's node is deactivated or destroyed,
// and a member routine also ends when its own component is destroyed.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Frame frame) : Body(frame) {}
  Routine(Routine&& other) noexcept : Body(std::exchange(other.Body, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(Body, other.Body);
    return *this;
  }
  ~Routine() {
    if (Body) Body.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(Body); }

 private:
  friend struct Fiber;

  Frame Body;
};

class Routine::promise_type {
 public:
  struct Suspension : std::suspend_always {
    bool await_ready() const noexcept { return IsOver; }
    bool IsOver = false;
  };

  promise_type() = default;
  template <std::derived_from<Entity> Self, class... Args>
  explicit promise_type(Self& self, Args&...) : Owner(&self), IsOwned(true) {}

  // Frames start on a cache line, so that waking one reads its promise and its place to go on from on one line.
  static void* operator new(size_t size);
  static void operator delete(void* frame, size_t size);

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { Thrown = std::current_exception(); }

  Suspension await_transform(NextFrame);
  Suspension await_transform(EndOfFrame);
  Suspension await_transform(PhysicsStep);
  Suspension await_transform(Seconds wait);
  Suspension await_transform(RealSeconds wait);
  Suspension await_transform(Until wait);
  Suspension await_transform(RoutineHandle other);
  Suspension await_transform(Routine nested);

 private:
  friend struct Fiber;

  Fiber* Runner = nullptr;
  Ref<const Entity> Owner;
  bool IsOwned = false;
  std::exception_ptr Thrown;
};

// A routine outlives the call that made it, so its arguments must be values: one that takes a reference or a
// view finds no promise here and does not compile.
template <class T>
concept OutlivesTheCall = !std::is_reference_v<T> && !std::same_as<T, std::string_view>;
template <class First, class... Rest>
  requires(!(OutlivesTheCall<Rest> && ...))
struct std::coroutine_traits<Routine, First, Rest...> {};

// For the frame loop: each resumes the routines whose wait is over, in the order in which they were started.
namespace Routines {
void AfterPhysicsStep();
void AfterEachFrame();
void AtEndOfFrame();
void Reset();
int Count();
}  // namespace Routines
