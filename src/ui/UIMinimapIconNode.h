#pragma once

class BaseChar;
class BaseObject;
class TeamChar;
class UIItemMinimapIcon;

// The layer of icons over the minimap.
class UIMinimapIconNode : public Component {
 public:
  Ref<UIItemMinimapIcon> GetIcon(Ref<BaseObject> obj) const;
  void AddIcon(Ref<BaseObject> obj);
  void DelIcon(Ref<BaseObject> obj, bool updateMission);
  void UpdateIcons(const std::vector<Ref<TeamChar>>& objs);
  void UpdateTeamIcon(Ref<BaseChar> team);
};
