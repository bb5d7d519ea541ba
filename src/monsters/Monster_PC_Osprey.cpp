/*
 * Creates the tilt-rotor and plays its landing and climb by moving the body of its skeleton view,
 * while the object itself stays at its ground point. The height of the body gives AddOrder, which
 * SetSortingOrder adds to the order it is handed, so the drawing order changes along with the
 * height.
 */
#include "monsters/Monster_PC_Osprey.h"

#include "combat/CharManager.h"
#include "engine/anim/SkeletonView.h"
#include "engine/anim/Tween.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "world/GameUtil.World.h"

REGISTER_COMPONENT(Monster_PC_Osprey);

namespace {

constexpr float kAirborneY = 0.5f;  // of the body, above the ground point
constexpr float kLandedY = -0.5f;
constexpr float kLandingTime = 1;

Ref<Monster_PC_Osprey> Make(const std::string& monsterID, int level) {
  const Ref<EnemyChar> made = GameUtil::CreateMob(monsterID, level, {}, true);
  const Ref<Monster_PC_Osprey> osprey = made.As<Monster_PC_Osprey>();
  // A mob of another class is deleted here, as the caller gets an empty reference and could not
  // remove it.
  if (made && !osprey) CharManager::DeleteChar(made);
  return osprey;
}

}  // namespace

void Monster_PC_Osprey::Describe(Schema<Monster_PC_Osprey>& schema) {
  schema.Inherit<Monster_PC_Aircraft>();
  FIELDS(LandingCurve);
}

Ref<Monster_PC_Osprey> Monster_PC_Osprey::Create() {
  const Shared<UserNPC> npc = USER::GetNPC("3007", false);
  if (!npc || npc->Grade <= 0) return {};
  return Make("OSPREY_1", npc->Grade);
}

Ref<Monster_PC_Osprey> Monster_PC_Osprey::CreateEMP() { return Make("OSPREY_2", 1); }

void Monster_PC_Osprey::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  // Cleared before the base call, so that an order set in there carries no offset from an earlier
  // landing.
  AddOrder = 0;
  Monster_PC_Aircraft::SetByData(data, level, pos);
  FaceRight();
}

void Monster_PC_Osprey::LoadAimAxis(float) { PlaceAimAxis(); }

void Monster_PC_Osprey::LoadShadow() { LoadBigShadow(); }

void Monster_PC_Osprey::SetSortingOrder(int order) { Monster_PC_Aircraft::SetSortingOrder(order + AddOrder); }

void Monster_PC_Osprey::UpdateAddOrder() {
  if (!Anim) return;
  const float y = Anim->GetNode().LocalPosition().y;
  // A height of 0.5 gives 0, a height of 0 gives -55, and -0.5 gives -110.
  AddOrder = Math::RoundToInt((kAirborneY - y) / (kAirborneY - kLandedY) * -110);
}

void Monster_PC_Osprey::PlayLanding(bool landing, bool immediately) {
  if (!Anim) return;
  const Ref<SceneNode> body = Anim->NodeRef();
  // One test covers four cases: a timed climb and an immediate landing begin low, a timed landing
  // and an immediate climb begin high. For the immediate ones this is also where the body stays.
  const float start = landing == immediately ? kLandedY : kAirborneY;
  Vec3 local = body->LocalPosition();
  local.y = start;
  body->SetLocalPosition(local);
  UpdateAddOrder();
  if (immediately) return;
  // In each step the offset is worked out before the sorting, which would otherwise use the height
  // of the step before.
  Tween::MoveY(body, landing ? kLandedY : kAirborneY, kLandingTime).With(LandingCurve).EachStep({this, [this] {
                                                                                                   UpdateAddOrder();
                                                                                                   UpdateSorting();
                                                                                                 }});
}
