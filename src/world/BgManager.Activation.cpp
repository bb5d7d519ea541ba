/*
 * Switches map scenery and enemies on or off by what the minimap's camera sees. EachFrame passes
 * over the lists only when the view has changed or ForceUpdate has asked, and each pass tests one
 * slice of every list, chosen by the frame number. UpdateAll does the whole test in one call. Both
 * refresh MinimapCamRect first, because the tests read it. While ForceShow is set, EachFrame
 * switches the scenery on instead.
 */
#include "world/BgManager.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Screen.h"
#include "world/BgItem.h"
#include "world/BgTile.h"
#include "world/Building.h"
#include "world/CameraFollow.h"
#include "world/GatheringObject.h"
#include "world/MinimapCamera.h"

namespace {

Ref<Camera> MinimapCam() { return MinimapCamera::IsValid() ? MinimapCamera::Inst()->Cam : nullptr; }

// Indexes [begin, end) of the slice of a list of n that frame k of F tests; the last frame takes the remainder.
std::pair<size_t, size_t> Slice(size_t n, int k, int frames) {
  // With n = 10 and 4 frames, per is 2 and the slices are [0,2), [2,4), [4,6) and [6,10). With n =
  // 3 per is 0, so each frame tests the whole list.
  const size_t per = n / static_cast<size_t>(frames);
  const size_t begin = per * static_cast<size_t>(k);
  const size_t end = per > 0 && k + 1 < frames ? per * static_cast<size_t>(k + 1) : n;
  return {std::min(begin, n), end};
}

bool InsideMinimap(const Rect2& rect, Vec3 pos) {
  return pos.x >= rect.x && pos.x < rect.Right() && pos.y >= rect.y && pos.y < rect.Top();
}

}  // namespace

void BgManager::ForceUpdate() {
  // A full round of frames gives every slice its turn, even if the camera stands still.
  if (IsValid()) Inst()->NextFrameUpdate = Inst()->FrameMax();
}

float BgManager::GetActiveLen(const Rect2& rect, float ratio) {
  // The result is a squared length: a 6 by 8 rect has half (3,4), so 25, and ratio 1.2 gives 30, a
  // radius of about 5.5. Compare it only with squared distances.
  const Vec2 half = rect.Center() - rect.Min();
  return glm::dot(half, half) * ratio;
}

bool BgManager::IsActivePos(Vec3 pos) const {
  const Vec2 offset = Vec2(pos) - MinimapCamRect.Center();
  return glm::dot(offset, offset) <= GetActiveLen(MinimapCamRect, 1.2f);
}

bool BgManager::IsUpdateCam() {
  // A change of size returns before the position is compared, so a move made in the same frame is
  // noticed at the next call.
  if (const Ref<Camera> camera = MinimapCam(); camera && camera->OrthographicSize != CachedCamSize) {
    CachedCamSize = camera->OrthographicSize;
    return true;
  }
  const Ref<SceneNode> followed = CameraFollow::IsValid() ? CameraFollow::Inst()->Player : nullptr;
  // With nobody to follow, the cached position is compared with itself and counts as no move.
  const Vec3 position = followed ? followed->Position() : CachedCamPosition;
  if (position == CachedCamPosition) return false;
  CachedCamPosition = position;
  return true;
}

void BgManager::EachFrame() {
  if (!IsUpdate) return;
  if (ForceShow) return ShowAll();
  const bool moved = IsUpdateCam();
  if (!moved && NextFrameUpdate <= 0) return;
  if (NextFrameUpdate > 0) --NextFrameUpdate;
  if (const Ref<Camera> camera = MinimapCam()) MinimapCamRect = Util::GetCameraRect(camera, 1, false);
  UpdatByFrame();
}

void BgManager::ShowAll() {
  for (const std::vector<Ref<BgTile>>* tiles : {&BgTiles, &EdgeTiles}) {
    for (const Ref<BgTile>& tile : *tiles) {
      if (tile) tile->SetActiveTileRect(true);
    }
  }
  for (const Ref<Building>& building : Buildings) {
    if (building) building->SetActive(true);
  }
  for (const Ref<BgItem>& item : BgObjs) {
    if (item) item->SetActive(true);
  }
  for (const Ref<GatheringObject>& gathering : GatheringObjs) {
    if (gathering) gathering->SetActive(true);
  }
}

void BgManager::UpdateScenery(int slice, int slices) {
  const auto each = [&](auto& list, auto test) {
    const auto [begin, end] = Slice(list.size(), slice, slices);
    // The size is read again on each turn, in case switching an object changes the list.
    for (size_t i = begin; i < end && i < list.size(); ++i) {
      if (list[i]) test(*list[i]);
    }
  };
  each(BgTiles, [&](BgTile& tile) {
    for (const auto& [sprite, rect] : tile.TileRects) {
      if (sprite) sprite->GetNode().SetActive(rect.Overlaps(MinimapCamRect));
    }
  });
  // The minimap's camera keeps inside the map, so the ground round it goes by the main camera's view.
  const Rect2 view = Util::GetCameraRect(Camera::Main(), 1.5f, false);
  each(EdgeTiles, [&](BgTile& tile) {
    for (const auto& [sprite, rect] : tile.TileRects) {
      if (sprite) sprite->GetNode().SetActive(rect.Overlaps(view));
    }
  });
  // Buildings, items and gathering objects go by their node's position within the circle, not by
  // their extent as the tiles do.
  each(Buildings, [&](Building& building) { building.SetActive(IsActivePos(building.GetNode().Position())); });
  each(BgObjs, [&](BgItem& item) { item.SetActive(IsActivePos(item.GetNode().Position())); });
  each(GatheringObjs,
       [&](GatheringObject& gathering) { gathering.SetActive(IsActivePos(gathering.GetNode().Position())); });
}

void BgManager::UpdatByFrame() {
  const int frames = FrameMax();
  const int k = Clock::Frame() % frames;
  UpdateScenery(k, frames);
  if (!CharManager::IsValid()) return;
  CharManager& chars = *CharManager::Inst();
  const CharManager::Chars list = chars.CharList;
  const auto [begin, end] = Slice(list.size(), k, frames);
  for (size_t i = begin; i < end; ++i) {
    const Ref<BaseChar>& c = list[i];
    if (!c || chars.IsInCamera(c) || !c->IsValid() || !c->IsEnemy() || !(c->IsLive() || c->IsBroken())) continue;
    // An enemy whose CheckCamera is false stays enabled wherever it stands; the others must be
    // inside the minimap's rect.
    c->SetEnableChar(!c->CheckCamera() || InsideMinimap(MinimapCamRect, c->GetNode().Position()));
  }
}

void BgManager::UpdateAll() {
  if (const Ref<Camera> camera = MinimapCam()) MinimapCamRect = Util::GetCameraRect(camera, 1, false);
  // Slice 0 of 1 is the whole of each list.
  UpdateScenery(0, 1);
  if (!CharManager::IsValid()) return;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    if (c && c->IsEnemy())
      c->SetEnableChar(!c->CheckCamera() || InsideMinimap(MinimapCamRect, c->GetNode().Position()));
  }
}
