#pragma once

#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiLabel;
class GuiSlider;

// The pause and options window of the field: the options, the cloud copy of the save, the leaderboards, the escape
// for a stuck squad, and the way out of the game. Its cool-downs run on unscaled time, so they go on while paused.
class UIWindowPause : public UIWindow {
 public:
  static constexpr float EscapeCoolTime = 300;  // unscaled seconds
  static constexpr float RankInterval = 60;     // real seconds between two leaderboard uploads
  static constexpr float RankWaitClose = 5;     // the waiting popup of an upload closes itself after this

  static void Describe(Schema<UIWindowPause>& schema);

  void Show() override;

  void UpdateLanguage();
  void UpdateSpec();
  void UpdateSound();
  void UpdateMusic();
  void UpdateJoystick();
  void UpdateDmgDisplay();
  void UpdateRestore();
  void UpdateUID();
  void InitLoadTime();
  void UpdateLoadTime(bool update);
  void UpdateEscape(bool update);
  void UpdateRanking();

  void OnLanguage();
  void OnSpec();
  void OnSound();
  void OnMusic();
  void OnJoystick();
  void OnDmgDisplay();
  void OnRestore() {}
  void OnDataSave();
  void OnDataLoad();
  void OnCopyUID();
  void OnRanking();
  void OnAchievements();
  void OnHelp();
  void OnAbout();
  void OnSocial();
  void OnOpening();
  void OnEscape();
  void OnSave();
  void OnExit();

  // Writes the cloud copy, then runs `callback` once the result has been answered.
  void SaveData(::Callback<> callback);
  void LoadData();

  void EachFrame() override { UpdateTimes(); }

  Ref<GuiLabel> LabelLanguage, LabelSpec, LabelJoystick, LabelDmgDisplay;
  Ref<GuiSlider> SliderSound, SliderMusic;
  Ref<GuiLabel> LabelUID;
  Ref<SceneNode> BtnRestore;
  Ref<SceneNode> BtnSave, BtnLoad;
  Ref<SceneNode> LoadCooltime;
  Ref<GuiLabel> LabelLoadCooltime;
  Ref<SceneNode> BtnCopyUID;
  Ref<SceneNode> BtnEscape;
  Ref<SceneNode> EscapeCooltime;
  Ref<GuiLabel> LabelEscapeCooltime;
  std::string SocialURL;  // the maker's page; without one its button is not shown, for it could do nothing
  Ref<SceneNode> BtnSocial;

  float EscapeEndTime = 0;  // unscaled seconds; 0 when none
  float LoadEndTime = 0;    // unscaled seconds; 0 when none
  int RankRequest = 0;      // uploads still waiting for their answer
  float RankRequestTime = 0;
  bool IsInitLoadTime = false;

 private:
  // The cloud is usable for this player: a network, the services, a signed-in user.
  static bool IsCloudReady();
  static bool IsOnline();
  void UpdateTimes();
  void ClaimRestore();
  void OnLoadAnswer(bool success);
  void DoEscape();
  Routine _Ranking();
};
