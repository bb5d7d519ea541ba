#pragma once

class UIItemRadio;
class UIMinimapIconNode;
class UserMission;

// The overlay of the field: minimap, clock, radio and missions.
class UIWindowWorldMain : public Component {
 public:
  // Empty while it is not open.
  static Ref<UIWindowWorldMain> Inst();
  void AddMission(Shared<UserMission> mission);
  void CompleteMission(const std::string& missionID);
  void UpdateMissionList();
  void UpdateUI();
  void Refresh();

  Ref<UIMinimapIconNode> Minimap;
  Ref<UIItemRadio> Radio;
  bool IsRadar = false;  // the radar is on, and the minimap shows more
};
