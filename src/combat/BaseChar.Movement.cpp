#include "combat/BaseChar.h"

#include "combat/GameData.h"
#include "combat/body/CharPathfinder.h"
#include "data/common/CommonInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/physics/SolidWorld.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/Util.Geometry.h"

namespace {

constexpr std::string_view kMoveKey = "MoveAI", kCurveKey = "MoveAI_Curve", kKnockbackKey = "Knockback";
constexpr float kMoveMix = 0.2f;
constexpr float kDashDistance = 2.33f;
constexpr float kWallProbe = 0.1f;

// A dash or a knock-back: a distance that is used up over a time, at a pace that a curve shapes.
class Push {
 public:
  Push(KeyCurve curve, float distance, float duration)
      : Curve(std::move(curve)), Length(distance), Duration(duration) {}

  bool IsOver() const { return Time >= Duration; }
  bool IsSpent() const { return Done >= Length; }
  void Pass(float seconds) { Time += seconds; }

  // The distance to go in a step of that length.
  float Take(float seconds) {
    const float progress = Time / Duration;
    const float pace = progress > 0 ? Curve.Evaluate(progress) / progress : 0;
    const float step = std::min(pace * Length / Duration * seconds, Length - Done);
    Done += step;
    return step;
  }

 private:
  KeyCurve Curve;
  float Length, Duration;
  float Time = 0, Done = 0;
};

void Slide(BaseChar& c, Vec3 dir, float distance) {
  c.GetNode().SetPosition(ToVec3(c.GetNode().Position() + c.CalulatorDir(dir) * distance));
  // The wall is looked for a little way ahead only, so a hard push can carry the walker past a wall's face; inside it,
  // every step would be shut, so she is put back out on open ground.
  if (c.Pathfinder && c.Pathfinder->IsOverlap()) c.Pathfinder->Adjust();
  c.AdjustPos();
  c.UpdateSorting();
}

// A straight move takes the character off its path agent, and hands it back wherever it has ended.
void LeavePath(BaseChar& c, Vec3 dir) {
  c.UpdateMoveFlip(dir.x, false);
  c.MoveDir = dir;
  c.Pathfinder->SetLock(true, false);
}

void RejoinPath(BaseChar& c) {
  c.Pathfinder->SetLock(false, true);
  c.Pathfinder->SetPos(c.GetNode().Position(), true);
}

}  // namespace

// ---- Place ----

void BaseChar::SetMoveRect(const Rect2& bgMoveRect) {
  MoveRect = bgMoveRect;
  SpawnRect = Rect2::Around(bgMoveRect.Center(), bgMoveRect.Size() * 0.95f);
}

void BaseChar::AdjustPos() { GetNode().SetPosition(Util::AdjustPos(GetNode().Position(), *MoveRect, true)); }

void BaseChar::SetPos(Vec3 pos) {
  AnimObject::SetPos(pos);
  if (Pathfinder && Pathfinder->Adjust()) UpdateSorting();
}

Vec3 BaseChar::CalulatorDir(Vec3 dir) {
  const Vec2 pos = GetNode().Position();
  const Layers::Mask walls = Layers::MaskOf("Background");
  auto hit = SolidWorld::Raycast(pos + Vec2(dir) * kWallProbe, dir, kWallProbe, walls);
  if (!hit) return dir;
  // Within a probe's length of a wall the probe starts inside it, where the cast knows no face and gives back the
  // step's own way, so a walker pushing along the wall at a slant stood fast by it; the face is found from her feet.
  if (hit->Distance <= 0) {
    if (const auto face = SolidWorld::Raycast(pos, dir, kWallProbe, walls)) hit = face;
  }
  const Vec2 n = hit->Normal;
  const bool clockwise = std::abs(n.x) > std::abs(n.y) ? dir.y * n.x < 0 : dir.x * n.y > 0;
  Vec2 along = Math::Normalize(clockwise ? Vec2(n.y, -n.x) : Vec2(-n.y, n.x));
  // Against a round solid the side picked by the axes may run back against the step, which slides the walker to the
  // point straight ahead of it, where it stalls; it goes round the way it was heading.
  if (glm::dot(along, Vec2(dir)) < 0) along = -along;
  // Head-on it stands still; the flatter the angle, the more speed it keeps.
  return ToVec3(along * (Math::AngleBetween(ToVec3(dir), ToVec3(-n)) / 90));
}

// ---- Following ----

void BaseChar::SetFollower(const std::map<int, Vec2>& points, int followerCount) {
  FollowerPoints = points;
  FollowerCount = followerCount;
}

Vec2 BaseChar::GetFollowerPoint(int index) const {
  const Vec2 pos = GetNode().Position();
  const auto offset = FollowerPoints.find(index);
  return offset == FollowerPoints.end() ? pos : pos + Extension::Rotate(offset->second, Vec2(GetCurDir()));
}

void BaseChar::SetFollow(Ref<BaseChar> owner, int index) {
  FollowerCount = 0;
  FollowOwner = owner;
  FollowIndex = index;
  UsePathfinder = Pathfinder->CanMove = true;
}

void BaseChar::UnFollow() {
  FollowOwner = nullptr;
  FollowIndex = -1;
  Pathfinder->Stop();
  UsePathfinder = Pathfinder->CanMove = false;
}

Vec2 BaseChar::FollowPoint() const {
  return FollowOwner ? FollowOwner->GetFollowerPoint(FollowIndex) : Vec2(GetNode().Position());
}

Vec3 BaseChar::PrevFollowPoint() const { return ToVec3(FollowPoint()); }

Vec2 BaseChar::FollowDir() const { return Math::Normalize(FollowPoint() - Vec2(GetNode().Position())); }

bool BaseChar::IsFollowAway(float length, Vec2 followPoint) const {
  return Math::Distance(Vec2(GetNode().Position()), followPoint) > length;
}

// ---- Starting and stopping ----

void BaseChar::LoadPathfinder() {
  if (!Pathfinder) {
    Pathfinder = GetNode().Get<CharPathfinder>();
    if (!Pathfinder) return;
    Pathfinder->Speed = GetMobility();
    Pathfinder->EndCallback = {this, [this] { IsAIMoving = false; }};
    UsePathfinder = Pathfinder->CanMove;
  }
  Pathfinder->Init(UsePathfinder);
}

float BaseChar::MobilityRate() const {
  const auto weapon = MainWeaponData();
  return weapon ? weapon->Mobility : 0;
}

void BaseChar::StartMove() {
  IsMoving = true;
  PlayMoveSound();
  Pathfinder->Adjust();
}

void BaseChar::ResetMove() {
  Stop_Coroutine(kMoveKey);
  if (Pathfinder) Pathfinder->Stop();
  IsMoving = IsAIMoving = false;
  MoveDelay = 0;
  MoveDir = {};
  StopMoveSound();
}

void BaseChar::StopMove() {
  ResetMove();
  if (IsLive()) Play(GetClip_Idle(), AnimTrackBase(), true, kMoveMix);
}

void BaseChar::PlayRunAni() { Play(GetClip_Run(), AnimTrackBase(), true, kMoveMix); }

void BaseChar::UpdateMoveFlip(float dirX, bool lockFlip) {
  if (Aim && Target) {
    UpdateAim();
  } else if (dirX != 0 && !lockFlip) {
    SetFlip(dirX > 0);
  }
}

// ---- Along a path ----

void BaseChar::MoveAI(Vec3 pos) {
  Stop_Coroutine(kMoveKey);
  Play_Coroutine(kMoveKey, _MoveAI(pos));
}

// The agent does the walking; this only animates and turns the body.
Routine BaseChar::_MoveAI(Vec3 pos) {
  if (MoveDelay > 0) {
    co_await Seconds{MoveDelay};
    MoveDelay = 0;
  }
  StartMove();
  Vec3 last = GetNode().Position();
  MoveDir = Math::Normalize(pos - last);
  Pathfinder->Move(pos);
  IsAIMoving = true;

  Vec2 heading = MoveDir;
  while (IsValid() && IsAIMoving && !IsSturn() && !Pathfinder->HasArrived()) {
    if (GetNode().Position() != last) {
      last = GetNode().Position();
      heading = Pathfinder->GetCurDir();
      PlayRunAni();
      UpdateMoveAniSpeed();
      UpdateSorting();
    }
    if (Math::LengthSq(MoveDir - heading) >= 1e-10f) {
      MoveDir = heading;
      ChangeMoveDir(heading);
    }
    Look(ToVec3(MoveDir));
    UpdateMoveFlip(MoveDir.x, false);
    co_await NextFrame{};
  }
  IsAIMoving = false;
  UpdateSorting();
  StopMove();
}

// ---- Straight ahead ----

void BaseChar::MoveAI(const KeyCurve& curve, Vec3 dir, Callback<> afterMove) {
  StopMove();
  Stop_Coroutines(kMoveKey);
  Play_Coroutine(kCurveKey, _MoveAI(curve, dir, afterMove));
}

Routine BaseChar::_MoveAI(KeyCurve curve, Vec3 dir, Callback<> afterMove) {
  IsAIMoving = true;
  PlayMoveSound();
  LeavePath(*this, dir);
  for (float time = 0; IsValid() && time <= curve.Duration(); time += Clock::Delta()) {
    Slide(*this, dir, curve.Evaluate(time) * Clock::Delta());
    co_await NextFrame{};
  }
  RejoinPath(*this);
  afterMove ? ResetMove() : StopMove();
  afterMove();
  IsAIMoving = false;
}

Routine BaseChar::_MoveRun(Vec3 dir, float duration) {
  IsMoving = IsRun = true;
  LeavePath(*this, dir);
  const float speed = GetMobility();
  for (float time = 0; IsValid() && IsRun && time <= duration; time += Clock::Delta()) {
    if (!IsSturn()) {
      Slide(*this, dir, speed * Clock::Delta());
      Play(GetClip_Run(), AnimTrackBase(), true, kMoveMix);
      UpdateMoveFlip(dir.x, false);
    }
    co_await NextFrame{};
  }
  RejoinPath(*this);
  EndRun();
}

void BaseChar::EndRun() {
  IsRun = false;
  StopMove();
}

void BaseChar::MoveDash(Vec3 dir) {
  if (IsLive() && !IsDash && !IsRun && !IsSturn()) StartRoutine(_Dash(dir));
}

Routine BaseChar::_Dash(Vec3 dir) {
  IsDash = true;
  const bool forwards = (dir.x > 0) == (GetAtkDir().x > 0);
  const eAnimClipType roll = forwards ? eAnimClipType::Front_Roll : eAnimClipType::Back_Roll;
  PlayOnce(roll, AnimTrackPlay2(), 0.1f, 0);

  bool landed = false;
  for (Push push(GameData::Inst()->CurveDash, kDashDistance, GetClipLength(roll)); !push.IsOver();
       push.Pass(Clock::Delta())) {
    if (const float step = push.Take(Clock::Delta()); step > 0) Slide(*this, dir, step);
    if (push.IsSpent() && !std::exchange(landed, true)) EndDashPos(dir);
    co_await NextFrame{};
  }
  EndDash(dir);
}

void BaseChar::EndDash(Vec3 /*dir*/) {
  IsDash = false;
  StopMove();
}

void BaseChar::Knockback(Vec3 dir, float power, float playTime) {
  if (Stop_Coroutine(kKnockbackKey)) StopKnockback();
  Play_Coroutine(kKnockbackKey, _Knockback(dir, power, playTime));
}

Routine BaseChar::_Knockback(Vec3 dir, float power, float playTime) {
  const float boost = IsLive() ? 1 : COMMON_INFO::GetValue<float>("Last KnockBack Power");
  if (UsePathfinder) Pathfinder->StopSave();
  const bool fixed = IsFixedFrame();
  const auto stepTime = [fixed] { return fixed ? Clock::StepLength : Clock::Delta(); };
  for (Push push(GameData::Inst()->CurveKnockback, power * boost, playTime * boost); !push.IsOver();
       push.Pass(stepTime())) {
    if (const float step = push.Take(stepTime()); step > 0) UpdateKnockbackMove(dir, step);
    if (fixed) {
      co_await PhysicsStep{};
    } else {
      co_await NextFrame{};
    }
  }
  StopKnockback();
}

void BaseChar::StopKnockback() {
  if (UsePathfinder) Pathfinder->MoveSaved(IsLive());
  Remove_Coroutine(kKnockbackKey);
}

void BaseChar::UpdateKnockbackMove(Vec3 dir, float power) {
  if (!HasSturnFlag(eSturnFlag::BrokenShield)) Slide(*this, dir, power);
}
