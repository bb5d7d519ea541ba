// The manager's place in the scene, and the scattering of drops.

#include "combat/ObjectManager.h"

#include "combat/TargetManager.h"
#include "combat/fire/Projectile.h"
#include "data/maps/ZoneInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/physics/SolidWorld.h"
#include "engine/render/Camera.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/effects/PlayEffect.h"
#include "world/BgManager.h"
#include "world/CameraZoom.h"
#include "world/DropItemBox.h"
#include "world/WeatherEffects.h"

REGISTER_COMPONENT(ObjectManager);

namespace {

constexpr float kStartingView = 4;  // Half the height of the screen, in units.
constexpr float kVignette = 0.45f;

constexpr float kScatterMin = 0.2f, kScatterMax = 1.2f;
constexpr float kShortOfWall = 0.7f;  // The share of the way to a wall at which a box lands.
constexpr float kDropInterval = 0.2f;

template <class T>
void RemoveAllUnder(Ref<SceneNode> node) {
  for (const Ref<T>& object : node->GetAllBelow<T>(Among::All)) {
    // One may have taken another with it.
    if (object && object->GetNode().IsUnder(node)) object->Remove();
  }
}

Vec3 LandingNear(Vec3 start) {
  const Vec3 end =
      Util::AdjustPos(start + Util::RandCirclePos(Rng::Float(kScatterMin, kScatterMax)), *BaseChar::MoveRect);
  const Vec3 dir = Math::Normalize(end - start);
  const auto wall = SolidWorld::Raycast(start, dir, Math::Distance(start, end));
  return wall ? start + dir * wall->Distance * kShortOfWall : end;
}

Routine Scatter(Vec3 pos, float delay, std::vector<LifeRef<BaseDropItem>> drops) {
  const Vec3 start = Util::AdjustPos(ToVec3(pos), *BaseChar::MoveRect);
  for (const auto& drop : drops) {
    if (!drop) continue;
    drop->PlayDrop(start, LandingNear(start), delay);
    co_await Seconds{kDropInterval};
  }
}

}  // namespace

void ObjectManager::OnAwake() {
  // Every shot, shell, number and effect of a fight lives under this node, thousands at once in a crowd, and each
  // leaves it when it ends: their places mean nothing (they are drawn by their sorting, and found by their kind), so
  // one that leaves takes the last one's place instead of shifting all that came after it.
  GetNode().LetChildrenReorder();
  HighSpec = USER::Option()->Spec == eSpec::VERYHIGH;
  WeatherEffects::Enabled = HighSpec;
}

void ObjectManager::ClearObj() {
  if (!IsValid()) return;
  Inst()->StopAllRoutines();
  // A strike that was cut short would never take its mark off.
  if (TargetManager::IsValid()) TargetManager::Inst()->RemoveAllLockOn();
  RemoveAllUnder<PlayEffect>(Node());
  RemoveAllUnder<Projectile>(Node());
  RemoveAllUnder<SimplePoolObj>(Node());
}

void ObjectManager::InitCam() {
  if (const Ref<Camera> camera = Camera::Main()) camera->OrthographicSize = kStartingView;
}

void ObjectManager::UpdateVignette() {
  const Ref<Camera> camera = Camera::Main();
  if (!HighSpec || !camera) return;
  camera->VignetteIntensity = kVignette;
  camera->VignetteColor = ZONE_INFO::GetVignette(BgManager::Inst()->ZoneData);
}

void ObjectManager::OnChangeRange(float range) { CameraZoom::Play(range, true); }

void ObjectManager::Drop(Vec3 pos, float delay, Ref<BaseDropItem> drop) { StartRoutine(Scatter(pos, delay, {drop})); }

void ObjectManager::Drop(Vec3 pos, Shared<const MonsterInfo> monsterData, bool isNight, float delay) {
  Drop(pos, MONSTER_INFO::GetDropItems(monsterData, isNight), delay);
}

void ObjectManager::Drop(Vec3 pos, const std::vector<RewardItemData>& rewards, float delay) {
  int64_t key = GameUtil::CreateKey();
  std::vector<LifeRef<BaseDropItem>> boxes;
  for (const RewardItemData& reward : rewards) {
    const auto box = DropItemBox::Create(pos.x, pos.y, reward.ID, reward.Count, reward.Quality);
    if (box) boxes.push_back(box->SetKey(key++));
  }
  StartRoutine(Scatter(pos, delay, std::move(boxes)));
}
