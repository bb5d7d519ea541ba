#pragma once

#include "engine/anim/Tween.h"
#include "ui/framework/BaseUI.h"

class GuiGroup;
class GuiImage;
class TeamChar;
class UIChar;
class UIControlFillButton;
class UIItemBuff;

// One squad member's card on the control window: portrait, HP and shield bars, the bullet in use, buffs, an injury
// mark, the level-up effect, a selection arrow, and the member's active-skill button. Tapping it opens the use-item
// panel for that member; tapping it again closes it.
class UIItemControlTeam : public BaseUI {
 public:
  static void Describe(Schema<UIItemControlTeam>& schema);

  static void Clear() { List.clear(); }
  // Selects that card and no other; null selects none.
  static void Select(Ref<UIItemControlTeam> item);

  void Set(Ref<TeamChar> c, ::Callback<bool, bool, Ref<TeamChar>> onSelect);
  void Deactive();
  void UpdateInfo();
  void UpdateBuff();
  void UpdateInjury();
  void PlayLevelUp();
  void SetHighlight(bool active);
  void PlayActiveSkillCooltime(float cur, float max);
  bool IsEqual(const std::string& charID) const;
  bool IsSelected() const { return Selected; }
  Ref<TeamChar> GetChar() const { return MyChar; }
  Ref<UIControlFillButton> SkillBtn() const { return ActiveSkillBtn; }

  // The card's own controls.
  void OnOpenTeamInventory();
  void OnActiveSkill();

  void EachFrame() override;

  Ref<SceneNode> Main;
  Ref<SceneNode> Highlight;
  Ref<UIChar> Char;
  Ref<GuiImage> BulletImg;
  Ref<GuiImage> Shield;
  Ref<GuiImage> HP;
  Ref<GuiImage> Arrow;
  Ref<UIControlFillButton> ActiveSkillBtn;
  Ref<GuiImage> Injury;
  std::vector<Ref<GuiGroup>> LevelUpEffects;
  Ref<SceneNode> RectShield;
  std::vector<Ref<UIItemBuff>> Buffs;

 private:
  void SetSelect(bool selected);
  void UpdateBullet();
  void UpdateShield();
  void UpdateHP();

  Ref<TeamChar> MyChar;
  std::string CachedBulletID;
  bool Selected = false;
  ::Callback<bool, bool, Ref<TeamChar>> OnSelect;
  std::vector<Tween> LevelUpTweens;

  inline static std::vector<Ref<UIItemControlTeam>> List;  // every card bound at least once
};
