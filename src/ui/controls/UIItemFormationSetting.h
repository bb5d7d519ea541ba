#pragma once

#include "ui/framework/BaseUI.h"

class UIItemControlSetting;

// The formation panel: a row for each normal formation.
class UIItemFormationSetting : public BaseUI {
 public:
  // Builds the rows once.
  void Init() override;
  void UpdateSelected();

  void WhenDestroyed() override;

  bool IsInit = false;
  std::vector<Ref<UIItemControlSetting>> Items;

 private:
  void OnChoose(Ref<UIItemControlSetting> row);
};
