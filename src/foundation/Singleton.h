#pragma once

#include "foundation/Manager.h"

// Base of the managers of one scene. The instance is placed in the scene or made on first use, and ends with it.
template <class T>
class Singleton : public Manager<T> {
  using Manager<T>::instance;

 public:
  static Ref<T> Inst() {
    if (!instance) MakeInstance({});
    return instance;
  }
  // An empty name stands for the class's own.
  static void MakeInstance(std::string_view name) { Manager<T>::FindOrMake(name); }
  static void Create(std::string_view name = {}) { name.empty() ? void(Inst()) : MakeInstance(name); }
  static void Create(Ref<SceneNode> parent, std::string_view name) {
    Create(name);
    if (instance) instance->GetNode().SetParent(parent);
  }
  static void Clear() {
    if (instance) instance->GetNode().Destroy();
  }

  void WhenCreated() final {
    if (!instance) MakeInstance({});
    this->AwakeUnlessDuplicate();
  }
  void WhenDestroyed() final { OnDestroyed(); }

 protected:
  // An override calls this one too.
  virtual void OnDestroyed() { instance = nullptr; }
};
