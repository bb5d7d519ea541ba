#include "world/BgManager.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "foundation/ColliderUtil.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/Util.Screen.h"
#include "world/CameraUtil.h"
#include "world/GameUtil.World.h"
#include "world/Gate.h"
#include "world/MapData.h"

namespace {

// A spawn area is cut into at most this many cells a side, and refined at most this many times.
constexpr int kMaxCellsASide = 16;
constexpr int kMaxRefinements = 8;
// Where two obstacles meet, a point pushed out of the one into the other is set on ground this clear of them all.
constexpr float kClearance = 0.1f;

// Near-square cells along the longer side. A flat area (a side of 0) is one cell.
int CellsAlong(float side, float other) {
  if (!(side > 0) || !(other > 0) || side / other <= 1) return 1;
  return std::clamp(Math::RoundToInt(side / other), 1, kMaxCellsASide);
}

Rect2 View() {
  const Box3 bounds = Util::GetCameraBounds(CameraUtil::Main());
  return Rect2::Around(bounds.center, bounds.size);
}

int EnemyCount(const Rect2& cell) { return CharManager::IsValid() ? CharManager::Inst()->GetEnemyCount(cell) : 0; }

bool IsWithin(const Ref<Solid>& collider, Vec2 point, float reach) {
  return collider && collider->IsActiveAndEnabled() && collider->Bounds().Grown(reach).Contains(point) &&
         Math::Distance(collider->ClosestPoint(point), point) <= reach;
}

// The surface point of the obstacle that holds `point`, unless that lies in another obstacle touching or overlapping
// it: a box dropped there could never be reached. It then goes to the nearest open ground, if any is near.
Vec2 OutOfAll(Vec2 point, Vec2 surface, const Ref<Solid>& first, const std::vector<Ref<Solid>>& colliders) {
  const bool isInAnother = std::ranges::any_of(
      colliders, [&](const Ref<Solid>& other) { return other && other != first && other->Contains(surface); });
  if (!isInAnother) return surface;
  const Vec2 out = surface - point;
  const Vec2 way = Math::LengthSq(out) > 0 ? Math::Normalize(out) : Vec2(0, -1);
  const auto isOpen = [&](Vec2 at) {
    return std::ranges::none_of(colliders, [&](const Ref<Solid>& c) { return IsWithin(c, at, kClearance); });
  };
  return ColliderUtil::OpenGroundNear(point, way, *BaseChar::MoveRect, isOpen).value_or(surface);
}

Vec3 AnyPointOf(const Rect2& area) {
  const float x = Rng::Float(area.x, area.Right());
  const float y = Rng::Float(area.y, area.Top());
  return {x, y, 0};
}

}  // namespace

Vec3 BgManager::GetMonsterSpawnPos(const Rect2& spawnRect) {
  const int columns = CellsAlong(spawnRect.width, spawnRect.height);
  const int rows = CellsAlong(spawnRect.height, spawnRect.width);
  const Rect2 view = View();
  if (Extension::Include(view, spawnRect)) return AnyPointOf(spawnRect);

  Rect2 target = spawnRect;
  std::vector<Rect2> cells = GameUtil::DivideRect(target, columns, rows);
  std::vector<Rect2> result;
  // Once the target stops changing every further pass would repeat the same test, so the search is bounded; a
  // crowded or visible area then gives a point of its own, pushed out of obstacles.
  for (int pass = 0; result.empty() && pass < kMaxRefinements; ++pass) {
    if (cells.size() >= 2) {
      std::vector<Rect2> candidates;
      for (const Rect2& cell : cells) {
        if (!Extension::Include(view, cell)) candidates.push_back(cell);
      }
      if (candidates.size() >= 2) {
        target = *std::ranges::min_element(candidates, {}, EnemyCount);
      }
    }
    cells = GameUtil::DivideRect(target, 2, 2);
    for (const Rect2& quarter : cells) {
      if (!Extension::Include(view, quarter) && EnemyCount(quarter) == 0) result.push_back(quarter);
    }
  }
  if (result.empty()) return Vec3(GetValidPoint(AnyPointOf(spawnRect)), 0);
  return GetRandPos(result[Rng::Int(0, static_cast<int>(result.size()))], view);
}

Vec3 BgManager::GetRandPos(Rect2 area, const Rect2& ignore) {
  const auto in = [](float a, float b, float c) { return b <= a && a <= c; };
  const bool leftIn = in(ignore.x, area.x, area.Right());
  const bool rightIn = in(ignore.Right(), area.x, area.Right());
  const bool topIn = in(ignore.Top(), area.y, area.Top());
  const bool bottomIn = in(ignore.y, area.y, area.Top());
  const bool xTouch = in(area.x, ignore.x, ignore.Right()) || in(area.Right(), ignore.x, ignore.Right());
  const bool yTouch = in(area.y, ignore.y, ignore.Top()) || in(area.Top(), ignore.y, ignore.Top());

  std::vector<Rect2> strips;
  if (leftIn && yTouch) strips.push_back(Rect2::Between(area.Min(), {ignore.x, area.Top()}));
  if (rightIn && yTouch) strips.push_back(Rect2::Between({ignore.Right(), area.y}, area.Max()));
  if (topIn && xTouch) strips.push_back(Rect2::Between({area.x, ignore.Top()}, area.Max()));
  if (bottomIn && xTouch) strips.push_back(Rect2::Between(area.Min(), {area.Right(), ignore.y}));
  if (!strips.empty()) area = strips[Rng::Int(0, static_cast<int>(strips.size()))];
  return Vec3(GetValidPoint(AnyPointOf(area)), 0);
}

bool BgManager::PointIsValid(Vec2 point) {
  if (!IsValid()) return true;
  for (const Ref<Solid>& collider : std::vector(Inst()->AllCols)) {
    try {
      if (collider && collider->Contains(point)) return false;
    } catch (const std::exception& error) {
      Log::Warning("{0}", error.what());
    }
  }
  return true;
}

Vec2 BgManager::GetValidPoint(Vec2 point) {
  if (!IsValid()) return point;
  const std::vector<Ref<Solid>> colliders = Inst()->AllCols;
  for (const Ref<Solid>& collider : colliders) {
    try {
      Vec3 surface;
      if (collider && collider->Contains(point) && ColliderUtil::ClosestPointOnSurface(collider, point, surface)) {
        return OutOfAll(point, surface, collider, colliders);
      }
    } catch (const std::exception& error) {
      Log::Warning("{0}", error.what());
    }
  }
  return point;
}

bool BgManager::TryGetExitPos(Vec3& pos) {
  pos = {};
  if (!IsValid() || !IsInside()) return false;
  const eMapGateType type = MapData::FindExitGate(Inst()->CurMapData, std::nullopt, true);
  for (const Ref<Gate>& gate : Inst()->Gates) {
    if (gate && gate->Type() == type) {
      pos = gate->LinkPos();
      break;
    }
  }
  return true;
}
