#pragma once

#include "engine/Core.h"

class SkeletonView;
class Texture;

// Loose textures, and skeletons placed in the scene.
namespace GameUtil {

// The folder that suits the graphics level.
std::string GetTexturePath();
Shared<Texture> LoadTexture(std::string_view textureName);
bool ExistsTexture(std::string_view textureName);

// A fresh skeleton from the cache, dressed from the collection; empty when there is none. `rotation` is Euler angles.
Ref<SkeletonView> LoadAnim(const std::string& animName, const std::string& scName, Ref<SceneNode> parent,
                           Vec3 position = {}, float scale = 1, Vec3 rotation = {});
// A copy of a skeleton, without its followers.
Ref<SkeletonView> LoadAnim(Ref<SkeletonView> source, Ref<SceneNode> parent, Vec3 position = {}, float scale = 1,
                           Vec3 rotation = {});
// The same, dressed alike and facing right, for a preview camera.
Ref<SkeletonView> LoadUIAnim(Ref<SkeletonView> source, Ref<SceneNode> parent, Vec3 position, float scale,
                             Vec3 rotation);

}  // namespace GameUtil
