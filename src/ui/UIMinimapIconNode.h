#pragma once

class BaseChar;
class BaseObject;
class TeamChar;

// The layer of icons over the minimap.
class UIMinimapIconNode : public Component {
 public:
  void DelIcon(Ref<BaseObject> obj, bool updateMission);
  void UpdateIcons(const std::vector<Ref<TeamChar>>& objs);
  void UpdateTeamIcon(Ref<BaseChar> team);
};
