#pragma once

#include "engine/scene/SceneNode.h"

// A scene that loads in the background and waits to be let in.
class SceneLoad {
 public:
  // Where progress stops while the scene is held.
  static constexpr float HeldProgress = 0.9f;

  explicit SceneLoad(std::string name);
  float Progress() const;
  void Activate();

 private:
  std::string SceneName;
  int BeganOnFrame;
  bool IsActivated = false;
};

// The one running scene.
namespace Scene {

// At the end of the frame, replaces every root that is not kept across scenes with those of "Scenes/<name>".
void Load(std::string name);
const std::string& Name();
std::vector<Ref<SceneNode>> Roots();
int NodeCount();

// Searches see active nodes only.
template <class T>
Ref<T> Find() {
  for (const Ref<SceneNode>& root : Roots()) {
    if (const Ref<T> found = root->IsActiveSelf() ? root->GetBelow<T>() : nullptr) return found;
  }
  return {};
}
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Ref<SceneNode>& root : Roots()) {
    if (!root->IsActiveSelf()) continue;
    for (const Ref<T>& found : root->GetAllBelow<T>()) all.push_back(found);
  }
  return all;
}

// For the frame loop.
void RunStarts();
void RunPhysicsHooks();
void RunFrameHooks();
void RunAfterFrameHooks();
// Destruction, then a pending change of scene.
void FinishFrame();
void SendAppPaused(bool paused);
void SendAppQuits();
// Destroys everything, kept roots and templates too.
void Clear();

}  // namespace Scene
