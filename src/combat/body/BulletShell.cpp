/*
 * Throws a spent shell from a weapon, lets it land and then removes it. CreateShell takes one from
 * the pool, sets it up and starts a bounce or a drop according to its type. Both choose a landing
 * point in To, fly there in a random time and finish in Land, which plays the sound, lets the
 * shell slide or rest, and sets the removal delay. The flights read Owner and From, so Init has to
 * come before them.
 */
#include "combat/body/BulletShell.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "data/weapons/ShellInfo.h"
#include "engine/render/SortingGroup.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(BulletShell);

namespace {

constexpr float kFlightSpin = 10, kSlideSpin = 5;  // degrees a frame

float EitherWay() { return Util::Rand(50, 100) ? 1.0f : -1.0f; }

}  // namespace

void BulletShell::Describe(Schema<BulletShell>& schema) { FIELDS(Sprite, SG); }

Ref<BulletShell> BulletShell::CreateShell(Ref<BaseChar> owner, Shared<const ShellInfo> data, Vec3 pos,
                                          int sortingOrder) {
  // Without data nothing is taken from the pool, and the caller gets an empty reference.
  const Ref<BulletShell> shell = data ? ObjectPool::Spawn<BulletShell>(pos, ObjectManager::Node(), true) : nullptr;
  if (!shell) return {};
  shell->Init(owner, data, pos);
  // A drop keeps this order, while a bounce replaces it at every step of its flight.
  shell->SetSorting(SortingLayerUtil::OBJECT_ID(), sortingOrder + data->Sorting);
  const eShellType type = data->ShellType;
  if (type == eShellType::ShootBounce || type == eShellType::ReloadBounce) shell->Bounce();
  if (type == eShellType::ShootDrop || type == eShellType::ReloadDrop) shell->Drop();
  return shell;
}

void BulletShell::Init(Ref<BaseChar> owner, Shared<const ShellInfo> data, Vec3 pos) {
  Owner = owner;
  Data = data;
  From = pos;
  if (!data) return;
  SpriteCollectionExtension::SetSprite(Sprite, "Game", data->Resource);
  GetNode().SetLocalScale(Vec3(data->Scale));
}

Routine BulletShell::_Bounce() {
  const Vec2 feet = Owner->GetNode().Position();
  To = feet + Vec2{Rng::Float(-2, 2), Rng::Float(-1, 1)};
  // The point at foot level below where the shell came out, from which its path over the ground is
  // measured.
  const Vec2 ground(From.x, feet.y);
  // This is a control point that the curve does not reach: 2 units above the middle, it lifts the
  // shell 1 unit there.
  const Vec2 apex = (From + To) / 2.0f + Vec2(0, 2);
  const float spin = EitherWay();
  const float duration = Rng::Float(0.5f, 1);
  for (float time = 0; time < duration; time += Clock::Delta()) {
    const float progress = time / duration;
    GetNode().SetLocalPosition(Util::BezierCurve(progress, ToVec3(From), ToVec3(apex), ToVec3(To)));
    Turn(spin * kFlightSpin);
    // By the ground that it passes over, not by its height.
    SetSortingOrder(GameUtil::CalSortingOrder(ToVec3(Math::Blend(ground, To, progress))));
    co_await NextFrame{};
  }
  co_await Land(spin);
}

Routine BulletShell::_Drop() {
  // Falls to the height of the owner's feet, at most 0.25 to either side.
  To = {From.x + Rng::Float(-0.25f, 0.25f), Owner->GetNode().Position().y};
  const float spin = EitherWay();
  const float duration = Rng::Float(0.2f, 0.3f);
  for (float time = 0; time < duration; time += Clock::Delta()) {
    GetNode().SetLocalPosition(ToVec3(Math::Blend(From, To, time / duration)));
    Turn(spin * kFlightSpin);
    co_await NextFrame{};
  }
  co_await Land(spin);
}

Routine BulletShell::Land(float spin) {
  // The flight loops end before their progress reaches 1, so the shell is set exactly on its
  // landing point here.
  GetNode().SetLocalPosition(ToVec3(To));
  PlaySound();
  const float duration = Rng::Float(0.1f, 0.5f);
  if (Util::Rand(50, 100)) {
    spin *= EitherWay();
    // The slide carries on in the direction of the flight, at 0.1 to 0.3 units a second.
    const Vec3 velocity = ToVec3(Math::Normalize(To - From) * Rng::Float(0.1f, 0.3f));
    for (float time = 0; time < duration; time += Clock::Delta()) {
      GetNode().Move(velocity * Clock::Delta());
      // The spin fades to nothing over the slide; halfway through it is 2.5 degrees a frame.
      Turn(spin * kSlideSpin * (1 - time / duration));
      co_await NextFrame{};
    }
  } else {
    co_await Seconds{duration};
  }
  // Takes off the time already spent, so the shell goes about 1 to 1.2 seconds after landing: a
  // slide of 0.4 leaves 0.6 plus up to 0.2.
  DelayRemove(1 - duration + Rng::Float(0, 0.2f));
}

// Follows the clock's scale: at 0.5 the flight spin of 10 degrees becomes 5.
void BulletShell::Turn(float degreesPerFrame) { GetNode().TurnAboutOwnAxes({0, 0, degreesPerFrame * Clock::Scale()}); }

void BulletShell::PlaySound() {
  if (Data && !Data->Sound.empty()) SoundManager::PlaySound(Util::Rand(Data->Sound), NodeRef(), 1);
}

void BulletShell::SetSortingLayer(int layer) { SG->SortingLayerId = layer; }

void BulletShell::SetSortingOrder(int order) { SG->SortingOrder = order; }

void BulletShell::Remove() {
  // The sprite is cleared before the shell goes back to the pool; Init sets a new one at the next
  // use.
  SpriteCollectionExtension::Reset(Sprite);
  SimplePoolObj::Remove();
}
