/*
 * Runs the board of operations: a list of rows beside the details of the chosen one. Show rebuilds
 * the map tiles and counts the finished operations before it builds the list, since each row
 * compares that count with its own threshold to decide its lock. Choosing a row leads to SetInfo,
 * which fills the texts, map, mission lines and reward slots from the row's data and progress.
 * Reward slots claim through the shared UserWorldMission, and the start button looks up a landing
 * spot and calls the aircraft to it.
 */
#include "windows/map/UIWindowWorldMissionA.h"

#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/missions/WorldMissionAInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Widgets.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/story/UserEvent.h"
#include "player/story/UserWorldMission.h"
#include "ui/NOTICE.h"
#include "windows/map/UIItemWorldMapTile.h"
#include "windows/map/UIWindowWorldMap.h"
#include "world/MapData.h"
#include "world/WorldMain.h"
#include "world/ZoneSpawnData.h"

REGISTER_COMPONENT(LayoutItemWorldMissionA);
REGISTER_COMPONENT(UIItemWorldMissionA_Mission);
REGISTER_COMPONENT(UIItemWorldMissionA_Reward);
REGISTER_COMPONENT(UIWindowWorldMissionA);

namespace {

constexpr Rgba TakenText{0.5f, 0.5f, 0.5f, 1};
constexpr int MissionLines = 3, RewardSlots = 5;
// Together with DescLines this makes 48 units of room, the height past which ShowInfo starts to
// push the lower blocks down.
constexpr float DescLineHeight = 24;
constexpr int DescLines = 2;  // that the template gives room for
constexpr float NoticeSeconds = 4;
// The world map whose zones the board's map shows, the one that the field's map button opens.
constexpr std::string_view WorldMapID = "1";

void Toast(const std::string& text) { NOTICE::Show(text, 0, 0, NoticeSeconds); }

}  // namespace

// A cell

void LayoutItemWorldMissionA::Describe(Schema<LayoutItemWorldMissionA>& schema) {
  schema.Inherit<LayoutItemMissionRow>();
}

void LayoutItemWorldMissionA::OnAwake() {
  LayoutItemMissionRow::OnAwake();
  Btn = GetNode().Get<GuiButton>();
}

void LayoutItemWorldMissionA::Init(Ref<UIWindow> parentWin, Ref<SceneNode> parent, int index,
                                   Shared<const WorldMissionAInfo> data) {
  LayoutItemMissionRow::Init(parentWin, parent, index, data);
  WorldMissionAWin = parentWin.As<UIWindowWorldMissionA>();
  _data = data;
  // A threshold of 0 or less never locks. With Unlock at 3, two finished operations leave the row
  // locked and three open it. The lock is worked out only here, so the window's count must be
  // final before the rows are initialised.
  _isLock = data && data->Unlock > 0 && WorldMissionAWin && WorldMissionAWin->UnlockCount() < data->Unlock;
  UpdateInfo();
}

void LayoutItemWorldMissionA::UpdateInfo() {
  if (_data) ShowRow(STRING::Get(_data->Name), _data->Lv, Math::Clamp01(WORLD_MISSION_A_INFO::CaluateCurRatio(_data)));
}

void LayoutItemWorldMissionA::OnItemClick() {
  if (Selected() || !WorldMissionAWin || !_data) return;
  // A locked row is selected all the same, so its details can be read; the notice then tells how
  // many operations it needs.
  WorldMissionAWin->SelectItem(Index);
  if (_isLock) Toast(STRING::GetFormat("TXT_UI_WM_04", _data->Unlock));
}

// A mission line

void UIItemWorldMissionA_Mission::Describe(Schema<UIItemWorldMissionA_Mission>& schema) { FIELDS(Name); }

void UIItemWorldMissionA_Mission::Set(const std::string& missionID) {
  const auto row = MISSION_INFO::Get(missionID);
  // An ID without a mission row hides the line, and a later valid one shows it again.
  GetNode().SetActive(static_cast<bool>(row));
  if (!row) return;
  const std::string name = STRING::Get(row->MissionName);
  int cur = 0, max = 0;
  // With no count to show, the name stands alone. Otherwise 2 of 5 reads "Name (2/5)", and 5 of 5
  // replaces the numbers with the word for complete.
  if (!USER::GetMissionCountMax(missionID, cur, max)) {
    Name->Text = name;
  } else if (cur < max) {
    Name->Text = Format("{0} ({1}/{2})", name, cur, max);
  } else {
    Name->Text = Format("{0} ({1})", name, STRING::Get("TXT_COMPLETE"));
  }
}

// A reward slot

void UIItemWorldMissionA_Reward::Describe(Schema<UIItemWorldMissionA_Reward>& schema) {
  FIELDS(Icon, Grade, Count, Desc, Blink);
  OPERATIONS(OnClick);
}

void UIItemWorldMissionA_Reward::Set(Shared<UserWorldMission> userData, int index, const std::string& itemID, int count,
                                     int quality, float ratio, float cur, bool isComplete, bool nativeSize, float min,
                                     float max) {
  const auto item = ITEM_INFO::Get(itemID);
  if (!item) return GetNode().SetActive(false);
  UserData = userData;
  Index = index;
  Ratio = ratio;
  RewardData = RewardItemData::Create(itemID, count, quality);
  // A claimed reward is 2 whatever the progress. For an unclaimed one with a ratio of 0.5,
  // progress of 0.4 gives 0 and exactly 0.5 already gives 1.
  State = isComplete ? 2 : ratio <= cur ? 1 : 0;
  if (Icon) SPRITE_INFO::SetSprite(Icon, item->Icon, nativeSize, min, max);
  if (Grade) {
    const bool part = ITEM_INFO::IsTuningParts(item) && !ITEM_INFO::IsBullet(item);
    Util::SetActive(Grade, part);
    if (part) Grade->Color = GameColor::GetGrade(item->ItemGrade, true);
  }
  // A single item shows no number; two or more read as "x2" and so on.
  if (Count) Count->Text = count < 2 ? std::string() : Format("x{0}", count);
  GetNode().SetActive(true);
  Refresh();
}

void UIItemWorldMissionA_Reward::Refresh() {
  const bool taken = State == 2;
  if (Icon) Util::SetGrayScale(Icon, taken ? 1.0f : 0.0f);
  const Rgba color = taken ? TakenText : Rgba::White;
  if (Count) Count->Color = color;
  if (Desc) {
    Desc->Color = color;
    // Below its ratio the slot shows the progress it asks for: a ratio of 0.5 reads as 50%.
    Desc->Text = taken        ? STRING::Get("TXT_COMPLETE")
                 : State == 1 ? STRING::Get("TXT_UI_WM_05")
                              : GameUtil::ConvertCulture(Format("{0:F0}%", Ratio * 100));
  }
  Util::SetActive(Blink, State == 1);
}

void UIItemWorldMissionA_Reward::OnClick() {
  if (!RewardData) return;
  // Only a ready reward is claimed by a press; one that is locked or taken opens the item's
  // details instead.
  if (State != 1) {
    GameUtil::ShowItemInfo(RewardData->ID, RewardData->Count, RewardData->Quality, false, true, true);
    return;
  }
  // The claim is recorded before the item is given, and a refusal ends here with nothing added.
  // Setting State to 2 afterwards sends the next press to the item's details.
  if (!UserData || !UserData->Reward(Index)) return;
  GameUtil::AddItem(RewardData->ID, RewardData->Count, RewardData->Quality);
  const std::string name = ITEM_INFO::GetName(RewardData->ID, RewardData->Quality, true);
  Toast(RewardData->Count > 1 ? Format("{0} x{1}", name, RewardData->Count) : name);
  State = 2;
  Refresh();
}

void UIItemWorldMissionA_Reward::OnReward() {
  if (UserData) UserData->Reward(Index);
  State = 2;
  Refresh();
}

// The board

void UIWindowWorldMissionA::Describe(Schema<UIWindowWorldMissionA>& schema) {
  schema.Inherit<UIWindowView>();
  FIELDS(Title, Level, MapRect, Pin, Desc, DescRect, MissionsRect, RewardsRect, Bar, BarText, StartBtn);
  OPERATIONS(OnStartWorldMission);
}

void UIWindowWorldMissionA::Show() {
  UIWindow::Show();
  // Done at the first opening only. ShowInfo moves both blocks, so reading their places again
  // later could take a shifted place for the template's and add the shift up.
  if (Missions.empty()) {
    Missions = GetNode().GetAllBelow<UIItemWorldMissionA_Mission>(Among::All);
    Rewards = GetNode().GetAllBelow<UIItemWorldMissionA_Reward>(Among::All);
    if (MissionsRect) _missionsAt = MissionsRect->AnchoredPosition();
    if (RewardsRect) _rewardsAt = RewardsRect->AnchoredPosition();
  }
  // The map under the pin is the world map's own tiles, as they stand now: which zones are known, where the squad is,
  // where missions wait. Each row's place moves it so that its zone lies under the pin.
  for (const auto& tile : std::exchange(MapTiles, {})) {
    if (tile) tile->Remove();
  }
  if (MapRect) {
    MapTiles = UIWindowWorldMap::SpawnTiles(std::string(WorldMapID), MapRect->NodeRef(), false, false,
                                            USER::Option()->WorldMapMoreInfoType);
  }
  // Counted afresh at each opening, and before InitList, because the rows read it through
  // UnlockCount.
  _unlockCount = 0;
  DataList = WORLD_MISSION_A_INFO::Table().DataList();
  for (const auto& row : DataList) {
    const auto ids = WORLD_MISSION_A_INFO::GetMissionIDs(row);
    // A row without missions does not count as finished.
    if (!ids.empty() && USER::IsCompleteMission(ids)) ++_unlockCount;
  }
  InitList(0, true, false);
  SelectItem(std::max(SelectedIndex, 0));
}

// The pin on the map bobs at each choice, from where the map puts it.
void UIWindowWorldMissionA::SetInfo(Ref<LayoutItemWorldMissionA> cell) {
  ShowInfo(cell);
  // The running bob is ended first, so that a quick second choice does not start from a lifted
  // pin. Six legs make three rises and three falls, which bring it back to where it began.
  PinTweener.Complete();
  // Up from its place on the edge of the zone's tile and back: the node's own position counts from the map's corner,
  // which would lift the pin out of sight.
  PinTweener =
      Tween::MoveAnchored(Pin->NodeRef(), {0, 6}, 0.4f).Loops(6, TweenLoop::Yoyo).With(Ease::OutSine).Unscaled();
}

void UIWindowWorldMissionA::ShowInfo(Ref<LayoutItemWorldMissionA> cell) {
  Data = cell->Data();
  if (!Data) return;
  UserData = USER::GetWorldMission(Data->WMissionAID, true);
  Title->Text = STRING::Get(Data->Name);
  Level->Text = STRING::GetFormat("TXT_UI_WM_01", Data->Lv);
  MapRect->SetAnchoredPosition({Data->WorldUIX, Data->WorldUIY});
  Desc->Text = STRING::Get(Data->DECS);
  Util::SetActive(DescRect, true);
  RebuildLayoutGroups();
  const float descHeight = static_cast<float>(Util::GetLabelLine(Desc)) * DescLineHeight;
  // Three lines make 72, which is 24 more than the room for two, so the blocks below go down by
  // 24. One line would give -24, and the max turns that into 0 so that nothing moves up.
  DescRect->SetSize({DescRect->Size().x, descHeight});
  // A description of three lines, as some do in other languages, would reach down over the missions' heading.
  const Vec2 down(0, std::max(0.f, descHeight - DescLines * DescLineHeight));
  if (MissionsRect) MissionsRect->SetAnchoredPosition(_missionsAt - down);
  if (RewardsRect) RewardsRect->SetAnchoredPosition(_rewardsAt - down);
  Bar->SetFillAmount(cell->CurRatio());
  // Bar and text are both taken from the row, so the details agree with the list.
  BarText->Text = cell->BarText->Text;

  for (int i = 0; i < MissionLines && i < static_cast<int>(Missions.size()); ++i) {
    std::string missionID;
    if (WORLD_MISSION_A_INFO::TryGetMissionID(Data, i, missionID) && Missions[i]) Missions[i]->Set(missionID);
  }
  for (int i = 0; i < RewardSlots && i < static_cast<int>(Rewards.size()); ++i) {
    std::string itemID;
    int count = 0, quality = 0;
    float rate = 0;
    if (!Rewards[i] || !WORLD_MISSION_A_INFO::TryGetReward(Data, i, itemID, count, quality, rate)) continue;
    Rewards[i]->Set(UserData, i, itemID, count, quality, rate, cell->CurRatio(),
                    UserData && UserData->IsCompleteReward(i), true, 42, 60);
  }
  StartBtn->Interactable = !cell->IsLock();
}

void UIWindowWorldMissionA::OnStartWorldMission() {
  if (!Data) return;
  // All lookups come before Close, so a failed one leaves the board open. The zone names its map
  // data, and the spawn whose ID equals HeliPortNPCID gives the place to land.
  const auto zone = ZONE_INFO::Get(Data->ZoneID);
  if (!zone) return;
  const auto map = MapData::Load(zone->ZoneDateID);
  if (!map) return GameUtil::ErrorNotice(Format("맵데이터가 없습니다. ZoneDataID={0}", zone->ZoneDateID));
  const auto spawn = std::ranges::find(map->SpawnNpcs, zone->HeliPortNPCID, &ZoneNpcSpawnData::ID);
  if (spawn == map->SpawnNpcs.end()) {
    return GameUtil::ErrorNotice(
        Format("헬기장NPC 가 없습니다. ZoneDataID={0}, NPCID={1}", zone->ZoneDateID, zone->HeliPortNPCID));
  }
  Close();
  const std::string mapID = zone->ZoneDateID;
  const Vec3 pos = spawn->Pos();
  // The callback holds its own copies of the map ID and position, since the locals they come from
  // end with this function. WorldMain is checked when the callback runs, as it may no longer be
  // there by then.
  GameUtil::PlayEvent(eEventType::First_WorldMission, {Unowned, [mapID, pos] {
                                                         if (WorldMain::IsValid())
                                                           WorldMain::Inst()->CallOsprey(mapID, pos);
                                                       }});
}
