/*
 * Creates the helicopter, slides its door, lets down its rope and works its door gun. PlayOpen
 * moves the door's node between two x values, and both rope calls share one spawn. For the gun,
 * UpdateTargetInfo measures the target from the aim axis, UpdateBattle checks distance and angle
 * before it plays a burst, and UpdateAim puts the aim on the target's centre.
 */
#include "monsters/Monster_PC_UH60.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/fire/FireData.h"
#include "engine/anim/SkeletonView.h"
#include "engine/anim/Tween.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "monsters/Rope.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "presentation/Sorting.h"
#include "world/GameUtil.World.h"

REGISTER_COMPONENT(Monster_PC_UH60);

namespace {

constexpr float kDoorTime = 1;
constexpr float kRopeTop = 4.2f;  // the door, above the ground point

}  // namespace

void Monster_PC_UH60::Describe(Schema<Monster_PC_UH60>& schema) {
  schema.Inherit<Monster_PC_Aircraft>();
  FIELDS(DoorCurve, DoorOpenX, DoorCloseX);
}

Ref<Monster_PC_UH60> Monster_PC_UH60::Create() {
  const Shared<UserNPC> npc = USER::GetNPC("3005", false);
  if (!npc || npc->Grade <= 0) return {};
  const Ref<EnemyChar> made = GameUtil::CreateMob("UH60_1", npc->Grade, {}, true);
  const Ref<Monster_PC_UH60> heli = made.As<Monster_PC_UH60>();
  // If the mob is of another class, nobody else would hold it once the empty reference is
  // returned, so it is deleted here.
  if (made && !heli) CharManager::DeleteChar(made);
  return heli;
}

void Monster_PC_UH60::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  Monster_PC_Aircraft::SetByData(data, level, pos);
  FaceRight();
}

void Monster_PC_UH60::SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo) {
  Monster_PC_Aircraft::SetupAnim(root, skeletonInfo);
  Door = Extension::SpawnBone(Anim, "bone2/body/uh60_door", root, FollowMode::Override);
}

void Monster_PC_UH60::LoadAimAxis(float) { PlaceAimAxis(); }

void Monster_PC_UH60::LoadShadow() { LoadBigShadow(); }

void Monster_PC_UH60::PlayOpen(bool open, bool immediately) {
  if (!Door) return;
  const float to = open ? DoorOpenX : DoorCloseX;
  Vec3 local = Door->LocalPosition();
  // A timed slide starts from the opposite end, wherever the door stood. With the default values,
  // opening puts it at -0.1 and slides it to 0.55, so opening twice plays the full slide twice.
  local.x = immediately ? to : (open ? DoorCloseX : DoorOpenX);
  Door->SetLocalPosition(local);
  if (immediately) return;
  const Ref<SceneNode> door = Door;
  Tween::MoveX(door, to, kDoorTime).With(DoorCurve).Then({door, [door] {
                                                            Tween::ShakeRotation(door, 0.5f, {0, 0, 2}, 10, 90, true);
                                                          }});
}

Ref<Rope> Monster_PC_UH60::SpawnRope() {
  const Vec3 at = GetNode().Position();
  const Ref<Rope> rope = ObjectPool::Spawn<Rope>(at + Vec3(0, kRopeTop, 0), ObjectManager::Node(), true);
  // One below the order of the ground point, so the rope sorts just under whatever has that
  // point's order.
  if (rope) rope->SetSortingOrder(GameUtil::CalSortingOrder(at) - 1);
  return rope;
}

void Monster_PC_UH60::PlayRope(bool reverse) {
  if (const Ref<Rope> rope = SpawnRope()) rope->Play(reverse);
}

Ref<Rope> Monster_PC_UH60::MakeRope() {
  const Ref<Rope> rope = SpawnRope();
  if (rope) rope->Make();
  return rope;
}

// ---- The door gun ----

void Monster_PC_UH60::UpdateTargetInfo() {
  // Without a valid target the last position, direction and length stay as they were.
  if (!IsValidTarget() || !AimAxis) return;
  const Vec3 axis = AimAxis->Position();
  TargetPos = Target->GetNode().Position();
  TargetDir = Math::Normalize(TargetPos - axis);
  TargetLen = Math::Distance(TargetPos, axis);
}

void Monster_PC_UH60::UpdateBattle(float targetLen, Vec3, Vec3 targetDir) {
  // The range in the data is in hundredths of the unit of targetLen: 800 there reaches 8 here.
  const float range = static_cast<float>(MainFireData->Range()) / 100;
  // Both distance limits still fire, but the angle limits are left out. A target along (1, -1, 0)
  // is 45 degrees off straight down and is fired at; one level with the gun, 90 degrees off, is
  // not.
  if (targetLen < 2 || targetLen > range || !ContainsAngle(targetDir, {0, -1, 0}, -60, 60)) return;
  UpdateAim();
  // These calls make up one attack: a quarter of a second on the target, the burst, then a second
  // that spaces it from the next.
  PlayDelay(0.25f, eAim::Follow);
  PlayFireCount(MainFireData->FireCount(), eAnimClipType::Shoot, MainFireData->FireRate(), eClipSpeed::Stretched,
                MainFireData, eAim::Follow, {0.05f});
  PlayDelay(1, eAim::Follow);
}

bool Monster_PC_UH60::ContainsAngle(Vec3 targetDir, Vec3 axis, float angleMin, float angleMax) {
  const float angle = Util::GetAngle(targetDir, axis);
  return angleMin < angle && angle < angleMax;
}

void Monster_PC_UH60::UpdateAim() {
  if (!IsValidTarget() || !Aim || !AimAxis || IsPlayRotateAim) return;
  const Vec3 centre = Target->Center();
  // A target almost on the axis gives no steady direction, so the aim stays where it was.
  if (Math::Distance(centre, AimAxis->Position()) < 0.1f) return;
  Aim->SetPosition(centre);
}
