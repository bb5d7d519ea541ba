/*
 * Loads textures from the folder for the graphics level, and hangs skeletons under a parent node.
 * Both forms of LoadAnim get a skeleton, one by name from SkeletonManager and one by copying, and
 * leave the placing to Place; LoadUIAnim builds on the copying form. An empty skeleton passes
 * through and comes back empty, so callers need to test only the result.
 */
#include "presentation/GameUtil.Assets.h"

#include "combat/SkeletonManager.h"
#include "engine/render/Texture.h"
#include "foundation/Extension.Scene.h"
#include "foundation/Extension.Skeleton.h"
#include "player/USER.h"

namespace {

Ref<SkeletonView> Place(Ref<SkeletonView> anim, Ref<SceneNode> parent, Vec3 position, float scale, Vec3 rotation) {
  if (!anim) return {};
  SceneNode& node = anim->GetNode();
  // The parent is set first, since the local values that follow are measured from it.
  node.SetParent(parent, Keep::Local);
  node.SetLocal(position, Math::FromEuler(rotation), Vec3(scale));
  return anim;
}

}  // namespace

namespace GameUtil {

std::string GetTexturePath() { return USER::IsLowSpec() ? "Textures/low" : "Textures"; }

Shared<Texture> LoadTexture(std::string_view textureName) {
  return Texture::Load(Format("{0}/{1}", GetTexturePath(), textureName));
}

// Finds out by loading, so it costs a load and looks only in the current level's folder.
bool ExistsTexture(std::string_view textureName) { return static_cast<bool>(LoadTexture(textureName)); }

Ref<SkeletonView> LoadAnim(const std::string& animName, const std::string& scName, Ref<SceneNode> parent, Vec3 position,
                           float scale, Vec3 rotation) {
  const Ref<SkeletonView> anim = animName.empty() ? nullptr : SkeletonManager::Inst()->Find(animName, scName, scale);
  if (anim) anim->GetNode().SetActive(true);
  return Place(anim, parent, position, 1, rotation);  // The size is already in the skeleton.
}

Ref<SkeletonView> LoadAnim(Ref<SkeletonView> source, Ref<SceneNode> parent, Vec3 position, float scale, Vec3 rotation) {
  const Ref<SkeletonView> anim = source ? Instantiate(source) : nullptr;
  if (anim) Extension::RemoveUtilityBone(anim);
  return Place(anim, parent, position, scale, rotation);
}

Ref<SkeletonView> LoadUIAnim(Ref<SkeletonView> source, Ref<SceneNode> parent, Vec3 position, float scale,
                             Vec3 rotation) {
  const Ref<SkeletonView> anim = LoadAnim(source, parent, position, scale, rotation);
  if (!anim) return {};
  Extension::Copy(anim, source);
  // Mirrors the skeleton itself, so the node keeps the scale that Place gave it.
  anim->SetScaleX(-1);
  Extension::SetChildLayer(anim, Layers::Id("CharUI"));
  return anim;
}

}  // namespace GameUtil
