/*
 * Keeps inactive copies of templates ready by name, and lends them out. A copy moves from the idle
 * list of its name to the spawned list in Spawn, and back again in RestoreObject. The static
 * functions work on the pool in Inst: without one, the spawning functions give an empty result and
 * Despawn destroys the object. The data by name outlives Clear, so a cleared pool can still make
 * copies on demand.
 */
#include "foundation/ObjectPool.h"

#include "engine/anim/ParticleView.h"
#include "presentation/effects/EffectUtil.h"

REGISTER_COMPONENT(ObjectPool);

void ObjectPoolData::Describe(Schema<ObjectPoolData>& schema) { FIELDS(Category, Template, Count); }

void ObjectPool::Describe(Schema<ObjectPool>& schema) { FIELDS(DataList); }

void ObjectPool::Load() {
  for (const auto& data : DataList) {
    for (int i = 0; i < data->Count; ++i) AddPooledObjectData(data);
  }
}

void ObjectPool::Reload() {
  Clear();
  Load();
}

// Destroys what hangs under the pool's node; lent copies that hang elsewhere live on and keep
// their records, so they can still be given back.
void ObjectPool::Clear() {
  for (const Ref<SceneNode>& child : GetNode().Children()) Util::Destroy(child);
  PooledObjectList.clear();
}

void ObjectPool::ClearPool() {
  if (!Inst) return;
  // Whatever the dying copies give back must not land in this pool.
  const Ref<ObjectPool> pool = std::exchange(Inst, {});
  pool->Clear();
  pool->GetNode().DestroyNow();
}

Ref<SceneNode> ObjectPool::AddPooledObjectData(Shared<ObjectPoolData> data) {
  if (!data || !data->Template) return {};
  const Ref<SceneNode> copy = data->Template->Instantiate();
  copy->SetActive(false);
  data->Name = data->Template->Name;
  // An entry already there stays, so of two data whose templates share a name, GetData finds the
  // first.
  DataByName.emplace(data->Name, data);
  // Idle copies are handed out by the lists below, never by their place under the pool.
  GetNode().LetChildrenReorder();
  copy->SetParent(NodeRef());
  UpdateSpec(*copy);
  PooledObjectList[data->Name].push_back(copy);
  return copy;
}

// Runs once for each copy, when it is made, because a second run would halve the rates again.
// Copies without EffectUtil are thinned as well.
void ObjectPool::UpdateSpec(SceneNode& copy) {
  const auto settings = copy.Get<EffectUtil>();
  if (!*LowSpec || (settings && !settings->UseLowSpec)) return;
  for (const auto& system : copy.GetAllBelow<ParticleView>(Among::All)) {
    system->Rate /= 2;
    // A burst of 4 becomes 2, but a burst of 1 stays, since half of it could be nothing.
    for (auto& burst : system->Bursts) burst.Count = burst.Count > 1 ? burst.Count / 2 : burst.Count;
  }
}

Shared<ObjectPoolData> ObjectPool::GetData(std::string_view dataName) const {
  const auto found = DataByName.find(dataName);
  return found == DataByName.end() ? nullptr : found->second;
}

Ref<SceneNode> ObjectPool::TakeIdle(std::string_view type) {
  const auto found = PooledObjectList.find(type);
  Ref<SceneNode> copy;
  // An owner may have destroyed a copy after giving it back.
  for (; !copy && found != PooledObjectList.end() && !found->second.empty(); found->second.pop_front()) {
    copy = found->second.front();
  }
  return copy;
}

Ref<SceneNode> ObjectPool::Spawn(std::string_view type) {
  Ref<SceneNode> copy = TakeIdle(type);
  // With no idle copy the pool grows by one; an unknown name has no data, adds nothing and ends in
  // an empty result.
  if (!copy && AddPooledObjectData(GetData(type))) copy = TakeIdle(type);
  if (!copy) return {};
  // Recorded before it is activated, so that an enable hook can already give the copy back.
  SpawnedObjectList[copy.Get()] = {std::string(type), copy};
  copy->SetActive(true);
  return copy;
}

bool ObjectPool::RestoreObject(Ref<SceneNode> object) {
  const auto found = SpawnedObjectList.find(object.Get());
  if (found == SpawnedObjectList.end()) return false;
  // Off the list first, so that a disable hook which gives it back again changes nothing.
  const PooledObjectData record = std::move(found->second);
  SpawnedObjectList.erase(found);
  // The list is keyed by address, which a new node may have taken over from a destroyed one;
  // comparing the references tells them apart.
  if (record.Object != object) return false;
  object->SetActive(false);
  // A disable hook may have destroyed the object, and then there is nothing to put back.
  if (!object) return true;
  object->EndLife();
  object->SetParent(NodeRef());
  PooledObjectList[record.Type].push_back(object);
  return true;
}

size_t ObjectPool::IdleCount() const {
  size_t count = 0;
  for (const auto& [name, idle] : PooledObjectList) count += idle.size();
  return count;
}

size_t ObjectPool::SpawnedCount() const {
  // Records of copies destroyed while on loan stay in the list, so only living ones count.
  return std::ranges::count_if(SpawnedObjectList, [](const auto& entry) { return !!entry.second.Object; });
}

Ref<SceneNode> ObjectPool::Arrange(Ref<SceneNode> node, Vec3 pos, Quat rot, Vec3 scale, Ref<SceneNode> parent) {
  // The parent comes first, because the placement that follows is relative to it.
  if (node) node->SetParent(parent, Keep::Local);
  if (node) node->SetLocal(pos, rot, scale);
  return node;
}

Ref<SceneNode> ObjectPool::Spawn(std::string_view name, Vec3 pos, Quat rot, Vec3 scale, Ref<SceneNode> parent) {
  return Inst ? Arrange(Inst->Spawn(name), pos, rot, scale, parent) : nullptr;
}

Ref<SceneNode> ObjectPool::Spawn(std::string_view name, Ref<SceneNode> parent) {
  return Spawn(name, {}, {}, Vec3(1), parent);
}

Ref<SceneNode> ObjectPool::SpawnOriginal(std::string_view dataName, Ref<SceneNode> parent) {
  const Shared<ObjectPoolData> data = Inst ? Inst->GetData(dataName) : nullptr;
  return data ? Spawn(dataName, data->Pos(), data->Rot(), data->Scale(), parent) : nullptr;
}

// This copy is never recorded as spawned, so RestoreObject turns it down, and it keeps its full
// particle rates.
Ref<SceneNode> ObjectPool::SpawnInstantiate(std::string_view name) {
  const Shared<ObjectPoolData> data = Inst ? Inst->GetData(name) : nullptr;
  const Ref<SceneNode> copy = data ? Arrange(data->Template->Instantiate(), {}, {}, Vec3(1), {}) : nullptr;
  Util::SetActive(copy, true);
  return copy;
}

void ObjectPool::Despawn(AnyNode object, float delay) {
  if (!object) return;
  if (!Inst) return object->Destroy(delay);
  // Notes the object's present life, to be compared when the delay is over.
  if (delay > 0) return void(Inst->StartRoutine(Inst->DespawnLater(object, object->Life(), delay)));
  Inst->RestoreObject(object);
}

Routine ObjectPool::DespawnLater(Ref<SceneNode> object, uint32_t life, float delay) {
  co_await Seconds{delay};
  // The copy may have been given back and lent again during the wait; an old timer must not end
  // its new life.
  if (object && object->Life() == life) Despawn(object);
}
