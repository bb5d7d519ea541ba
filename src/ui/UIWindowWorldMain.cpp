/*
 * Keeps the field overlay in step with the game: Show and Refresh read the player's data and push
 * it into the widgets. PlayRadar stores the cooldown in the user data, from which UpdateRadar can
 * pick up a scan where it stands. Mission rows live in MissionList; the methods that add,
 * complete, sort or update them first drop empty references, so the rest can use each entry
 * directly. The active-skill cut-in is a routine, and a new one cancels the one before. Init must
 * come first, as it publishes the static instance and sets up the minimap.
 */
#include "ui/UIWindowWorldMain.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/missions/MissionInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/texts/TextData.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Widgets.h"
#include "monsters/TeamDrone.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIItemGameTime.h"
#include "ui/UIItemPinArrow.h"
#include "ui/UIItemRadio.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/controls/UIFillButton.h"
#include "windows/map/UIWindowMap.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/widgets/UIChar.h"
#include "world/BgManager.h"
#include "world/MinimapCamera.h"
#include "world/ObjMinimapIcon.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(UIWindowWorldMain);

namespace {

constexpr Rgba LostMapGrey = Rgba::FromHex(0x999999);
constexpr int VisibleMissions = 4;  // more than these and the list scrolls
constexpr float MissionModeTop = -37;

// What a blink of the map icon or of a mission's name does, from white to the mission colour and back.
Tween MissionBlink(Ref<GuiGraphic> graphic) {
  // White is set first so that a blink begins from the same colour even when an earlier one was
  // killed halfway.
  graphic->Color = Rgba::White;
  return Tween::Tint(graphic, GameColor::Mission, 0.4f).Loops(10, TweenLoop::Yoyo).With(Ease::InOutQuad).Unscaled();
}

bool CanOpenZoneMap() { return !BgManager::IsInside() || GameUtil::IsBaseCamp(); }

}  // namespace

void UIWindowWorldMain::Describe(Schema<UIWindowWorldMain>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(GameTime, Minimap, MissionScroll, MissionRect, Radio, BtnRadar, TweenRader, BtnMap, WorldMapIcon, Char,
         SkillEff_01, ActiveSkillBack, ActiveSkillNameBack, ActiveSkillName, BtnWorldMap, WorldMissionProgress,
         WorldMissionBar, WorldMissionBarText, PinRect, RadalPlayTime, RadarCoolTime);
  OPERATIONS(OnRadar, OnMap, OnWorldMap);
}

void UIWindowWorldMain::SetEnable(bool enabled) {
  if (_inst) _inst->SetAllBtnEnabled(enabled);
}

void UIWindowWorldMain::Init() {
  UIWindow::Init();
  _inst = this;
  Minimap->Init();
  Util::SetActive(SkillEff_01, false);
}

void UIWindowWorldMain::WhenDestroyed() {
  // A window replaced by a later Init must not clear its successor's pointer.
  if (_inst == this) _inst = nullptr;
}

void UIWindowWorldMain::Show() {
  UIWindow::Show();
  GameTime->UpdateDay();
  UpdateRadar();
  UpdateMap();
  UpdatePin();
}

void UIWindowWorldMain::OnEnabled() {
  // The exchange clears the request before the blink starts, so a request made while hidden plays
  // once, however often the window is shown again.
  if (std::exchange(ActiveWorldMapIconBlink, false)) OnWorldMapIconBlink();
}

void UIWindowWorldMain::Refresh() {
  Minimap->Refresh();
  SortMissionList(false);
  ObjMinimapIcon::ShowAll(IsRadar());
  UpdateMap();
  UpdatePin();
  RebuildLayoutGroups();
}

void UIWindowWorldMain::UpdateUI() {
  Minimap->UpdateMaterial();
  UpdateRadar();
}

bool UIWindowWorldMain::IsRadar() const { return EndRadarTime >= Clock::PreciseNow(); }

// The scan

void UIWindowWorldMain::UpdateRadar() {
  Util::SetActive(BtnRadar, GameUtil::HasDroneSkill(eDroneSkill::Scan));
  const float remain = static_cast<float>(USER::Data()->RadarRemainTime);
  if (remain <= 0) return;
  // With the defaults of 30 and 180 seconds, 170 remaining gives 10 elapsed, so the scan resumes
  // for 20 more seconds; 100 remaining gives 80 elapsed, so only the button's fill is restored, at
  // 80 of 180.
  const float elapsed = RadarCoolTime - remain;
  if (elapsed < RadalPlayTime) {
    PlayRadar(RadalPlayTime - elapsed, remain);
  } else {
    BtnRadar->StartFill(elapsed, RadarCoolTime);
  }
}

void UIWindowWorldMain::OnRadar() {
  if (BtnRadar->IsFilling()) return GameUtil::NoticeCoolTime(BtnRadar->RemainTime());
  PlayRadar(RadalPlayTime, RadarCoolTime);
}

void UIWindowWorldMain::PlayRadar(float playTime, float coolTime) {
  Util::SetActive(TweenRader, true);
  TweenRader->Restart();
  USER::Data()->RadarRemainTime = coolTime;
  // IsRadar compares with this time, so it is set before SetRadar refreshes the minimap camera,
  // which sees further during a scan.
  EndRadarTime = Clock::PreciseNow() + playTime;
  SetRadar(true);
  if (const auto drone = CharManager::Inst()->GetDroneEB()) drone->PlayAction(false);
  SoundManager::PlaySound("S_UI_SCAN_START", 1);
  BtnRadar->StartFill(coolTime, ::Callback<>());
  // The button is invisible while the scan plays, though its cooldown fill already runs; EndRadar
  // brings it back after playTime.
  BtnRadar->SetAlpha(0);
  BtnRadar->SetAction(playTime, {this, &UIWindowWorldMain::EndRadar});
}

void UIWindowWorldMain::EndRadar() {
  Util::SetActive(TweenRader, false);
  BtnRadar->SetAlpha(1);
  SetRadar(false);
  SoundManager::PlaySound("S_UI_SCAN_END");
}

void UIWindowWorldMain::SetRadar(bool enabled) {
  if (MinimapCamera::IsValid()) MinimapCamera::Inst()->UpdateMinMax();
  BgManager::ForceUpdate();
  ObjMinimapIcon::ShowAll(enabled);
}

// The map buttons

void UIWindowWorldMain::UpdateMap() {
  // While the map is lost, the zone map button goes away but the world map icon only turns grey:
  // OnWorldMap still answers a tap, with a monologue instead of the map.
  if (USER::Tutorial()->IsLostMap()) {
    Util::SetActive(BtnMap, false);
    WorldMapIcon->Color = LostMapGrey;
  } else {
    Util::SetActive(BtnMap, CanOpenZoneMap());
    WorldMapIcon->Color = Rgba::White;
  }
  Minimap->UpdateDisable();
}

void UIWindowWorldMain::OnMap() {
  if (CanOpenZoneMap()) UIWindowManager::Show<UIWindowMap>();
}

void UIWindowWorldMain::OnWorldMap() {
  if (USER::Tutorial()->IsLostMap()) {
    MissionManager::Inst()->ShowMonologue("SP002");
  } else if (const auto window = UIWindowManager::Find<UIWindowWorldMap>()) {
    window->Show("1", false, false);
  }
}

void UIWindowWorldMain::OnWorldMapIconBlink() {
  WorldMapIconTween.Kill();
  WorldMapIconTween = MissionBlink(WorldMapIcon);
}

// The missions

void UIWindowWorldMain::InitMission() {
  Radio->UpdateRadio();
  // The list is emptied before the old rows are removed, so nothing done by Remove can disturb the
  // loop.
  for (const auto& entry : std::exchange(MissionList, {})) {
    if (entry) entry->Remove();
  }
  for (const auto& mission : GameUtil::GetProgressMissions()) AddMissionItem(mission, false);
  SortMissionList(false);
  Minimap->UpdateMissions();
  // Without a world scene the mode counts as None and the layout stays as it was. In a world
  // mission the progress bar replaces the world map button, and the list's top edge comes down by
  // 37.
  switch (WorldMain::IsValid() ? WorldMain::Inst()->CurWorldMode : eWorldMode::None) {
    case eWorldMode::World:
      Util::SetActive(BtnWorldMap, true);
      Util::SetActive(WorldMissionProgress, false);
      MissionRect->SetOffsetMax({0, 0});
      break;
    case eWorldMode::WorldMission:
      Util::SetActive(BtnWorldMap, false);
      Util::SetActive(WorldMissionProgress, true);
      MissionRect->SetOffsetMax({0, MissionModeTop});
      break;
    case eWorldMode::None:
      break;
  }
  UpdateWorldMode();
}

void UIWindowWorldMain::AddMissionItem(Shared<UserMission> mission, bool blink) {
  const auto entry = ObjectPool::Spawn<UIItemCurrentMission>(MissionScroll->Content->NodeRef());
  if (!entry) return;
  entry->Set(mission, blink);
  MissionList.push_back(entry);
}

void UIWindowWorldMain::AddMission(Shared<UserMission> mission) {
  if (!mission) return;
  std::erase(MissionList, nullptr);
  // A mission already listed gets no second row, but the sort, the minimap update and the zone
  // check below still happen.
  if (std::ranges::none_of(MissionList, [&](const auto& entry) { return entry->UserData() == mission; })) {
    AddMissionItem(mission, true);
  }
  SortMissionList(false);
  Minimap->UpdateMissions();
  // One branch is a temporary, so the expression makes a copy, and the reference keeps that copy
  // alive to the end of the method.
  const std::string& zoneID = mission->Data ? mission->Data->MissionZoneID : std::string();
  if (zoneID.empty() || zoneID == BgManager::ZoneID()) return;
  if (GetNode().IsActiveInTree()) {
    OnWorldMapIconBlink();
  } else {
    ActiveWorldMapIconBlink = true;
  }
}

void UIWindowWorldMain::CompleteMission(const std::string& missionID) {
  std::erase(MissionList, nullptr);
  const auto found = std::ranges::find_if(
      MissionList, [&](const auto& entry) { return entry->UserData() && entry->UserData()->ID == missionID; });
  if (found == MissionList.end()) return;
  // Copied out because erasing invalidates the iterator. The rows left keep their order, so no new
  // sort is needed.
  const Ref<UIItemCurrentMission> entry = *found;
  MissionList.erase(found);
  entry->Remove();
  Minimap->UpdateMissions();
}

void UIWindowWorldMain::SortMissionList(bool refresh) {
  std::erase(MissionList, nullptr);
  const std::string zoneID = BgManager::ZoneID();
  const auto date = [](const Ref<UIItemCurrentMission>& entry) { return entry->UserData()->Date; };
  const auto inZone = [&](const Ref<UIItemCurrentMission>& entry) {
    return !zoneID.empty() && entry->Data && entry->Data->MissionZoneID == zoneID;
  };
  // Stability lets the two passes combine: oldest first, then the current zone's rows moved ahead
  // without upsetting that order. Dates 1 (elsewhere), 2 and 3 (both here) end up as 2, 3, 1.
  std::ranges::stable_sort(MissionList, std::less{}, date);
  std::ranges::stable_sort(MissionList, std::greater{}, inZone);
  for (size_t i = 0; i < MissionList.size(); ++i) {
    MissionList[i]->UpdateZone(zoneID);
    MissionList[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
  }
  MissionScroll->SetComponentEnabled(MissionList.size() > VisibleMissions);
  if (refresh) MissionScroll->SetVerticalPosition(1);
}

void UIWindowWorldMain::UpdateMissionList() {
  std::erase(MissionList, nullptr);
  for (const auto& entry : MissionList) entry->UpdateInfo();
  UpdateWorldMode();
}

void UIWindowWorldMain::UpdateWorldMode() {
  if (!WorldMain::IsValid()) return;
  const auto& world = *WorldMain::Inst();
  if (world.CurWorldMode != eWorldMode::WorldMission || !world.WorldMissionData) return;
  // Clamped so that bar and text stay within 0 to 100%. The percentage is rounded down: 0.996
  // reads 99%, and 100% appears only at a full ratio.
  const float ratio = Math::Clamp01(world.WorldMissionRatio);
  WorldMissionBar->SetFillAmount(ratio);
  WorldMissionBarText->Text = GameUtil::ConvertCulture(
      Format("{0} {1}%", STRING::Get(world.WorldMissionData->Name), Math::FloorToInt(ratio * 100)));
}

// The pins

void UIWindowWorldMain::UpdatePin() {
  for (const auto& arrow : std::exchange(PinArrowList, {})) {
    if (arrow) arrow->Remove();
  }
  if (const auto world = USER::Data()->World) {
    for (const auto& pin : world->GetPins(BgManager::CurMapID(), true)) {
      if (const auto arrow = UIItemPinArrow::Create(pin, PinRect->NodeRef())) PinArrowList.push_back(arrow);
    }
  }
  Minimap->UpdatePins();
}

// The cut-in of an active skill

void UIWindowWorldMain::PlayActiveSkill(Ref<TeamChar> c, Shared<const ActiveSkillInfo> asData) {
  if (!c || !asData) return;
  ActiveSkillRoutine.Stop();
  // The earlier cut-in may be halfway. Its fade is bound to the label and its slide to the node,
  // so both targets are cleared.
  Tween::KillAllOf(ActiveSkillName);
  Tween::KillAllOf(ActiveSkillName->NodeRef());
  Char->ResetRT();
  // On the manager, so that it plays on while the overlay is hidden.
  ActiveSkillRoutine = UIWindowManager::Inst()->StartRoutine(_PlayActiveSkill(c, asData));
}

Routine UIWindowWorldMain::_PlayActiveSkill(Ref<TeamChar> c, Shared<const ActiveSkillInfo> asData) {
  constexpr Vec2 From{1719, 67}, Middle{1100, 67}, To{-36, 67};
  Util::SetActive(Char, true);
  Util::SetActive(SkillEff_01, true);
  Util::SetActive(ActiveSkillName, true);
  Util::SetAlpha(ActiveSkillName, 0);
  ActiveSkillName->Text = STRING::Get(asData->ActiveSkillName);

  const Ref<SceneNode> name = ActiveSkillName->NodeRef();
  ActiveSkillName->Rect()->SetAnchoredPosition(From);
  // The name enters in 0.2 s, rests for 0.5 s and leaves in 0.2 s, so the slide takes 0.9 s
  // whatever the length of t.
  Tween::MoveAnchored(name, Middle, 0.2f)
      .With(Ease::InQuad)
      .Then({name, [name, Middle, To] { Tween::MoveAnchored(name, To, 0.2f).Delay(0.5f).With(Ease::InQuad); }});
  ActiveSkillBack->Color = asData->ActiveColor;

  if (c && c->UserCharData) Char->Set(CharRTManager::Inst()->Create(c->UserCharData, true));
  SkillEff_01->Play("cut");
  const float t = Char->PlayOnce("common/ASkill_S_Pan");

  const Ref<GuiLabel> label = ActiveSkillName;
  // Timed to be gone when the cut-in ends: for t = 2 the name fades in until 0.4, waits 1.4 and
  // fades out from 1.8 to 2. Below 0.6 the wait is zero.
  Tween::Alpha(label, 1, 0.4f).Then({label, [label, t] {
                                       Tween::Alpha(label, 0, 0.2f).Delay(std::max(0.0f, t - 0.6f));
                                     }});
  co_await Seconds{t};
  Util::SetActive(Char, false);
  Util::SetActive(SkillEff_01, false);
  Util::SetActive(ActiveSkillName, false);
}
