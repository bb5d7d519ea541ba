#include "engine/scene/Routine.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/EntityArena.h"
#include "engine/scene/SceneNode.h"

namespace {

// Where fibers and the frames of their routines live, apart from the nodes and components: each piece on whole cache
// lines. From the general heap a fiber and its shared count, 64 bytes, lay across two lines in three cases of four, and
// a frame's promise and its place to go on from across two in one of two; a walk wakes hundreds of them.
EntityArena& RoutineArena() {
  static auto* arena = new EntityArena;  // never destroyed, as routines may still end while the process exits
  return *arena;
}

template <class T>
struct OnLines {
  using value_type = T;
  OnLines() = default;
  template <class U>
  OnLines(const OnLines<U>&) {}
  T* allocate(size_t count) { return static_cast<T*>(RoutineArena().Take(count * sizeof(T))); }
  void deallocate(T* memory, size_t count) { RoutineArena().Give(memory, count * sizeof(T)); }
  template <class U>
  bool operator==(const OnLines<U>&) const {
    return true;
  }
};

}  // namespace

// A started routine, with the routines that it is awaiting stacked on top of it. What waking it reads lies in 48
// bytes, so that with its shared count it fills one cache line: the innermost routine, the one that it resumes, and
// the wait. Nearly every fiber runs one routine alone; those that awaited the innermost, and the condition of a wait
// for one, lie apart until a fiber first needs them. The routines of a nest are mostly members of one part, which
// then end together, so a fiber notes when its callers' owners are the innermost's and need not be read to wake it.
struct Fiber {
  enum class Phase : uint8_t { Frame, EndOfFrame, PhysicsStep };
  using Promise = Routine::promise_type;

  // What a routine asks to wait for.
  struct Wait {
    double (*Time)() = nullptr;
    double Deadline = 0;
    std::function<bool()> Condition;
  };

  struct Rest {
    std::vector<Routine> Callers;  // the one started first at the bottom
    std::function<bool()> Condition;
  };

  static RoutineHandle Start(Component& host, Routine routine);
  static void ResumeAll(Phase phase);
  static Promise::Suspension Suspend(Promise& promise, Phase phase, Wait wait);

  void Push(Routine routine);
  // Ends the innermost.
  void Pop();
  void NoteTheCallersOwners();
  void Stop();
  void ClearWait();
  bool IsDue(Phase phase) const;
  bool HasLostAnOwner() const;
  void Run();
  void Release();
  // Copies what the walks ask of it to its place beside the list of fibers.
  void List() const;
  // Asks the processor for what waking it reads, ahead of a walk over many fibers: at stage 3 the fiber itself, at 2
  // its host and what lies apart from it, at 1 the frame of the routine that it resumes and the host's node.
  void Prefetch(int stage) const;

  Component* Host = nullptr;  // Null once stopped.
  Routine Innermost;          // Empty once every routine in it has ended; every routine in it has a frame.
  std::unique_ptr<Rest> Apart;
  double Deadline = 0;     // by the clock of a wait of seconds
  uint64_t NotBefore = 0;  // A frame number, or for the other phases a count of their passes.
  uint32_t Place = 0;      // in the list of fibers
  Phase During = Phase::Frame;
  uint8_t TimeKind = 0;  // 0 for none, else clocks[TimeKind - 1]
  bool HasCondition : 1 = false;
  bool IsOnCallStack : 1 = false;
  // Each of its callers has no owner, or the innermost's: none has lost it unless the innermost has.
  bool CallersFollow : 1 = true;
  // The innermost is a routine of the host's own, which stops every routine that it hosts before its handles die: while
  // the fiber has a host, that owner is alive, and waking need not read the owner's handle.
  bool OwnedByHost : 1 = false;
};
static_assert(sizeof(Fiber) <= 48);

namespace {

// A wait of whole frames must not last one more through rounding.
constexpr double Tolerance = 1e-6;

std::vector<std::shared_ptr<Fiber>> fibers;  // In starting order.
// The same fibers, in the same order, for the walks: of a crowd's many fibers a walk wakes some here and there, and
// their places take half as many lines as those of the shared handles.
std::vector<Fiber*> listed;
uint64_t passes[3];

// Beside each fiber, what a walk asks of it before waking it: most of them sleep through most walks (a physics step,
// the end of a frame, a wait of seconds), and a walk then reads this list and not each fiber. A fiber that this calls
// due is asked again itself, so a copy that lags could only cost a read, or keep a stopped fiber listed (and counted).
// A crowd's thousands of fibers are read three times a frame, so a copy takes 16 bytes: the count that it waits for
// keeps its low 32 bits, which tell it from the walk's own as long as no wait is 2^31 walks ahead (each is one), and
// the clock of a wait of seconds is one of the few that waits use.
struct Sleeper {
  double Deadline = 0;
  uint32_t NotBefore = 0;
  bool IsRunning = false;
  Fiber::Phase During = Fiber::Phase::Frame;
  uint8_t TimeKind = 0;  // 0 for none, else clocks[TimeKind - 1]

  bool IsDue(Fiber::Phase phase, uint64_t counter) const;
};
static_assert(sizeof(Sleeper) <= 16);
std::vector<Sleeper> sleepers;  // fibers[i]'s is sleepers[i]
std::vector<double (*)()> clocks;

uint8_t ClockOf(double (*time)()) {
  if (!time) return 0;
  const auto found = std::ranges::find(clocks, time);
  if (found != clocks.end()) return static_cast<uint8_t>(found - clocks.begin() + 1);
  clocks.push_back(time);
  return static_cast<uint8_t>(clocks.size());
}

uint64_t CounterOf(Fiber::Phase phase) {
  return phase == Fiber::Phase::Frame ? Clock::Frame() : passes[static_cast<int>(phase)];
}

}  // namespace

RoutineHandle Fiber::Start(Component& host, Routine routine) {
  if (!routine || host.DyingFlag || !host.GetNode().IsActiveInTree()) return {};
  const auto fiber = fibers.emplace_back(std::allocate_shared<Fiber>(OnLines<Fiber>()));
  listed.push_back(fiber.get());
  sleepers.emplace_back();
  fiber->Place = static_cast<uint32_t>(fibers.size() - 1);
  fiber->Host = &host;
  host.HostedFibers.push_back(fiber.get());
  fiber->Push(std::move(routine));
  fiber->Run();
  return RoutineHandle(fiber);
}

void Fiber::Push(Routine routine) {
  routine.Body.promise().Runner = this;
  if (Innermost) {
    if (!Apart) Apart = std::make_unique<Rest>();
    Apart->Callers.push_back(std::move(Innermost));
  }
  Innermost = std::move(routine);
  NoteTheCallersOwners();
}

void Fiber::Pop() {
  // Its frame is freed once it is out of the stack.
  const Routine ended = std::exchange(Innermost, Routine());
  if (Apart && !Apart->Callers.empty()) {
    Innermost = std::move(Apart->Callers.back());
    Apart->Callers.pop_back();
  }
  NoteTheCallersOwners();
}

void Fiber::NoteTheCallersOwners() {
  // A routine's owner is given when it is made and stays; both are alive here when they are one.
  const Promise* innermost = Innermost ? &Innermost.Body.promise() : nullptr;
  OwnedByHost = innermost && innermost->IsOwned && Host && innermost->Owner == static_cast<const Entity*>(Host);
  CallersFollow = !Apart || std::ranges::all_of(Apart->Callers, [innermost](const Routine& caller) {
    const Promise& promise = caller.Body.promise();
    return !promise.IsOwned ||
           (innermost && innermost->IsOwned && innermost->Owner && promise.Owner == innermost->Owner);
  });
}

void Fiber::ClearWait() {
  Deadline = 0;
  NotBefore = 0;
  During = Phase::Frame;
  TimeKind = 0;
  if (HasCondition) {
    HasCondition = false;
    Apart->Condition = nullptr;
  }
}

void Fiber::Stop() {
  if (!Host) return;
  std::erase(std::exchange(Host, nullptr)->HostedFibers, this);
  List();
  if (!IsOnCallStack) Release();
}

void Fiber::Release() {
  ClearWait();
  List();
  // Innermost first, as a call stack unwinds, and out of the fiber before any is freed.
  Routine innermost = std::exchange(Innermost, Routine());
  std::vector<Routine> callers = Apart ? std::exchange(Apart->Callers, {}) : std::vector<Routine>();
  CallersFollow = true;
  innermost = Routine();
  while (!callers.empty()) callers.pop_back();
}

void Fiber::List() const {
  if (Place >= listed.size() || listed[Place] != this) return;  // after Routines::Reset
  sleepers[Place] = {Deadline, static_cast<uint32_t>(NotBefore), Host != nullptr, During, TimeKind};
}

bool Fiber::HasLostAnOwner() const {
  const auto lost = [](const Routine& routine) {
    const Promise& promise = routine.Body.promise();
    return promise.IsOwned && !promise.Owner;
  };
  if (!Innermost) return false;
  if (!(OwnedByHost && Host) && lost(Innermost)) return true;
  return !CallersFollow && std::ranges::any_of(Apart->Callers, lost);
}

bool Fiber::IsDue(Phase phase) const {
  if (During != phase || CounterOf(phase) < NotBefore) return false;
  return !TimeKind || !(clocks[TimeKind - 1]() + Tolerance < Deadline);
}

bool Sleeper::IsDue(Fiber::Phase phase, uint64_t counter) const {
  if (!IsRunning || During != phase || static_cast<int32_t>(static_cast<uint32_t>(counter) - NotBefore) < 0) {
    return false;
  }
  return !TimeKind || !(clocks[TimeKind - 1]() + Tolerance < Deadline);
}

// Runs up to the next wait: into a nested routine when one is awaited, and on with its caller when it ends.
void Fiber::Run() {
  const Component* host = Host;
  IsOnCallStack = true;
  try {
    bool goOn = !HasCondition || HasLostAnOwner() || Apart->Condition();
    while (goOn && Host) {
      if (!Innermost || HasLostAnOwner()) {
        Stop();
        break;
      }
      ClearWait();
      const Routine::Frame frame = Innermost.Body;
      frame.resume();
      if (frame.promise().Thrown) std::rethrow_exception(frame.promise().Thrown);
      if (frame.done()) Pop();
      // On into a routine that it now awaits, or back into the one that awaited it.
      goOn = Innermost.Body != frame;
    }
  } catch (...) {
    ReportCaught(host, "a routine");
    Stop();
  }
  IsOnCallStack = false;
  if (!Host) Release();
  List();
}

void Fiber::Prefetch(int stage) const {
  if (stage == 3) return PrefetchLines(this, sizeof(Fiber));
  if (stage == 2) {
    if (HasCondition || !CallersFollow) __builtin_prefetch(Apart.get());
    if (Host) __builtin_prefetch(Host);
    return;
  }
  // Its promise, and the body's first locals after it.
  if (Innermost) PrefetchLines(Innermost.Body.address(), 128);
  if (Host && Host->OwningNode) Host->OwningNode->PrefetchLocal();
}

void Fiber::ResumeAll(Phase phase) {
  ++passes[static_cast<int>(phase)];
  const uint64_t counter = CounterOf(phase);
  // Each woken fiber's reads lie apart from the others', and its routine runs too long for the processor to reach the
  // next one's on its own. So the walk keeps the places of the next ones that their copies call due, a few stages
  // deep, and asks for each in turn: the farthest the fiber, then what it points to. Those places are the walk's own
  // list of whom to wake, so each copy is read once a walk: a copy changes only when its own fiber runs or stops, and a
  // stopped fiber is told by its host, which the walk asks of each before waking it.
  constexpr size_t Distance = 4;
  constexpr size_t Ring = 16;  // at least 3 * Distance
  std::array<size_t, Ring> ahead{};
  size_t found = 0;   // of the places in `ahead`, those written
  size_t passed = 0;  // and those taken by the walk
  size_t scanned = 0;
  const size_t count = fibers.size();
  const auto prefetch = [](size_t place, int stage) {
    if (place < listed.size()) listed[place]->Prefetch(stage);
  };
  const auto scan = [&] {
    for (; found - passed < 3 * Distance && scanned < count; ++scanned) {
      if (!sleepers[scanned].IsDue(phase, counter)) continue;
      ahead[found++ % Ring] = scanned;
      prefetch(scanned, 3);
    }
  };
  for (scan(); passed < found;) {
    const size_t i = ahead[passed++ % Ring];
    scan();
    if (found - passed >= 2 * Distance) prefetch(ahead[(passed + 2 * Distance - 1) % Ring], 2);
    if (found - passed >= Distance) prefetch(ahead[(passed + Distance - 1) % Ring], 1);
    Fiber& fiber = *listed[i];
    if (fiber.Host && fiber.IsDue(phase)) fiber.Run();
  }
  if (phase != Phase::EndOfFrame) return;
  // The stopped leave the list, and the others keep their order. Past the first gap each one kept is told its new
  // place, on a line of its own: the write is asked for well ahead, as the loop does little else. Until they are a
  // quarter of the list the stopped stay in it, where the walks pass over them: a crowd stops a few of its thousands
  // of fibers each frame, and closing each gap at once told every fiber started after it its new place.
  if (std::ranges::count_if(sleepers, &Sleeper::IsRunning) * 4 >= std::ssize(sleepers) * 3) return;
  constexpr size_t WriteAhead = 16;
  size_t kept = 0;
  for (size_t i = 0; i < fibers.size(); ++i) {
    if (kept != i && i + WriteAhead < fibers.size() && sleepers[i + WriteAhead].IsRunning) {
      __builtin_prefetch(&listed[i + WriteAhead]->Place, 1);
    }
    if (!sleepers[i].IsRunning) continue;
    if (kept != i) {
      fibers[kept] = std::move(fibers[i]);
      listed[kept] = listed[i];
      sleepers[kept] = sleepers[i];
      listed[kept]->Place = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  fibers.resize(kept);
  listed.resize(kept);
  sleepers.resize(kept);
}

void* Routine::promise_type::operator new(size_t size) { return RoutineArena().Take(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { RoutineArena().Give(frame, size); }

Routine::promise_type::Suspension Fiber::Suspend(Promise& promise, Phase phase, Wait wait) {
  Fiber& fiber = *promise.Runner;
  fiber.During = phase;
  fiber.NotBefore = CounterOf(phase) + 1;
  fiber.TimeKind = ClockOf(wait.Time);
  fiber.Deadline = wait.Deadline;
  if (wait.Condition) {
    if (!fiber.Apart) fiber.Apart = std::make_unique<Rest>();
    fiber.Apart->Condition = std::move(wait.Condition);
    fiber.HasCondition = true;
  } else if (fiber.HasCondition) {
    fiber.HasCondition = false;
    fiber.Apart->Condition = nullptr;
  }
  return {};
}

using Suspension = Routine::promise_type::Suspension;

Suspension Routine::promise_type::await_transform(NextFrame) { return Fiber::Suspend(*this, Fiber::Phase::Frame, {}); }
Suspension Routine::promise_type::await_transform(EndOfFrame) {
  return Fiber::Suspend(*this, Fiber::Phase::EndOfFrame, {});
}
Suspension Routine::promise_type::await_transform(PhysicsStep) {
  return Fiber::Suspend(*this, Fiber::Phase::PhysicsStep, {});
}

Suspension Routine::promise_type::await_transform(Seconds wait) {
  return Fiber::Suspend(*this, Fiber::Phase::Frame,
                        {.Time = Clock::PreciseNow, .Deadline = Clock::PreciseNow() + wait.Length});
}

Suspension Routine::promise_type::await_transform(RealSeconds wait) {
  return Fiber::Suspend(*this, Fiber::Phase::Frame,
                        {.Time = Clock::PreciseRealNow, .Deadline = Clock::PreciseRealNow() + wait.Length});
}

Suspension Routine::promise_type::await_transform(Until wait) {
  if (!Runner->Host) return {};
  if (wait.Condition()) return {.IsOver = true};
  return Fiber::Suspend(*this, Fiber::Phase::Frame, {.Condition = std::move(wait.Condition)});
}

Suspension Routine::promise_type::await_transform(RoutineHandle other) {
  return await_transform(Until{[other] { return !other.IsRunning(); }});
}

Suspension Routine::promise_type::await_transform(Routine nested) {
  if (!nested) return await_transform(NextFrame{});
  Runner->Push(std::move(nested));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = Target.lock();
  return fiber && fiber->Host && !fiber->HasLostAnOwner();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = Target.lock()) fiber->Stop();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Fiber::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() {
  while (!HostedFibers.empty()) HostedFibers.back()->Stop();
}

namespace Routines {

void AfterPhysicsStep() { Fiber::ResumeAll(Fiber::Phase::PhysicsStep); }
void AfterEachFrame() { Fiber::ResumeAll(Fiber::Phase::Frame); }
void AtEndOfFrame() { Fiber::ResumeAll(Fiber::Phase::EndOfFrame); }

void Reset() {
  sleepers.clear();
  listed.clear();
  for (const auto& fiber : std::exchange(fibers, {})) fiber->Stop();
}

// As the walks see them, so that a fiber whose copy beside the list lags behind it is counted too.
int Count() { return static_cast<int>(std::ranges::count_if(sleepers, &Sleeper::IsRunning)); }

}  // namespace Routines
