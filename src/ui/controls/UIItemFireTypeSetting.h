#pragma once

#include "ui/framework/BaseUI.h"

class UIItemControlSetting;
class UIItemFireTypeAuto;

// The fire-type panel: a row for each fire type the squad may use, and the auto-fire switch.
class UIItemFireTypeSetting : public BaseUI {
 public:
  static void Describe(Schema<UIItemFireTypeSetting>& schema);

  // Builds the rows once.
  void Init() override;
  void UpdateSelected();
  void UpdaetAuto();

  void WhenDestroyed() override;

  Ref<SceneNode> Bar;  // placed after the fire-type rows
  bool IsInit = false;
  std::vector<Ref<UIItemControlSetting>> Items;
  Ref<UIItemFireTypeAuto> Auto;

 private:
  void OnChoose(Ref<UIItemControlSetting> row);
};
