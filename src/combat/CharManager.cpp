/*
 * Keeps the list of living and fallen characters: they enter it when spawned from the pool and
 * leave it through DeleteChar or when the registry itself goes. A few times a second it also asks
 * the trigger world who is near the screen, and stores the answer for IsInCamera. Loops whose
 * calls may make or remove characters walk a copy of the list, or a selection taken from it, since
 * DeleteChar erases from the list itself.
 */
#include "combat/CharManager.h"

#include "combat/TeamChar.h"
#include "combat/body/CharChecker.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/render/Camera.h"
#include "foundation/Extension.Collections.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "monsters/EnemyChar_WD.h"
#include "player/map/UserSpawn.h"
#include "ui/HudCover.h"
#include "ui/UIWindowControl.h"
#include "world/GameUtil.World.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(CharManager);

namespace {

// Returns a list apart from CharList, so the callers may start fights or actions while they walk
// it.
std::vector<Ref<EnemyChar_WD>> LivingWilders(const CharManager::Chars& chars) {
  std::vector<Ref<EnemyChar_WD>> wilders;
  for (const Ref<BaseChar>& c : chars) {
    if (!c->IsEnemy() || !c->IsLive() || c->Camp() != eMonsterCamp::Wilder) continue;
    if (const auto wilder = c.As<EnemyChar_WD>()) wilders.push_back(wilder);
  }
  return wilders;
}

}  // namespace

Ref<BaseChar> CharManager::CreateChar(std::string_view templateName, Vec2 pos) {
  if (!IsValid()) return {};
  // The id is used up even if the spawn below fails, so ids are unique but may have gaps.
  const int64_t id = Inst()->GetLastId();
  const Ref<SceneNode> node = ObjectPool::Spawn(templateName, ToVec3(pos), {}, Vec3(1), Node());
  const Ref<BaseChar> c = node ? node->Get<BaseChar>() : nullptr;
  // A template without a BaseChar gives null and is not listed.
  if (!c) return {};
  c->Id = id;
  Inst()->CharList.push_back(c);
  return c;
}

Ref<EnemyChar> CharManager::CreateEnemy(const std::string& monsterAI, Vec2 pos) {
  if (!IsValid()) return {};
  const Ref<EnemyChar> enemy = CreateChar("Monster_" + monsterAI, pos).As<EnemyChar>();
  if (!enemy) Log::Warning("Not found AI script! ( Monster_{0} )", monsterAI);
  return enemy;
}

void CharManager::DeleteChar(Ref<BaseChar> c, float delay) {
  // The erase doubles as the test for a listed character, so a second call for the same one does
  // nothing. With a delay too it leaves the list at once, and only its removal waits.
  if (!IsValid() || !c || std::erase(Inst()->CharList, c) == 0) return;
  delay > 0 ? c->DelayRemove(delay) : c->Remove();
}

void CharManager::ClearAllEnemys() {
  if (!IsValid()) return;
  // A copy, because DeleteChar erases from CharList during the walk.
  for (const Ref<BaseChar>& c : Chars(Inst()->CharList)) {
    if (!c->IsMember() && !c->IsLeader()) DeleteChar(c);
  }
}

void CharManager::OnDestroyed() {
  // Empties the list before the first removal, so that a DeleteChar called from within Remove
  // finds nothing to remove twice.
  for (const Ref<BaseChar>& c : std::exchange(CharList, {})) {
    if (c) c->Remove();
  }
  Singleton::OnDestroyed();
}

bool CharManager::ConfirmFind(const Ref<BaseChar>& c) {
  return c && c->IsValid() && c->IsLive() && c->IsTargetable() && c->IsUpdate;
}

bool CharManager::IsInTargetRange(Ref<BaseChar> c) const {
  // With a search radius of 8 and a body radius of 0.5, a character 8.4 away is in range and one
  // 8.6 away is not. Without a leader nobody is.
  return Leader && Math::Distance(LeaderPos(), c->GetNode().Position()) <= SearchRadius + c->Radius();
}

bool CharManager::IsInCamera(Ref<BaseChar> c) const { return c && Extension::Contains(InCameraChars, c); }

bool CharManager::IsInView(const Ref<BaseChar>& c) {
  // In units of the 1280 x 720 canvas, which the controls keep at any size of screen. The stick's corner is the ring at
  // rest and no wider: the field between it and the squad's cards lies open, and the cards are the HUD's below.
  constexpr float kMargin = 24;
  // Width and height of each corner. At a screen scale of 1.5 the stick's corner covers 396 x 372
  // pixels.
  constexpr Vec2 kStick{264, 248}, kFireAndSkills{320, 312}, kMinimap{208, 208};
  const Ref<Camera> camera = Camera::Main();
  // A null character counts as in view too, so callers that mind must test for it.
  if (!c || !camera) return true;
  const Vec2 screen = camera->PixelSize(), at = Vec2(camera->WorldToScreen(c->Center()));
  const float unit = GuiCanvas::ScreenScale();
  if (at.x < kMargin * unit || at.y < kMargin * unit || at.x > screen.x - kMargin * unit ||
      at.y > screen.y - kMargin * unit) {
    return false;
  }
  // Screen y grows upwards here: a top corner is measured down from the screen's height, a bottom
  // one up from 0.
  const auto under = [&](Vec2 size, bool right, bool top) {
    const bool across = right ? at.x > screen.x - size.x * unit : at.x < size.x * unit;
    return across && (top ? at.y > screen.y - size.y * unit : at.y < size.y * unit);
  };
  if (under(kStick, false, false) || under(kFireAndSkills, true, false) || under(kMinimap, true, true)) {
    return false;
  }
  // And the panels elsewhere that hide the field: the mission line, the button bar, the minimap's buttons.
  constexpr float kSpot = 4;  // pixels round the middle of the body
  // The spot grows with the canvas: at a scale of 1.5 it reaches 6 pixels each way.
  return !HudCover::Covers(Rect2::Between(at - Vec2(kSpot * unit), at + Vec2(kSpot * unit)));
}

bool CharManager::IsSquadHeld() {
  return WorldMain::IsValid() && UIWindowControl::This && !UIWindowControl::This->Enabled;
}

void CharManager::EachFrame() {
  const int period = Clock::TargetRate() / 3;
  // At a target rate of 60 the period is 20 frames. The test for a period above 0 also keeps the
  // remainder from dividing by zero.
  if (period > 0 ? Clock::Frame() % period == 0 : Clock::Frame() <= 1) UpdateInCamera();
}

// Shapes without a CharChecker, or whose owner fails ConfirmFind, are dropped.
CharManager::Chars CharManager::FindableOwners(const std::vector<Ref<TriggerShape>>& checkers) {
  Chars owners;
  for (const Ref<TriggerShape>& shape : checkers) {
    const Ref<CharChecker> checker = shape->GetNode().Get<CharChecker>();
    if (checker && ConfirmFind(checker->Owner)) owners.push_back(checker->Owner);
  }
  return owners;
}

void CharManager::UpdateInCamera() {
  Box3 view = Util::GetCameraBounds(Camera::Main(), 1.2f, 1.5f);
  // Centres the box on the plane z = 0, whatever depth the camera stands at.
  view.center.z = 0;
  const Chars seen = FindableOwners(TriggerWorld::OverlapBox(view, Layers::MaskOf("CharChecker"), MaxFound));
  InCameraChars.assign(seen.begin(), seen.end());
  // Walks the local list, so the loop holds even if a call in it changes InCameraChars.
  for (const Ref<BaseChar>& c : seen) {
    c->OnCameraIn();
    if (!c->IsEnemy()) continue;
    c->SetEnableChar(true);
    // At night an enemy outside the squad's range is painted black, and it turns white again at
    // the first refresh that finds it in range or the night over.
    const bool isHiddenByNight = GameUtil::IsNight() && !IsInTargetRange(c);
    c->SetBaseColor(isHiddenByNight ? Rgba::Black : Rgba::White, false);
  }
}

void CharManager::SetAllUpdate(bool isUpdate) {
  // A copy, in case a reset makes or removes characters.
  for (const Ref<BaseChar>& c : Chars(CharList)) {
    c->ResetChar();
    c->IsUpdate = isUpdate;
    *BaseChar::Locked = !isUpdate;
  }
}

void CharManager::RefreshBuff() {
  for (const Ref<BaseChar>& c : Chars(CharList)) c->RefreshBuffs();
}

void CharManager::UpdateDayNight_WD(bool playAction) {
  for (const Ref<EnemyChar_WD>& wilder : LivingWilders(CharList)) {
    wilder->UpdateDayNight();
    // Without the action only the day or night state changes, and whatever the creature is doing
    // runs on.
    if (!playAction) continue;
    wilder->StopMove();
    wilder->PlayDayNight();
  }
}

void CharManager::UpdateNightSpawned_WD() {
  for (const Ref<EnemyChar_WD>& wilder : LivingWilders(CharList)) {
    // Leaves alone those that already have a target, and those whose spawn record is absent or not
    // of the night.
    if (wilder->IsValidTarget() || !wilder->UserData || !wilder->UserData->IsNight) continue;
    wilder->StartBattle(GetNearTeamChar(wilder->GetNode().Position()));
  }
}
