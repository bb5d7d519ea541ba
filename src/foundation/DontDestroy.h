#pragma once

#include "foundation/Manager.h"

// Base of the process-wide managers. The instance is made on first use and survives every change of scene.
template <class T>
class DontDestroy : public Manager<T> {
  using Manager<T>::instance;

 public:
  static Ref<T> Inst() {
    if (instance) return instance;
    Manager<T>::FindOrMake({});
    instance->GetNode().KeepAcrossScenes();
    return instance;
  }
  static void Create() { Inst(); }
  static void Clear() {
    if (instance) instance->GetNode().DestroyNow();
  }

  void WhenCreated() override { this->AwakeUnlessDuplicate(); }
  void WhenDestroyed() override { instance = nullptr; }
};
