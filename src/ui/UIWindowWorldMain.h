#pragma once

#include "engine/anim/Tween.h"
#include "ui/framework/UIWindow.h"

class GuiImage;
class GuiLabel;
class GuiScroll;
class KeyframePlayer;
class TeamChar;
class TweenPlayer;
class UIChar;
class UIFillButton;
class UIItemCurrentMission;
class UIItemGameTime;
class UIItemMinimap;
class UIItemPinArrow;
class UIItemRadio;
class UserMission;
struct ActiveSkillInfo;

// The overlay of the field, open for as long as the world scene: the minimap and its radar scan, the map buttons, the
// clock, the radio, the missions under way with arrows to their targets, the pins' arrows, and the cut-in that
// announces a member's active skill.
class UIWindowWorldMain : public UIWindow {
 public:
  static void Describe(Schema<UIWindowWorldMain>& schema);

  // From its first Init until its object is destroyed, shown or not.
  static Ref<UIWindowWorldMain> Inst() { return _inst; }
  // Locks or unlocks its buttons; nothing without a live window.
  static void SetEnable(bool enabled);

  void Init() override;
  using UIWindow::Show;
  void Show() override;
  // On entering a zone, and when the map comes back in the tutorial.
  void Refresh();
  // After a base-camp upgrade, since the drone's skills may have changed.
  void UpdateUI();
  void InitMission();
  void AddMission(Shared<UserMission> mission);
  void CompleteMission(const std::string& missionID);
  void UpdateMissionList();
  // With `refresh` the list also scrolls back to its top.
  void SortMissionList(bool refresh);
  void UpdatePin();
  void PlayActiveSkill(Ref<TeamChar> c, Shared<const ActiveSkillInfo> asData);

  void UpdateRadar();
  void UpdateMap();
  void UpdateWorldMode();
  void PlayRadar(float playTime, float coolTime);
  void SetRadar(bool enabled);
  void AddMissionItem(Shared<UserMission> mission, bool blink);
  void OnWorldMapIconBlink();

  void OnRadar();
  void OnMap();
  void OnWorldMap();

  // While a scan runs; the minimap camera then sees further.
  bool IsRadar() const;

  Ref<UIItemGameTime> GameTime;
  Ref<UIItemMinimap> Minimap;
  Ref<GuiScroll> MissionScroll;
  Ref<GuiRect> MissionRect;
  Ref<UIItemRadio> Radio;
  Ref<UIFillButton> BtnRadar;
  Ref<TweenPlayer> TweenRader;
  Ref<GuiRect> BtnMap;
  Ref<GuiImage> WorldMapIcon;
  Ref<UIChar> Char;
  Ref<KeyframePlayer> SkillEff_01;
  Ref<GuiImage> ActiveSkillBack;
  Ref<GuiImage> ActiveSkillNameBack;
  Ref<GuiLabel> ActiveSkillName;
  Ref<GuiRect> BtnWorldMap;
  Ref<GuiRect> WorldMissionProgress;
  Ref<GuiImage> WorldMissionBar;
  Ref<GuiLabel> WorldMissionBarText;
  Ref<GuiRect> PinRect;

  std::vector<Ref<UIItemCurrentMission>> MissionList;  // in the order shown
  std::vector<Ref<UIItemPinArrow>> PinArrowList;       // one for each pin of the map
  double EndRadarTime = 0;                             // scaled game seconds
  Tween WorldMapIconTween;
  bool ActiveWorldMapIconBlink = false;  // asked for while hidden; played when it shows again
  float RadalPlayTime = 30;              // seconds that a scan lasts
  float RadarCoolTime = 180;             // seconds from the start of one scan to the next

 private:
  void OnEnabled() override;
  void WhenDestroyed() override;
  void EndRadar();
  Routine _PlayActiveSkill(Ref<TeamChar> c, Shared<const ActiveSkillInfo> asData);

  RoutineHandle ActiveSkillRoutine;
  inline static Ref<UIWindowWorldMain> _inst;
};
