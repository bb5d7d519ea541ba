#pragma once

class TeamChar;
class UIItemRadio;
class UIMinimapIconNode;
class UserMission;
struct ActiveSkillInfo;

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
  // The presentation of a squad member's active skill.
  void PlayActiveSkill(Ref<TeamChar> c, Shared<const ActiveSkillInfo> row);

  Ref<UIMinimapIconNode> Minimap;
  Ref<UIItemRadio> Radio;
};
