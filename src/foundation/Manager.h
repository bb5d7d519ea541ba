#pragma once

#include "engine/Core.h"

// A copy of the template "Prefab/<name>", so named, at the origin. Throws when there is no such template.
Ref<SceneNode> MakeManagerNode(std::string_view name);

// What DontDestroy and Singleton share: one well-known instance of T, found in the scene or made from a template.
template <class T>
class Manager : public Component {
 public:
  // Neither of these two ever makes an instance.
  static bool IsValid() { return static_cast<bool>(instance); }
  static Ref<SceneNode> Node() { return instance ? instance->NodeRef() : nullptr; }

  // Destroys the scene's T at once, whether or not it is the registered one.
  static void PerfactClear() {
    if (const Ref<T> found = Scene::Find<T>()) found->GetNode().DestroyNow();
  }

  void WhenStarted() override {
    if (instance == this) OnStart();
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}

  static void FindOrMake(std::string_view name) {
    instance = Scene::Find<T>();
    if (!instance) instance = MakeManagerNode(name.empty() ? TypeName<T>() : name)->template Get<T>();
  }

  // A duplicate gives way to the registered instance.
  void AwakeUnlessDuplicate() { instance&& instance != this ? GetNode().Destroy() : OnAwake(); }

  inline static Ref<T> instance;
};
