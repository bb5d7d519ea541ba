#pragma once

#include "player/story/UserGoal.h"
#include "ui/framework/UIWindowView.h"

class GuiImage;
class GuiLabel;

// One goal: its level, the bar towards the next, and what the next level gives or the button that claims it.
class LayoutItemGoal : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemGoal>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<UserGoalData> data);
  void UpdateInfo();
  void OnReward();

  Ref<GuiLabel> Name;
  Ref<GuiImage> Bar;
  Ref<GuiLabel> BarText;
  Ref<SceneNode> Up, Reward, Done;
  Ref<GuiLabel> UpValue, RewardValue;
  Shared<UserGoalData> UserData;
  Shared<UserGoalCount> UserCount;
  bool EnableLevelUp = false;
};

// The player's goals, the claimable ones first, and what every level taken adds to the squad.
class UIWindowGoal : public UIWindowScrollView<UserGoalData, LayoutItemGoal> {
 public:
  static void Describe(Schema<UIWindowGoal>& schema);

  void Show() override;
  void UpdateWin() override { UpdateEffect(); }
  void Sort();
  void UpdateEffect();

  Ref<GuiLabel> EffectText;
};
