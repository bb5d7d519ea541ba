#pragma once

#include "engine/Core.h"

class BaseChar;
class BaseObject;
class EnemyChar;
class GuiImage;
class GuiLabel;
class GuiRect;
class NPC;
class TweenPlayer;
class UserPin;

// One mark on a map picture, standing for a world object, whose position it follows or keeps, or for a fixed place.
class UIItemMinimapIcon : public Component {
 public:
  static void Describe(Schema<UIItemMinimapIcon>& schema);

  void Set(Ref<BaseObject> obj, const std::string& sprite, bool alwaysShow);
  void Set(Vec3 worldPos, const std::string& sprite, bool alwaysShow);
  void Set(Ref<BaseChar> teamChar);
  void Set(Ref<EnemyChar> monster);
  void Set(Ref<NPC> npc);
  // Follows the character from now on, in its leader, member or injury look.
  void UpdateTeamIcon(Ref<BaseChar> team);
  void SetScale(float scale);
  void SetIconColor(Rgba color);
  void SetPivot(Vec2 pivot);
  void SetUIOffset(Vec2 offset) { UIOffset = offset; }
  Vec3 WorldPos() const;
  // `pos` is relative to the picture's pivot, in layer units.
  void UpdateIcon(Vec2 pos);
  void SetShow(bool show);
  virtual void Remove();

  Ref<BaseObject> Obj() const { return _obj.Lock(); }
  bool AlwaysShow() const { return _alwaysShow; }

  Ref<GuiRect> MyRect;
  Ref<GuiImage> Icon;
  std::string MissionID;
  Vec3 FixedPos{0};  // world units
  bool IsFixedPos = true;
  bool IsShow = true;
  Vec2 UIOffset{0};  // layer units

 protected:
  bool _alwaysShow = false;  // even under fog

 private:
  LifeRef<BaseObject> _obj;  // a pooled object's next life is not this one
};

// A numbered pin of the player's, in the pin's colour. On the map window a press on it deletes it.
class UIItemPinMinimapIcon : public UIItemMinimapIcon {
 public:
  static void Describe(Schema<UIItemPinMinimapIcon>& schema);

  void Set(Shared<UserPin> data, Callback<Ref<UIItemPinMinimapIcon>> clickCallback);
  void OnClick();
  void Remove() override;

  Shared<UserPin> Data() const { return _data; }

  Ref<TweenPlayer> PinTween;
  Ref<GuiLabel> Num;
  Callback<Ref<UIItemPinMinimapIcon>> ClickCallback;

 private:
  Shared<UserPin> _data;
};
