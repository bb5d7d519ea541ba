#include "combat/previews/CharRTManager.h"
#include "data/skills/ActiveSkillInfo.h"
#include "engine/render/Screen.h"
#include "foundation/startup/LoadingUtil.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "player/story/UserGoal.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "support/Skirmish.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "windows/map/UIWindowMap.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/map/UIWindowWorldMission.h"
#include "windows/map/UIWindowWorldMissionA.h"
#include "world/BgManager.h"
#include "world/MapData.h"

namespace {

// The field's two overlays over a fight, with a few missions under way.
void OpenField(Skirmish& field) {
  field.Begin({"10001", "10002", "10003", "10004"});
  field.SpawnDummy({4, 1});
  field.SpawnDummy({5, -2});
  for (const char* mission : {"M0001", "M0002", "WM1-1"}) MissionManager::Inst()->AcceptMission(mission);
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  UIWindowWorldMain::Inst()->InitMission();
  // A message on the radio and two goals to collect.
  MissionManager::Inst()->ShowRadio("LanternCalling");
  USER::Data()->Goal->LevelUpCount = 2;
  UIWindowWorldHud::Inst()->UpdateGoalNoti();
}

}  // namespace

GALLERY_PAGE(FieldHud) {
  Skirmish field;
  OpenField(field);
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    Screen::SetSize(width, height);
    gallery.Wait(1);
    gallery.Shoot(Format("{0}x{1}", width, height));
  }
}

GALLERY_PAGE(FieldCutIn) {
  Skirmish field;
  OpenField(field);
  gallery.Wait(0.5);
  if (const auto skill = ACTIVE_SKILL_INFO::Table().DataList(); !skill.empty()) {
    UIWindowWorldMain::Inst()->PlayActiveSkill(field.Leader(), skill.front());
  }
  gallery.Wait(0.35);
  gallery.Shoot();
}

GALLERY_PAGE(FieldMaps) {
  Skirmish field;
  OpenField(field);
  const auto shoot = [&](const char* name) {
    gallery.Wait(1.5);
    gallery.Shoot(name);
    UIWindowManager::CloseAllPopupWin();
    gallery.Wait(0.5);
  };
  USER::Data()->World->ActivatedZone = {"Zone_X11Y15", "Zone_X12Y15"};
  UIWindowManager::Find<UIWindowWorldMap>()->Show("1", false, false);
  shoot("World");
  UIWindowManager::Find<UIWindowWorldMap>()->Show("1", true, true);
  shoot("Teleport");
  UIWindowManager::Show<UIWindowWorldMissionA>();
  shoot("Operations");
  UIWindowManager::Show<UIWindowWorldMission>();
  shoot("Reports");
}

// The real field, as a new game first sees it after the opening, at the three shapes of screen. The game is started
// from its "Load" scene, as the program starts it: the field draws its figures and things on sorting layers whose ids
// that scene looks up, and without them they would all lie under the ground.
GALLERY_PAGE(FieldWorld) {
  USER::Option()->ChooseSpec = true;
  USER::SAVE();
  Scene::Load("Load");
  gallery.Wait(2);
  LoadingUtil::NowLoading("World");
  gallery.Wait(6);
  // The squad's cards paint their pictures in the two frames after they are made, which the gallery steps without
  // drawing them; they are painted again in drawn frames.
  const Ref<CharRTManager> previews = CharRTManager::Inst();
  previews->UpdateAll();
  while (!previews->StackUpdateDatas.empty()) gallery.GetEngine().Step(1.0 / 60, true);
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
    Screen::SetSize(width, height);
    gallery.Wait(1);
    gallery.Shoot(Format("{0}x{1}", width, height));
  }
}

// The map of the camp, with two pins set and the overlay's arrows to them.
GALLERY_PAGE(FieldZoneMap) {
  Skirmish field;
  field.Begin({"10001", "10002", "10003"});
  BgManager::Inst()->LoadMap(MapData::Load("Zone_X11Y15"));
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  for (const Vec2& pin : {Vec2(0, 15), Vec2(15, 0), Vec2(-20, -10)})
    USER::Data()->World->AddPin(BgManager::CurMapID(), pin);
  UIWindowWorldMain::Inst()->UpdatePin();
  gallery.Wait(1);
  gallery.Shoot("Field");
  UIWindowManager::Show<UIWindowMap>();
  // The picture of the map is drawn with the frame in which it was asked for.
  for (int frame = 0; frame < 3; ++frame) gallery.GetEngine().Step(1.0 / 60, true);
  gallery.Wait(1.5);
  gallery.Shoot("Map");
}
