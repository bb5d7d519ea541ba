#pragma once

// The touch controls of the field.
class UIWindowControl : public Component {
 public:
  // Whether the squad fires: the button is held, or auto fire is on and the leader has a target.
  bool ConfirmPressShoot() const;
  void Reload(bool force);
  void StopFishing();
  void UpdateInjury(const std::string& charID);
  void UpdateGrenade();
  void UpdateTeamBuff();
  void UpdateTeamBuff(const std::string& charID);
  static void UpdateItem(const std::string& itemID);
  void UpdateTacticals();
  void UpdateTacticalDesc();
  void SetTeamHighlight(bool active);
  void OnFishing(const std::string& npcID);
  void UpdateCP();
  void UpdateTeams();
  void UpdateTeam(const std::string& charID);
  void PlayLevelUp(const std::string& charID);
  void UpdateTutorial();

  inline static Ref<UIWindowControl> This;  // Empty outside the world.

  bool IsPressShoot = false;  // The fire button is held.
  float Power = 0;            // 1 while the stick steers the leader.
};
