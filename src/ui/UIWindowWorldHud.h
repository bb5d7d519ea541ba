#pragma once

#include <deque>

#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UIControlFillButton;
class UIItemProductAlarm;
struct ProductionInfo;

// The button bar of the field: the pause, backpack, skill, formation, goal, crafting and shop windows, the emergency
// transport, and the badges that say there is something to spend, collect, craft or repair. Newly craftable recipes
// slide in as short alarms, three at most at a time.
class UIWindowWorldHud : public UIWindow {
 public:
  static void Describe(Schema<UIWindowWorldHud>& schema);

  // From its first Init until its object is destroyed, shown or not.
  static Ref<UIWindowWorldHud> Inst() { return _inst; }
  static bool Valid() { return static_cast<bool>(_inst); }
  // Nothing without a live HUD.
  static void SetEnable(bool enabled);
  static void UpdateHud();
  // The goal event: the HUD is made, hidden, when there is none yet.
  static void UpdateGoal();
  // The inventory event: only materials can make a recipe craftable.
  static void UpdateProductAlarm(const std::string& itemID);

  void Init() override;
  using UIWindow::Show;
  void Show() override;
  // On entering a zone.
  void Refresh();
  void UpdateShop();
  void UpdateProduct();
  void UpdateTutorial();
  void UpdateEmpService();
  void UpdateGoalNoti();
  void UpdateProductNoti(bool alarm);
  void UpdateRepair();
  void UpdateNoti();
  void AddProductAlarm(const std::string& productID);
  void EndProductAlarm(Ref<UIItemProductAlarm> item);

  void OnPause();
  void OnBackpack();
  void OnSkillUp();
  void OnFormation();
  void OnGoal();
  void OnProduction();
  void OnShop();
  void OnTutorial();
  void OnEmpService();

  void EachFrame() override;

  Ref<GuiImage> Repair;
  Ref<GuiButton> BtnShop, BtnProduct, BtnGoal, BtnFormation, BtnSkillUp;
  Ref<GuiRect> DisableGoal, DisableFormation, DisableSkillUp;
  Ref<UIControlFillButton> EmpServiceBtn;
  Ref<GuiRect> SkillUpNoti;
  Ref<GuiLabel> SkillUpNotiText;
  Ref<GuiRect> GoalNoti;
  Ref<GuiLabel> GoalNotiText;
  Ref<GuiRect> ProductAlarmNoti;
  Ref<GuiLabel> ProductAlarmNotiText;
  Ref<GuiRect> ProductAlarmNode;

  bool IsShowSkillNoti = false;
  bool IsShowProductNoti = false;
  bool CheckRepairNotice = false;  // the broken gear was spoken of; not again until nothing is broken
  double UpdateTime = 0;           // scaled game seconds of the next once-a-second check
  std::optional<std::vector<Shared<const ProductionInfo>>> CachedMakeList;  // none until the first check
  std::vector<Ref<UIItemProductAlarm>> ProductAlarms;                       // on screen, oldest first
  std::deque<std::string> WaitProductAlarms;                                // recipe ids waiting for room

 private:
  void WhenDestroyed() override;

  inline static Ref<UIWindowWorldHud> _inst;
};
