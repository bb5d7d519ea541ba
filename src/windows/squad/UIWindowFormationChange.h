#pragma once

#include "ui/framework/UIWindow.h"

class GuiLabel;
class UIItemChar;

// Picks one character of the squad: the new leader, the member to swap places with, or the one a newcomer replaces.
class UIWindowFormationChange : public UIWindow {
 public:
  static constexpr float ItemWidth = 132, ItemSpace = 20, Margin = 60, MinWidth = 496;

  static void Describe(Schema<UIWindowFormationChange>& schema);

  void Close() override;

  void ShowChangeMember(const std::string& addMember);
  void ShowChangeLeader();
  void ShowChangePos(const std::string& charID);
  void OnChangeLeader(const std::string& charID);
  void OnChangePos(const std::string& charID_L, const std::string& charID_R);
  void OnChangeMember(const std::string& addMember, const std::string& delMember);
  void SetTitle(const std::string& title, const std::string& desc);
  void AddItem(const std::string& charID, ::Callback<> callback);
  void UpdateSize();
  static float BodyWidth(int count);

  Ref<SceneNode> Body, Node;
  Ref<GuiLabel> Title, Desc;
  std::vector<Ref<UIItemChar>> Items;

 private:
  void ClearItems();
};
