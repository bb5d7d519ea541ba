#pragma once

#include "data/Enums.h"
#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiLabel;

// One language's button.
class UIItemLanguage : public Component {
 public:
  static void Describe(Schema<UIItemLanguage>& schema);
  // The chosen one is lit, and cannot be pressed.
  void Check(bool value);

 private:
  Ref<GuiLabel> Value;
  Ref<GuiButton> Btn;
};

// The choice of language.
class UIWindowLanguage : public UIWindow {
 public:
  static void Describe(Schema<UIWindowLanguage>& schema);
  // Saves the language and returns to "Load", which applies it.
  void SelectLanguge(eLanguage type);
  // The buttons, one a language.
  void OnKOR() { SelectLanguge(eLanguage::KOR); }
  void OnENG() { SelectLanguge(eLanguage::ENG); }
  void OnJPN() { SelectLanguge(eLanguage::JPN); }
  void OnCHT() { SelectLanguge(eLanguage::CHT); }
  void OnIDN() { SelectLanguge(eLanguage::IDN); }
  void OnFRC() { SelectLanguge(eLanguage::FRC); }
  void OnDEU() { SelectLanguge(eLanguage::DEU); }
  void OnRUS() { SelectLanguge(eLanguage::RUS); }
  void OnTHA() { SelectLanguge(eLanguage::THA); }
  void OnESP() { SelectLanguge(eLanguage::ESP); }
  void OnPRT() { SelectLanguge(eLanguage::PRT); }
  void OnVNM() { SelectLanguge(eLanguage::VNM); }

 private:
  void OnShow() override;

  std::vector<Ref<UIItemLanguage>> Items;  // In the order of eLanguage.
};
