#pragma once

#include "engine/anim/Tween.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class GuiRect;
class UserMission;
enum class eWorldMapMoreInfoType;
struct ZoneInfo;

// One zone on the world map.
class UIItemWorldMapTile : public Component {
 public:
  static void Describe(Schema<UIItemWorldMapTile>& schema);

  void Set(Vec2 pos, const std::string& zoneID, bool teleport, bool emp, eWorldMapMoreInfoType moreInfoType);
  void ResetUI();
  void Refresh(bool teleport, bool emp, eWorldMapMoreInfoType moreInfoType);
  // Whether the zone has missions under way.
  bool UpdateMission();
  // Whether the zone has an info icon.
  bool UpdateInfoIcon();
  void UpdateMoreInfo();
  bool HasMission() const { return !Missions.empty(); }
  void OnClick();
  void OnTeleport();
  void OnMission();
  // Back to the pool.
  void Remove();

  Ref<GuiRect> MyRect;
  Ref<GuiImage> BG;
  Ref<GuiButton> Btn;
  Ref<GuiRect> Pin, Basecamp, HeliLanding;
  Ref<GuiImage> Mission, InfoIcon_A, InfoIcon_D;
  Ref<GuiLabel> ZoneLv, Progress;
  Ref<GuiImage> Done;

  Shared<const ZoneInfo> Data;
  bool Teleport = false;    // a press flies the squad here
  bool TeleportNo = false;  // a press says that it cannot be flown to
  bool Emp = false;
  eWorldMapMoreInfoType MoreInfoType{};
  std::vector<Shared<UserMission>> Missions;
  Tween MissionTweener_Color, MissionTweener_Scale;
};
