// A projectile's set-up, flight and end. What it does to whatever it touches is in Projectile.Hits.cpp.

#include "combat/fire/Projectile.h"

#include "combat/ObjectManager.h"
#include "combat/body/BulletTracer.h"
#include "combat/body/Shadow.h"
#include "combat/fire/ShotTags.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/FireInfo.h"
#include "data/weapons/ProjectileInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SortingGroup.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Ranges.h"
#include "presentation/Sorting.h"

namespace {

constexpr float kSpinUnit = 50;          // Degrees a second for each 1 of a row's Rotate.
constexpr float kOrderPerHeight = 1000;  // Keeps a shot in front of whoever it passes.

}  // namespace

Ref<Projectile> Projectile::Of(Ref<TriggerShape> trigger) {
  if (!trigger) return {};
  const SceneNode& node = trigger->GetNode();
  // The trigger sits on the look, which LoadResource hangs below the projectile, so the search
  // goes upwards from it. The tag is tested first, so other triggers skip the search.
  const Ref<Projectile> p =
      std::ranges::find(kShotTags, node.Tag) != kShotTags.end() ? node.GetAbove<Projectile>() : nullptr;
  return p && p->IsValid() ? p : nullptr;
}

const ProjectileInfo& Projectile::Row() const {
  static const ProjectileInfo none;
  return ProjectileData ? *ProjectileData : none;
}

int Projectile::Piercing() const { return Row().Piercing; }
bool Projectile::IsExplosion() const { return Row().IsExplosion; }
bool Projectile::IsFireProjectile() const { return Row().IsFireProjectile; }
bool Projectile::IsExFireProjectile() const { return Row().IsExFireProjectile; }
bool Projectile::IsEndFireProjectile() const { return Row().IsEndFireProjectile; }
float Projectile::ExploRange() const { return Util::ConvertWP(ProjectileData ? float(Row().ExploRangeMax) : 1); }
eProjectileMoveType Projectile::MoveType() const { return Row().MoveType; }
eProjectileType Projectile::ProjectileType() const { return Row().ProjectileType; }

// A row sets its reach either directly or as Duration times Speed. With Duration 2, Speed 10 and
// no added range that is 20, and an overshoot of 0.1 makes it a random value from 20 to 22.
float Projectile::Distance() const {
  const float own = Row().IsDistanceType ? Util::ConvertWP(float(Row().Distance)) : Row().Duration * Speed;
  const float least = own + Util::ConvertWP(AddRange);
  const float overshoot = WeaponData ? WEAPON_INFO::GetDurationPenalty(WeaponData, AimPenalty) : 0;
  return overshoot == 0 ? least : Rng::Float(least, least * (1 + overshoot));
}

Vec3 Projectile::Lerp(Vec3 a, Vec3 b, float t, float p) {
  const Vec3 third = (b - a) / 3.f;
  const Vec3 along = Math::Normalize(b - a);
  // The last factor, along.x, turns the lift upwards for throws to the left as well, and fades it
  // out for steep ones. From (0, 0) to (9, 0) with p at 1, the inner control points are (3, 3) and
  // (6, 3), so the arc is 2.25 high halfway.
  const Vec3 lift = Vec3(-along.y, along.x, 0) * (Math::Length(third) * p * along.x);
  return Util::BezierCurve(t, a, a + third + lift, b - third + lift, b);
}

// ---- Set-up ----

void Projectile::Init(const FireParams& p) {
  BaseObject::Init();
  // Must come before the fields are filled, as a projectile from the pool still holds the numbers
  // of its last flight.
  ResetData();
  Params = p;
  Owner = p.Owner;
  Camp = p.Camp;
  SetPos(p.Pos);
  Dir = ToVec3(p.Dir);
  Damage = p.Damage;
  Control = p.Control;
  AimPenalty = p.AimPenalty;
  WeaponData = p.WeaponData;
  FireData = p.FireData;
  ProjectileData = FireData ? FIRE_INFO::GetProjectile(FireData) : nullptr;
  Target = p.Target;
  BulletData = ITEM_INFO::Get(p.BulletID);
  TracerType = p.TracerType;
  // This and the added range are read once, at launch, and stay as they are if the owner goes.
  // GetValue asks the owner anew each time.
  HeadShotDamage = Owner ? Owner->GetHeadShotDamage() : 0;
  AddRange = Owner ? Owner->GetAddRange() : 0;
  FixDir = p.FixDir;
  SparesTheSquad = p.SparesTheSquad;
  InitData();
}

// Only what Init and InitData do not always set.
void Projectile::ResetData() {
  DotDmg = PiercingRemain = AddOrder = 0;
  GroundHeight = Accel = CurDistance = 0;
  From = GroundDir = GroundFrom = GroundTo = {};
  AddFireData = ExAddFireData = EndAddFireData = nullptr;
  DamagedOjbs.clear();
  // InitSG switches this group off for a look that has groups of its own, and does not run at all
  // when no look is found.
  Util::GetComponent(this, SG)->SetComponentEnabled(true);
}

void Projectile::InitData() {
  if (!Owner || !ProjectileData) return Remove();
  const ProjectileInfo& row = Row();
  // Worked out before Damage is scaled, since both rates apply to the damage that came in. With
  // 100, a DotDmg of 0.1 and a ProjectileDmgRate of 0.5, they come to 10 and 50; the other way
  // round the tick would be 5.
  DotDmg = Math::RoundToInt(row.DotDmg * float(Damage));
  Damage = Math::RoundToInt(row.ProjectileDmgRate * float(Damage));
  Speed = row.Speed * (1 + Owner->GetProjectileSpeed());
  // The owner's piercing adds hits here but does not change Piercing(), which decides whether a
  // target can be hurt again.
  PiercingRemain = row.Piercing + GetValue<int>(eOptionType::Piercing);
  SetScale(row.Scale);

  if (IsMelee()) {
    // A swing is set down at the weapon's full reach and keeps its aim, without spread.
    GetNode().Move(Dir * Util::ConvertWP(WeaponData ? float(WeaponData->Range) : 0));
  } else {
    // A fixed-angle row is turned from straight up the screen, whatever the aim.
    const Vec3 axis = FireData->IsFixAngle ? Vec3(0, 1, 0) : Dir;
    Dir = Extension::Rotate(axis, FIRE_INFO::GetAngle(FireData, Control, AimPenalty));
  }
  LoadResource();

  // Params still holds the damage from before the scaling above: this projectile may do 50 while
  // its children's ParentData says 100.
  if (row.IsFireProjectile) AddFireData = FireProjectileData::Create(row.AddFireID, Params);
  if (row.IsExFireProjectile) ExAddFireData = FireProjectileData::Create(row.ExAddFireID, Params);
  if (row.IsEndFireProjectile) EndAddFireData = FireProjectileData::Create(row.EndAddFireID, Params);
  if (row.IsShadow) MyShadow = Shadow::Create(Vec3(row.ShadowScale), GetNode().Position(), {});

  UpdateLook();
  // Comes after the spread, because the row's offset is placed along the final Dir.
  GetNode().Move(FIRE_INFO::GetLocation(FireData, Dir));
}

void Projectile::LoadResource() {
  Resource = ObjectPool::Spawn(Row().Resource, {}, {}, Vec3(1), NodeRef());
  if (!Resource) return;
  ResourceCol = Resource->Get<TriggerShape>();
  // Set both ways, because a pooled look may come back with its trigger on or off.
  if (ResourceCol) ResourceCol->SetComponentEnabled(Row().IsCollision);
  InitSG();
}

void Projectile::InitSG() {
  ChildSGList = Resource->GetAllBelow<SortingGroup>();
  // Must come before the filter below: the projectile's own group gives way to any group in the
  // look, even one on another layer. Only those on the Object layer then follow its sorting order.
  SG->SetComponentEnabled(ChildSGList.empty());
  std::erase_if(ChildSGList, [](const auto& group) { return group->SortingLayerId != SortingLayerUtil::OBJECT_ID(); });
}

void Projectile::UpdateTracer() {
  const eTracerType type = TracerType != eTracerType::None ? TracerType : Row().TracerType;
  if (type != eTracerType::None) Tracer = BulletTracer::Create(this, type);
}

Ref<Projectile> Projectile::SetHeight(float height) {
  GroundHeight = height;
  if (MyShadow) MyShadow->SetPos(GroundFrom = GroundPos());
  return this;
}

// ---- Sorting ----

int Projectile::SortingOrder() const { return SG->SortingOrder; }
void Projectile::SetSortingLayer(int layer) { SG->SortingLayerId = layer; }

void Projectile::SetSortingOrder(int order) {
  // Callers pass the plain order. AddOrder goes on here, so the owner's height still counts when
  // _Move sorts the shot again at each step.
  SG->SortingOrder = order + AddOrder;
  for (const auto& group : ChildSGList) group->SortingOrder = order + AddOrder;
}

void Projectile::UpdateSorting(bool sorting) {
  // An owner at height 0.5 puts the shot 500 in front.
  if (sorting && Owner) AddOrder = Math::RoundToInt(Owner->Height() * kOrderPerHeight);
  SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder(GroundPos()));
}

// ---- Flight ----

void Projectile::Play(bool sorting) {
  UpdateSorting(sorting);
  // Only now is it where it starts from: a dropped one has been lifted into the sky.
  UpdateTracer();
  if (ResourceCol && ResourceCol->IsComponentEnabled()) ResourceCol->StartSweep();
  // A melee with no Duration has nothing to wait for and can be over before StartRoutine returns.
  // The reference is then empty, and no child fire starts on a removed projectile.
  const LifeRef<Projectile> flight = this;
  // Ground patches share the melee routine: they stay in place for their Duration and then end.
  StartRoutine(IsMelee() || IsGround() ? _Melee() : _Move());
  if (flight && AddFireData) StartRoutine(_UpdateFire());
}

Routine Projectile::_Melee() {
  if (Row().Duration > 0) co_await Seconds{Row().Duration};
  EndMove();
}

Routine Projectile::_Move() {
  // Read once, so the time limit stays the same through the flight even when the aim makes
  // Distance vary. Accel is not counted. Without speed the limit is 0, which still allows one
  // step.
  const float duration = Speed > 0 ? Distance() / Speed : 0;
  InitMove();
  for (float updateTime = 0; updateTime <= duration && CheckDistance(); updateTime += Clock::StepLength) {
    UpdateAccel(updateTime);
    UpdateMove(updateTime, duration);
    SetSortingOrder(GameUtil::CalSortingOrder(GroundPos()));
    co_await PhysicsStep{};
  }
  EndMove();
}

void Projectile::InitMove() {
  From = ToVec3(GetNode().Position());
  GroundFrom = ToVec3(GroundPos());
  GroundTo = GroundFrom + Dir * Distance();
  GroundDir = Math::Normalize(GroundTo - GroundFrom);
}

bool Projectile::CheckDistance() const {
  // Only distance-type rows and guided shots have this limit; the rest end by time alone. This
  // class just resets CurDistance, so an UpdateMove that overrides the empty one has to add to it.
  return (!Row().IsDistanceType && MoveType() != eProjectileMoveType::Guided) || CurDistance < Distance();
}

void Projectile::UpdateAccel(float updateTime) {
  // The gain builds up step by step: an Accel of 5 over a window of one second adds about 5 to the
  // speed, which stays after the window closes.
  if (Util::Compare(updateTime, Row().AccelStartTime, Row().AccelEndTime)) Accel += Clock::StepLength * Row().Accel;
}

void Projectile::UpdateLook() {
  // A zero Dir has no angle, so the look is turned to 180.
  if (!Row().IsFireFixRotate) SetRot(Dir == Vec3() ? 180 : Math::AngleOf(Dir));
}

bool Projectile::UpdatRotate() {
  if (Row().Rotate == 0) return false;
  const float turn = Clock::StepLength * Row().Rotate * kSpinUnit;
  // The spin is mirrored, so a shot to the right turns the opposite way from one to the left. A
  // Rotate of 2 is 100 degrees a second.
  GetNode().TurnAboutOwnAxes({0, 0, Dir.x > 0 ? -turn : turn});
  return true;
}

Routine Projectile::_UpdateFire() {
  do {
    // Even a loop with no pause waits a frame.
    if (Row().IsLoopFIre && Row().FireTime <= 0) co_await Seconds{0};
    // _Fire waits only for a time above 0, so without the pause above a loop would never give
    // control back. A looping row goes on until Remove stops its routines; any other fires once.
    co_await _Fire(Row().FireTime, AddFireData);
  } while (Row().IsLoopFIre);
}

Routine Projectile::_Fire(float fireTime, Shared<FireProjectileData> data) {
  if (!data) co_return;
  if (fireTime > 0) co_await Seconds{fireTime};
  FireChildren(data);
}

void Projectile::FireChildren(Shared<FireProjectileData> data) {
  if (data) ObjectManager::Inst()->FireProjectile(this, data);
}

// ---- The end ----

void Projectile::EndMove() {
  // Unlike ExplodeOn, this shows the explosion even when nobody is hurt, and it lets go the end
  // children, not those of ExAddFireData.
  if (IsExplosion()) {
    DamageAround({});
    PlayExplosionEff();
  }
  FireChildren(EndAddFireData);
  OnEndEffect(GameUtil::CalSortingOrder(GroundPos()));
  // Last, because it stops the routines and gives up the look, while the steps above still need
  // the projectile in place.
  Remove();
}

void Projectile::Remove() {
  // Several paths can end the same flight, so only the first call does the work and the look goes
  // back to the pool once.
  if (Removed) return;
  StopAllRoutines();
  RemoveObj();
  if (const Ref<BulletTracer> tracer = std::exchange(Tracer, {})) tracer->Despawn();
  BaseObject::Remove();
}

void Projectile::RemoveObj() {
  ResourceCol = nullptr;
  ChildSGList.clear();
  // The reference is emptied as the look is handed back, so the projectile does not hold on to one
  // that another may take from the pool.
  ObjectPool::Despawn(std::exchange(Resource, {}));
  if (const Ref<Shadow> shadow = std::exchange(MyShadow, {})) shadow->Remove();
}
