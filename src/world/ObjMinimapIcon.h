#pragma once

#include "engine/Core.h"

class BaseObject;
class SpriteView;
class TweenPlayer;

// A mark over a world object that only the minimap's camera sees. Every live one is listed, across scenes.
class ObjMinimapIcon : public Component {
 public:
  static void Describe(Schema<ObjMinimapIcon>& schema);
  static Ref<ObjMinimapIcon> Create(Ref<BaseObject> owner, Rgba color, const std::string& iconName, int layerID);
  // Nothing when the owner has none.
  static void Remove(Ref<BaseObject> owner);
  static void ShowAll(bool show);
  static Ref<ObjMinimapIcon> Find(Ref<BaseObject> owner);

  void Set(Ref<BaseObject> owner, Rgba color, const std::string& iconName, int layerID);
  void Show(bool show);

  void AfterFrame() override;
  void WhenDestroyed() override;

  Ref<BaseObject> Owner;
  Ref<SceneNode> Trans;
  Ref<SpriteView> Sprite;
  Ref<TweenPlayer> Tween;

  // Destroyed icons drop out of it.
  inline static PerRun<std::vector<Ref<ObjMinimapIcon>>> List;
};
