/*
 * Builds one inactive template node for a pair of rig and collection on the first request, and
 * answers with a copy of it from then on. The templates hang under the manager's node, and
 * unloading destroys them together with their cache entries.
 */
#include "combat/SkeletonManager.h"

#include "engine/anim/SkeletonView.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(SkeletonManager);

Ref<SkeletonView> SkeletonManager::Find(const std::string& name, const std::string& scName, float scale) {
  const std::string key = Format("{0}-{1}", name, scName);
  auto cached = Datas.find(key);
  if (cached == Datas.end()) {
    const Shared<const Rig> rig = name.empty() ? nullptr : Rig::Load(Format("Anims/{0}", name));
    // A failed load is not cached, so the next request for the pair tries again.
    if (!rig) return {};
    const Ref<SceneNode> node = SceneNode::Create(key, NodeRef());
    node->SetActive(false);
    cached = Datas.emplace(key, node->Add<SkeletonView>()).first;
    cached->second->SetRig(rig, SpriteCollectionManager::Inst()->Find(scName, true), scale * RigScale);
  }
  return Instantiate(cached->second);
}

void SkeletonManager::Unload(const std::string& scName) {
  std::erase_if(Datas, [&](const auto& entry) {
    const bool drawnFromIt = entry.first.ends_with("-" + scName);
    if (drawnFromIt) entry.second->GetNode().Destroy();
    return drawnFromIt;
  });
}

void SkeletonManager::UnloadAll() {
  if (!IsValid()) return;
  // The map is emptied before the nodes are destroyed, so Datas holds no template that is already
  // gone.
  for (const auto& [key, skeleton] : std::exchange(Inst()->Datas, {})) skeleton->GetNode().Destroy();
}
