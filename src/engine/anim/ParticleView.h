#pragma once

#include "engine/render/Drawable.h"

struct SpriteDef;

// Emits, moves and draws particles. An effect is a tree of these, which are played and stopped together. Lengths are in
// the node's own space, so an effect follows its holder's scale, turn and mirroring; a range is [least, most] or one
// number. Under a GuiParticles widget they are drawn with the window instead of in the world.
class ParticleView : public Drawable {
 public:
  struct Burst {
    static void Describe(Schema<Burst>& schema) { FIELDS(Time, Count); }

    float Time = 0;  // within the duration
    int Count = 1;
  };

  static void Describe(Schema<ParticleView>& schema);

  // These act on the systems below this node too.
  // Emits from the beginning; live particles stay.
  void Play();
  // Ends the emission; live particles run out.
  void Stop();
  void Clear();
  void Restart();
  // Restarts, and runs this far ahead at once: weather that is already under way.
  void Simulate(float seconds);

  bool IsEmitting() const { return Emitting; }
  int Count() const { return static_cast<int>(Particles.size()); }

  // What a frame of a view with work reads starts on its fourth line (below), and on its third while it emits: not its
  // first, nor its node, unless the node has moved since the frame before.
  static constexpr size_t HookFirstLine = 3;

  void WhenLoaded() override;
  void EachFrame() override;
  void WhenMoved() override;
  void PrefetchHook() const override;
  void Draw(DrawList& list) override;
  // For GuiParticles: `space` leads from the particles' coordinates to the list's.
  void DrawIn(DrawList& list, const Affine& space, Rgba tint);

  // Laid out by what a frame reads, from the line that holds the end of the drawable's fields: of the views that a
  // fight walks, most are idle (no particles and not emitting), and most of the others hold a few particles that no
  // longer emit. The emission's clock and bursts fill the rest of the drawable's line, which only an emitting frame
  // reads; the next line holds all that a frame of a view that no longer emits reads (its flags, its flight and its
  // particles).
 private:
  struct Particle {
    Vec2 Position, Velocity;
    float Age = 0, Life = 1, Size = 1, Angle = 0, Spin = 0;
    float Lot = 0;  // 0..1: picks its sprite and the phase of its sway
  };
  float Time = 0;  // since the delay, within the duration

 public:
  // Emission
  float Duration = 1;
  float Rate = 0;  // a second
  std::vector<Burst> Bursts;

 private:
  bool Emitting = false;

 public:
  bool Unscaled = false;
  bool Loop = false;
  bool InWorldSpace = false;  // particles stay behind when the node moves
  float SimulationSpeed = 1;

 private:
  float Owed = 0;  // the part of a particle that the rate has built up

 public:
  // Flight
  float Drag = 0;  // speed lost each second, as a multiple of itself
  float Sway = 0;  // drift from side to side, in units a second
  Vec2 Gravity;    // along the world's axes

 private:
  // Gravity along the node's own axes, as last worked out from its placement; NaN until then and again once the node
  // has moved, so that a view whose node stays where it is does not read the node each frame.
  Vec2 OwnGravity{std::numeric_limits<float>::quiet_NaN()};
  std::vector<Particle> Particles;

 public:
  int MaxCount = 1000;
  bool PlayOnEnable = true;
  float Delay = 0;

  // Birth
  Vec2 Area;         // a box about the node...
  float Radius = 0;  // ...widened by a disc
  Vec2 Life{1};
  Vec2 Speed;
  float Direction = 90;  // degrees from +x
  float Spread = 360;    // the whole fan, in degrees
  Vec2 Size{1};          // times the sprite's own
  Vec2 Angle;
  Vec2 Spin;  // degrees a second

  // Look
  std::vector<std::string> Sprites;  // "<sheet>/<sprite>": each particle draws one...
  bool Animate = false;              // ...or goes through them all in its life
  bool FaceMotion = false;           // the sprite's +x points where it flies
  Vec2 Stretch{1};
  std::vector<Rgba> Colors;  // spread evenly over its life
  KeyCurve SizeCurve;        // these two go over life 0..1; empty is 1
  KeyCurve AlphaCurve;

  bool IsDrawnByWidget = false;

 protected:
  void WhenEnabled() override;

 private:
  std::vector<Ref<ParticleView>> Family() const;
  void Begin();
  void Advance(float seconds);
  Vec2 GravityAlongNode();
  void Move(Particle& particle, float seconds, Vec2 gravity) const;
  int CountDue(float seconds);
  void Emit(int count);
  Rgba ColorAt(float t) const;

  std::vector<Shared<const SpriteDef>> Pictures;
};
