/*
 * Answers who is near a point, in view or in an area, without changing the manager. Searches start
 * either from a physics probe or from the manager's own lists, then drop what fails the exact
 * tests. Where the nearest is wanted, the survivors are sorted by distance or weighed one by one.
 */
#include "combat/CharManager.h"

#include "combat/TeamChar.h"
#include "combat/body/CharCommonData.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/physics/TriggerWorld.h"
#include "foundation/Util.Ranges.h"
#include "monsters/TeamDrone.h"

namespace {

using Chars = CharManager::Chars;

float DistanceTo(const Ref<BaseChar>& c, Vec3 point) { return Math::Distance(c->GetNode().Position(), point); }

bool IsBodyWithin(const Ref<BaseChar>& c, Vec3 center, float radius) {
  // Touching is enough: a body of radius 0.5 is within a search of radius 3 up to 3.5 from its
  // centre.
  return Math::Distance(c->Center(), center) <= c->CharCommonData->Radius + radius;
}

Chars NearestFirst(Chars chars, Vec3 center) {
  // Entries must not be null here, so callers filter first. Equal distances keep their earlier
  // order.
  std::stable_sort(chars.begin(), chars.end(),
                   [center](const auto& a, const auto& b) { return DistanceTo(a, center) < DistanceTo(b, center); });
  return chars;
}

}  // namespace

// The candidates for a search: the margin lets in those whose centre or radius reaches further than their checker.
Chars CharManager::Probe(Vec3 center, float radius) const {
  constexpr float kMargin = 2;
  // A search of radius 5 probes 7, so the result may hold characters that are too far away;
  // callers trim it with their own distance test.
  return FindableOwners(TriggerWorld::OverlapSphere(center, radius + kMargin, Layers::MaskOf("CharChecker"), MaxFound));
}

Chars CharManager::FindAround(Vec3 center, float radius) const {
  Chars found = Probe(center, radius);
  // Unlike FindList, this measures from the node's position rather than the body's centre, takes
  // in every camp and leaves the result unsorted.
  std::erase_if(found, [&](const Ref<BaseChar>& c) { return DistanceTo(c, center) > c->Radius() + radius; });
  return found;
}

Chars CharManager::FindList(Vec3 center, float radius, eMonsterCamp finderCamp) const {
  Chars found = Probe(center, radius);
  std::erase_if(found,
                [&](const Ref<BaseChar>& c) { return c->Camp() == finderCamp || !IsBodyWithin(c, center, radius); });
  // The filter used body centres, but the order goes by node positions.
  return NearestFirst(std::move(found), center);
}

Ref<BaseChar> CharManager::Find(Vec3 center, float radius, eMonsterCamp finderCamp) const {
  return Util::GetAt(FindList(center, radius, finderCamp), 0);
}

Chars CharManager::FindTeamList(Vec3 center, float radius) const {
  // The squad and its drones come straight from the manager's lists, with no physics probe. The
  // result is unsorted, which is why FindTeam sorts it.
  Chars found(Teams.begin(), Teams.end());
  for (const auto& [id, drone] : Drones) found.push_back(drone);
  std::erase_if(found, [&](const Ref<BaseChar>& c) { return !ConfirmFind(c) || !IsBodyWithin(c, center, radius); });
  return found;
}

Ref<BaseChar> CharManager::FindTeam(Vec3 center, float radius) const {
  return Util::GetAt(NearestFirst(FindTeamList(center, radius), center), 0);
}

bool CharManager::IsFoundEnemy(const Ref<BaseChar>& c, bool isInCamera) const {
  return ConfirmFind(c) && c->IsEnemy() && IsInTargetRange(c) && (!isInCamera || IsInView(c));
}

Chars CharManager::FindEnemy(bool isInCamera) const {
  // The flag counts twice: it picks the smaller starting set here and adds the view test in
  // IsFoundEnemy.
  Chars found = isInCamera ? Chars(InCameraChars.begin(), InCameraChars.end()) : CharList;
  std::erase_if(found, [&](const Ref<BaseChar>& c) { return !IsFoundEnemy(c, isInCamera); });
  return found;
}

// The leader asks this all through a fight, with hundreds in view: no list is made for it.
Ref<BaseChar> CharManager::FindNearestEnemy(Vec3 from, bool isInCamera) const {
  Ref<BaseChar> nearest;
  float least = 0;
  const auto weigh = [&](const Ref<BaseChar>& c) {
    if (!IsFoundEnemy(c, isInCamera)) return;
    // The first enemy is taken whatever its distance, so the starting zero in least is never
    // compared. With distances 8, 5 and 5 the second wins, as a tie does not replace it.
    if (const float distance = Math::Distance(from, c->GetNode().Position()); !nearest || distance < least) {
      nearest = c;
      least = distance;
    }
  };
  if (isInCamera) {
    for (const Ref<BaseChar> c : InCameraChars) weigh(c);
  } else {
    for (const Ref<BaseChar>& c : CharList) weigh(c);
  }
  return nearest;
}

std::vector<Ref<EnemyChar>> CharManager::FindCamp(Ref<BaseChar> owner, eMonsterCamp camp, float range) const {
  // The owner must not be null. Range picks the candidates, then each monster decides for itself
  // whether it helps that camp.
  std::vector<Ref<EnemyChar>> found = Find<EnemyChar>(owner->GetNode().Position(), range);
  std::erase_if(found, [camp](const Ref<EnemyChar>& monster) { return !monster->ConfirmHelp(camp); });
  return found;
}

int CharManager::GetEnemyCount(const Rect2& area) const {
  int count = 0;
  // Each test adds 0 or 1. Everything listed that is not a PC counts, with no check that it is
  // alive or findable.
  for (const Ref<BaseChar>& c : CharList) count += !c->IsPC() && area.Contains(c->GetNode().Position());
  return count;
}

Ref<BaseChar> CharManager::GetNearTeamChar(Vec3 pos) const {
  Chars standing(Teams.begin(), Teams.end());
  standing.push_back(GetDroneBF());
  // The drone may be missing, so null is tested before anything is asked of the entry.
  std::erase_if(standing, [](const Ref<BaseChar>& c) { return !c || !c->IsValid() || !c->IsLive() || c->IsInjury(); });
  // With nobody standing, front() below would read an empty list; the leader is returned instead,
  // without passing the tests above.
  if (standing.empty()) return Leader;
  return NearestFirst(std::move(standing), ToVec3(pos)).front();
}

std::vector<Ref<EnemyChar>> CharManager::FindMapIconMonsters() const {
  std::vector<Ref<EnemyChar>> found;
  for (const Ref<BaseChar>& c : CharList) {
    if (const Ref<EnemyChar> monster = c.As<EnemyChar>(); CheckMapIconMonster(monster)) found.push_back(monster);
  }
  return found;
}

bool CharManager::CheckMapIconMonster(Ref<EnemyChar> e) const {
  const Ref<TeamDrone> scout = GetDroneEB();
  // Without the scout drone no monster gets an icon. Its level is compared one higher, so level 0
  // counts as 1.
  return scout && ConfirmFind(e) && Util::Compare(e->MonsterData->MapIconPrecondition, 1, scout->Level() + 1);
}
