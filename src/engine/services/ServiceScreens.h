#pragma once

#include "engine/Core.h"

class GuiLabel;

// The local providers' own screens, which cover the game as a platform's would. Their templates are in "Services".

// A list of names and values.
class ServiceList : public Component {
 public:
  struct Line {
    std::string Name;
    std::string Value;
    bool IsLit = false;  // earned, or played
  };

  static void Describe(Schema<ServiceList>& schema);
  // Replaces a list that is open.
  static void Show(std::string_view templatePath, const std::vector<Line>& lines);

  void Close();

 private:
  Ref<SceneNode> Content;
  Ref<SceneNode> Row;  // a template with the children Name, Value and Lit
};

// Asks whether to buy a product. It outlasts a change of scene, so the question is always answered.
class StoreSheet : public Component {
 public:
  enum class Choice { Pay, Defer, Cancel };

  static void Describe(Schema<StoreSheet>& schema);
  static void Show(const std::string& product, const std::string& price, Callback<Choice> chosen);

  void OnPay() { Choose(Choice::Pay); }
  void OnDefer() { Choose(Choice::Defer); }
  void OnCancel() { Choose(Choice::Cancel); }

 private:
  void Choose(Choice choice);

  Ref<GuiLabel> Product;
  Ref<GuiLabel> Price;
  Callback<Choice> Chosen;
};
