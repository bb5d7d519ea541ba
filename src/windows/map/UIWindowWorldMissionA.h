#pragma once

#include "data/items/RewardItemData.h"
#include "engine/anim/Tween.h"
#include "windows/map/LayoutItemMissionRow.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIItemWorldMapTile;
class UIWindowWorldMissionA;
class UserWorldMission;
struct WorldMissionAInfo;

// One operation on the board: name, level, progress and lock.
class LayoutItemWorldMissionA : public LayoutItemMissionRow {
 public:
  static void Describe(Schema<LayoutItemWorldMissionA>& schema);

  void Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index, Shared<const WorldMissionAInfo> data);
  void UpdateInfo();
  void OnItemClick() override;

  Shared<const WorldMissionAInfo> Data() const { return _data; }

  Ref<UIWindowWorldMissionA> WorldMissionAWin;
  Ref<GuiButton> Btn;

 private:
  void OnAwake() override;

  Shared<const WorldMissionAInfo> _data;
};

// One mission of an operation, with its count.
class UIItemWorldMissionA_Mission : public Component {
 public:
  static void Describe(Schema<UIItemWorldMissionA_Mission>& schema);

  void Set(const std::string& missionID);

  Ref<GuiLabel> Name;
};

// One reward of an operation: below its share of progress, ready to claim, or taken.
class UIItemWorldMissionA_Reward : public Component {
 public:
  static void Describe(Schema<UIItemWorldMissionA_Reward>& schema);

  void Set(Shared<UserWorldMission> userData, int index, const std::string& itemID, int count, int quality, float ratio,
           float cur, bool isComplete, bool nativeSize, float min, float max);
  void Refresh();
  void OnClick();
  // Marks it taken and redraws it.
  void OnReward();
  bool IsReward() const { return State == 1; }
  bool IsComplete() const { return State == 2; }

  Ref<GuiImage> Icon, Grade;
  Ref<GuiLabel> Count, Desc;
  Ref<GuiImage> Blink;
  Shared<UserWorldMission> UserData;
  int Index = 0;
  float Ratio = 0;  // the progress at which it can be claimed
  std::optional<RewardItemData> RewardData;
  int State = 0;  // 0 below its ratio, 1 ready, 2 taken
};

// The board of operations, at a base-camp NPC: each with its level, progress and lock; the chosen one with its
// description, place, missions and rewards, and the button that flies the squad there.
class UIWindowWorldMissionA : public UIWindowMissionList<const WorldMissionAInfo, LayoutItemWorldMissionA> {
 public:
  static void Describe(Schema<UIWindowWorldMissionA>& schema);

  using UIWindow::Show;
  void Show() override;
  void SetInfo(Ref<LayoutItemWorldMissionA> cell) override;
  void OnStartWorldMission();
  // Operations whose missions are all complete, counted at each opening.
  int UnlockCount() const { return _unlockCount; }

  Ref<GuiLabel> Title, Level;
  Ref<GuiRect> MapRect;  // the world map's tiles, moved to the chosen row's place
  Ref<GuiImage> Pin;
  Ref<GuiLabel> Desc;
  Ref<GuiRect> DescRect;
  // What stands under the description, moved down by as much as it runs past the two lines it is given.
  Ref<GuiRect> MissionsRect, RewardsRect;
  Ref<GuiImage> Bar;
  Ref<GuiLabel> BarText;
  Ref<GuiButton> StartBtn;
  std::vector<Ref<UIItemWorldMissionA_Mission>> Missions;
  std::vector<Ref<UIItemWorldMissionA_Reward>> Rewards;
  Tween PinTweener;
  Shared<const WorldMissionAInfo> Data;
  Shared<UserWorldMission> UserData;
  std::vector<Ref<UIItemWorldMapTile>> MapTiles;

 private:
  void ShowInfo(Ref<LayoutItemWorldMissionA> cell);

  int _unlockCount = 0;
  Vec2 _missionsAt{0}, _rewardsAt{0};  // as the template places them
};
