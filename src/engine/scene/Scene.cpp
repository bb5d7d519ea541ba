/*
 * Keeps the running scene's name and at most one requested scene, and passes the frame loop's
 * calls on to SceneGraph. Load only notes a name; FinishFrame swaps the scene after the due
 * destructions, then frees what both steps destroyed. SceneLoad wraps the same request in a
 * progress value and a switch that works once.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Templates.h"

namespace {

std::string currentName;
std::optional<std::string> pendingName;

Ref<SceneNode> FindScene(const std::string& name) { return Templates::Find("Scenes/" + name); }

void ChangeScene(const std::string& name) {
  const Ref<SceneNode> scene = FindScene(name);
  // Checked before anything is replaced, so an unknown name leaves the running scene and its name
  // as they were.
  if (!scene) return Log::Error("missing scene: {0}", name);
  Log::Info("entering scene {0}", name);
  currentName = name;
  SceneGraph::ReplaceScene(scene.Get());
}

template <class Hook>
void Broadcast(const char* name, Hook hook) {
  for (const Ref<Component>& part : Scene::FindAll<Component>()) {
    if (part) Guard(part.Get(), name, [&] { hook(*part); });
  }
}

}  // namespace

// Reading a scene takes no time worth a thread, so it is done at once and reported on the next frame.
SceneLoad::SceneLoad(std::string name) : SceneName(std::move(name)), BeganOnFrame(Clock::Frame()) {
  FindScene(SceneName);
}

// 0 on the frame it was made, 0.9 from the next one on, 1 once activated, though the scene itself
// changes only in FinishFrame.
float SceneLoad::Progress() const { return IsActivated ? 1 : Clock::Frame() > BeganOnFrame ? HeldProgress : 0; }

void SceneLoad::Activate() {
  if (!std::exchange(IsActivated, true)) Scene::Load(SceneName);
}

namespace Scene {

void Load(std::string name) { pendingName = std::move(name); }
const std::string& Name() { return currentName; }
std::vector<Ref<SceneNode>> Roots() { return {SceneGraph::Roots().begin(), SceneGraph::Roots().end()}; }
int NodeCount() { return SceneGraph::NodeCount(); }

void RunStarts() { SceneGraph::RunStarts(); }
void RunPhysicsHooks() { SceneGraph::Tick(SceneGraph::PhysicsTick); }
void RunFrameHooks() { SceneGraph::Tick(SceneGraph::FrameTick); }
void RunAfterFrameHooks() { SceneGraph::Tick(SceneGraph::AfterFrameTick); }

void FinishFrame() {
  SceneGraph::DestroyDue();
  // Taken out first, so a Load called by a hook during the change stays pending for the next
  // frame's end.
  if (const auto name = std::exchange(pendingName, {}))
    Guard(nullptr, "a change of scene", [&] { ChangeScene(*name); });
  SceneGraph::FreeDestroyed();
}

void SendAppPaused(bool paused) {
  Broadcast("WhenAppPaused", [paused](Component& part) { part.WhenAppPaused(paused); });
}

void SendAppQuits() {
  Broadcast("WhenAppQuits", [](Component& part) { part.WhenAppQuits(); });
}

void Clear() {
  SceneGraph::ReplaceScene(nullptr);
  Templates::Clear();
  Routines::Reset();
  SceneGraph::DestroyDue();
  SceneGraph::FreeDestroyed();
  // Cleared last, as the destruction hooks above may have called Load.
  currentName.clear();
  pendingName.reset();
}

}  // namespace Scene
