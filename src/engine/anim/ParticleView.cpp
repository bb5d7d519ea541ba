#include "engine/anim/ParticleView.h"

#include "engine/core/Prefetch.h"
#include "engine/render/SpriteSheet.h"

REGISTER_COMPONENT(ParticleView);

namespace {

constexpr float SimulateStep = 1.0f / 20;
constexpr float SwayRate = 2.5f;  // radians a second

float Within(Vec2 range) { return range.x == range.y ? range.x : Rng::Float(range.x, range.y); }
float Factor(const KeyCurve& curve, float t) { return curve.Keys.empty() ? 1 : curve.Evaluate(t); }

}  // namespace

void ParticleView::Describe(Schema<ParticleView>& schema) {
  schema.Inherit<Drawable>();
  FIELDS(PlayOnEnable, Loop, Delay, Duration, Rate, Bursts, MaxCount, SimulationSpeed, Unscaled, InWorldSpace);
  FIELDS(Area, Radius, Life, Speed, Direction, Spread, Size, Angle, Spin, Gravity, Drag, Sway);
  FIELDS(Sprites, Animate, FaceMotion, Stretch, Colors, SizeCurve, AlphaCurve);
  OPERATIONS(Play, Stop, Restart);
}

void ParticleView::WhenLoaded() {
  if (Sprites.empty() || Duration <= 0) throw std::runtime_error("particles need a sprite and a duration above 0");
  for (const std::string& path : Sprites) {
    if (!SpriteSheet::Sprite(path)) throw std::runtime_error("unknown sprite " + path);
  }
  for (const Burst& burst : Bursts) {
    if (burst.Time < 0 || burst.Time >= Duration) throw std::runtime_error("a burst lies outside the duration");
  }
}

void ParticleView::WhenEnabled() {
  Drawable::WhenEnabled();
  GetNode().ReportMoves();
  OwnGravity = Vec2(std::numeric_limits<float>::quiet_NaN());
  Particles.clear();
  Emitting = false;
  if (PlayOnEnable) Begin();
}

std::vector<Ref<ParticleView>> ParticleView::Family() const { return GetNode().GetAllBelow<ParticleView>(); }

void ParticleView::Begin() {
  Emitting = true;
  SetHooksIdle(false);
  Time = -Delay;
  Owed = 0;
}

void ParticleView::Play() {
  for (const auto& system : Family()) system->Begin();
}

void ParticleView::Stop() {
  for (const auto& system : Family()) system->Emitting = false;
}

void ParticleView::Clear() {
  for (const auto& system : Family()) system->Particles.clear();
}

void ParticleView::Restart() {
  Clear();
  Play();
}

void ParticleView::Simulate(float seconds) {
  Restart();
  for (const auto& system : Family()) {
    for (float left = seconds; left > 0; left -= SimulateStep) system->Advance(std::min(left, SimulateStep));
  }
}

// The particles, which a step moves one after another, and while the view emits, its clock and the bursts that it
// counts.
void ParticleView::PrefetchHook() const {
  if (Emitting) __builtin_prefetch(Bursts.data());
  PrefetchLines(Particles.data(), std::min(Particles.size(), size_t{16}) * sizeof(Particle));
}

void ParticleView::EachFrame() { Advance((Unscaled ? Clock::RealDelta() : Clock::Delta()) * SimulationSpeed); }

// A view keeps no drawn record (Keep is the drawable's own), so there is none to forget here: its node reports moves
// only so that the gravity along it is worked out again.
void ParticleView::WhenMoved() { OwnGravity = Vec2(std::numeric_limits<float>::quiet_NaN()); }

Vec2 ParticleView::GravityAlongNode() {
  if (std::isnan(OwnGravity.x)) {
    const Affine place = Placement();
    const Vec2 across = Math::Normalize(place.X), up = Math::Normalize(place.Y);
    OwnGravity = Vec2(glm::dot(Gravity, across), glm::dot(Gravity, up));
  }
  return OwnGravity;
}

// A view that neither emits nor holds particles stays so until it is played (Begin), so its frames are idle until then.
void ParticleView::Advance(float seconds) {
  if (!Emitting && Particles.empty()) return SetHooksIdle(true);
  if (!(seconds > 0)) return;
  const Vec2 gravity = InWorldSpace ? Gravity : GravityAlongNode();
  for (Particle& particle : Particles) Move(particle, seconds, gravity);
  std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
  // What is due is mostly nothing, and then the cap is not read.
  if (const int due = CountDue(seconds); due > 0) Emit(std::min(due, MaxCount - Count()));
  // A view with work was not idle, so only the change is told, and a busy frame reads nothing of the first line.
  if (!Emitting && Particles.empty()) SetHooksIdle(true);
}

void ParticleView::Move(Particle& particle, float seconds, Vec2 gravity) const {
  particle.Age += seconds;
  particle.Velocity = (particle.Velocity + gravity * seconds) / (1 + Drag * seconds);
  particle.Position += particle.Velocity * seconds;
  particle.Angle += particle.Spin * seconds;
  if (Sway != 0) particle.Position.x += Sway * seconds * std::sin(particle.Age * SwayRate + particle.Lot * 100);
}

int ParticleView::CountDue(float seconds) {
  int due = 0;
  // One turn for each pass through the duration that the step touches.
  while (Emitting && Duration > 0) {
    const float from = Time, to = std::min(from + seconds, Duration);
    for (const Burst& burst : Bursts) due += burst.Time >= from && burst.Time < to ? burst.Count : 0;
    Owed += Rate * std::max(to - std::max(from, 0.0f), 0.0f);
    Time = to;
    if (to < Duration) break;
    seconds -= to - from;
    Time = 0;
    Emitting = Loop;
  }
  // A view that neither loops nor has a rate has nothing left to emit once its last burst is out, and ends its emission
  // there, not at the end of its duration: many of a fight's views are one burst at the start of a tenth of a second,
  // whose particles live a few frames, and the frames left to such a view would only count its bursts again.
  if (Emitting && !Loop && Rate == 0 &&
      std::ranges::none_of(Bursts, [this](const Burst& burst) { return burst.Time >= Time; })) {
    Emitting = false;
  }
  const int whole = Math::ToInt(Owed);
  Owed -= static_cast<float>(whole);
  return due + whole;
}

void ParticleView::Emit(int count) {
  if (count <= 0) return;
  const Affine place = InWorldSpace ? Placement() : Affine();
  for (int i = 0; i < count; ++i) {
    Particle born;
    born.Position.x = Within(Vec2(-0.5f, 0.5f) * Area.x);
    born.Position.y = Within(Vec2(-0.5f, 0.5f) * Area.y);
    if (Radius > 0) born.Position += Rng::InUnitCircle() * Radius;
    const float heading = Direction + Within(Vec2(-0.5f, 0.5f) * Spread);
    born.Velocity = Math::DirectionAt(heading) * Within(Speed);
    born.Life = std::max(Within(Life), 0.001f);
    born.Size = Within(Size);
    born.Angle = Within(Angle);
    born.Spin = Within(Spin);
    born.Lot = Rng::Float(0, 0.999f);
    if (InWorldSpace) {
      born.Position = place(born.Position);
      born.Velocity = place(born.Velocity) - place.Origin;
      born.Size *= Math::Length(place.Y);
    }
    Particles.push_back(born);
  }
}

Rgba ParticleView::ColorAt(float t) const {
  if (Colors.size() < 2) return Colors.empty() ? Rgba::White : Colors.front();
  const float place = t * static_cast<float>(Colors.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), Colors.size() - 2);
  return Math::Blend(Colors[index], Colors[index + 1], place - static_cast<float>(index));
}

void ParticleView::Draw(DrawList& list) {
  if (!IsDrawnByWidget) DrawIn(list, InWorldSpace ? Affine() : Placement(), Rgba::White);
}

void ParticleView::DrawIn(DrawList& list, const Affine& space, Rgba tint) {
  if (Particles.empty() || Sprites.empty()) return;
  if (Pictures.empty()) {
    for (const std::string& path : Sprites) Pictures.push_back(SpriteSheet::Sprite(path));
  }
  for (const Particle& particle : Particles) {
    const float t = particle.Age / particle.Life;
    const auto index = static_cast<size_t>((Animate ? t : particle.Lot) * static_cast<float>(Pictures.size()));
    const auto& picture = Pictures[std::min(index, Pictures.size() - 1)];
    if (!picture) continue;
    const Vec2 along = Math::DirectionAt(particle.Angle + (FaceMotion ? Math::AngleOf(particle.Velocity) : 0));
    const Vec2 size = Stretch * particle.Size * Factor(SizeCurve, t);
    Rgba color = ColorAt(t) * tint;
    color.a *= Factor(AlphaCurve, t);
    list.AddSprite(*picture, space * Affine(along * size.x, Vec2(-along.y, along.x) * size.y, particle.Position),
                   color);
  }
}
