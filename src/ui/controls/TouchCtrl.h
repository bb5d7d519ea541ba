#pragma once

#include "engine/Core.h"

// Picks the world objects of one tag under a new touch, leaving touches that land on the interface alone.
class TouchCtrl : public Component {
 public:
  static void Describe(Schema<TouchCtrl>& schema);

  void Init(const std::string& tag, ::Callback<std::optional<std::vector<Ref<SceneNode>>>> callback);
  void SetUpdate(bool isUpdate) { IsUpdate = isUpdate; }
  void OnTouch(Vec2 touchPos, bool isOverUI);
  static bool IsPointerOverUIElement(Vec2 touchPos, int layer);
  static std::vector<Ref<SceneNode>> GetEventSystemRaycastResults(Vec2 touchPos);
  static bool IsPointerOverUIElement(const std::vector<Ref<SceneNode>>& results, int layer);

  void EachFrame() override;

  bool IsUpdate = true;
  std::string Tag;
  int UILayer = 0;
  // None when the touch hit nothing at all; empty when it hit only other tags.
  ::Callback<std::optional<std::vector<Ref<SceneNode>>>> CallbackTouch;
};
