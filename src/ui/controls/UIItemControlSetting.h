#pragma once

#include "ui/framework/BaseUI.h"

class GuiImage;
class GuiLabel;

// One row of the fire-type or the formation panel: icon, title, the id it stands for, and a selected look.
class UIItemControlSetting : public BaseUI {
 public:
  static void Describe(Schema<UIItemControlSetting>& schema);

  void Set(const std::string& icon, const std::string& title, const std::string& data,
           ::Callback<Ref<UIItemControlSetting>> onClick);
  void Set(::Callback<Ref<UIItemControlSetting>> onClick) { OnClick = std::move(onClick); }
  void Remove() override;
  // The row's control: nothing while it is the one in use.
  virtual void Click();
  virtual void Select(bool selected);

  const std::string& Data() const { return _data; }
  bool Selected() const { return _selected; }

  Ref<GuiImage> Icon;
  Ref<GuiLabel> Title;
  ::Callback<Ref<UIItemControlSetting>> OnClick;

 private:
  std::string _data;
  bool _selected = false;
};

// The row of the fire-type panel that switches auto fire on and off.
class UIItemFireTypeAuto : public UIItemControlSetting {
 public:
  static void Describe(Schema<UIItemFireTypeAuto>& schema);

  void Click() override;
  void Select(bool selected) override;

  Ref<GuiImage> SelectedIcon;  // in sight while auto fire is on
};
