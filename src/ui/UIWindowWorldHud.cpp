/*
 * Runs the field's head-up display: the menu buttons, the emergency transport, the repair and
 * skill-point notices and the crafting alarms. Show brings everything up to date and subscribes
 * the transport button to the gate's loading event, which WhenDestroyed undoes. EachFrame checks
 * repairs and skill points at intervals, while goals and crafting are refreshed when the static
 * update methods are called. Crafting compares the current recipe list with the cached one and
 * shows new entries as a short stack of lines, with a queue behind it for those that do not fit.
 */
#include "ui/UIWindowWorldHud.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/TeamChar.h"
#include "data/common/SpriteInfo.h"
#include "data/crafting/ProductionInfo.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Collections.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserItemData.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserGoal.h"
#include "player/story/UserTutorial.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/UIItemProductAlarm.h"
#include "ui/controls/UIFillButton.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/inventory/UIWindowInventory.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/squad/UIWindowFormation.h"
#include "world/BgManager.h"
#include "world/GateManager.h"
#include "world/MapData.h"
#include "world/WorldMain.h"
#include "world/ZoneSpawnData.h"

REGISTER_COMPONENT(UIWindowWorldHud);

namespace {

constexpr float RowHeight = 36;       // between two alarms
constexpr int MaxAlarms = 3;          // on screen at once
constexpr float AlarmDuration = 4;    // seconds
constexpr float AlarmStagger = 0.6f;  // seconds more for each alarm already shown
constexpr float EmpCoolTime = 10;     // seconds
constexpr float RepairWarnRate = 0.3f;

// The world-mission emergency transport goes to the heliport of this zone, a step below its keeper.
constexpr const char* EscapeMapID = "Zone_X11Y15";
constexpr const char* EscapeNPCID = "3007";

void Toast(std::string_view key) { NOTICE::Show(STRING::ToStringData(key), 0, 0, 4, {}); }

// Rows run downwards from the top: row 0 is at y 0, row 1 at -36 and row 2 at -72.
Vec2 RowPos(size_t row) { return {0, -RowHeight * static_cast<float>(row)}; }

}  // namespace

void UIWindowWorldHud::Describe(Schema<UIWindowWorldHud>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Repair, BtnShop, BtnProduct, BtnGoal, BtnFormation, BtnSkillUp, DisableGoal, DisableFormation, DisableSkillUp,
         EmpServiceBtn, SkillUpNoti, SkillUpNotiText, GoalNoti, GoalNotiText, ProductAlarmNoti, ProductAlarmNotiText,
         ProductAlarmNode);
  OPERATIONS(OnPause, OnBackpack, OnSkillUp, OnFormation, OnGoal, OnProduction, OnShop, OnTutorial, OnEmpService);
}

void UIWindowWorldHud::SetEnable(bool enabled) {
  if (_inst) _inst->SetAllBtnEnabled(enabled);
}

void UIWindowWorldHud::UpdateHud() {
  if (_inst) _inst->RebuildLayoutGroups();
}

void UIWindowWorldHud::UpdateGoal() {
  if (const auto hud = UIWindowManager::Find<UIWindowWorldHud>()) hud->UpdateGoalNoti();
}

void UIWindowWorldHud::UpdateProductAlarm(const std::string& itemID) {
  const auto item = ITEM_INFO::Get(itemID);
  // An unknown item, or one that is neither a material nor a cooking material, ends here before
  // the recipe list is built.
  if (!item || (item->ItemType != eItemType::Material && item->ItemType != eItemType::CookingMaterial)) return;
  if (const auto hud = UIWindowManager::Find<UIWindowWorldHud>()) hud->UpdateProductNoti(true);
}

void UIWindowWorldHud::Init() {
  UIWindow::Init();
  _inst = this;
  Util::SetActive(SkillUpNoti, false);
  Util::SetActive(GoalNoti, false);
  Util::SetActive(ProductAlarmNoti, false);
}

void UIWindowWorldHud::WhenDestroyed() {
  // The event holds a pointer to this HUD and would call into a destroyed object if it stayed
  // subscribed. The manager may already be gone by now, so it is tested first.
  if (GateManager::IsValid()) GateManager::Inst()->LoadingEvent.Remove(this);
  // Another HUD may have put itself in _inst through Init since then; the test keeps this one from
  // wiping out that pointer.
  if (_inst == this) _inst = nullptr;
}

void UIWindowWorldHud::Show() {
  UIWindow::Show();
  UpdateHud();
  UpdateShop();
  UpdateProduct();
  UpdateEmpService();
  UpdateTutorial();
  UpdateGoalNoti();
  // Passing false takes the present recipes as known without raising a line for each one.
  UpdateProductNoti(false);
  if (GateManager::IsValid()) {
    // Once, however often the HUD is shown; the subscription ends with the HUD.
    GateManager::Inst()->LoadingEvent.Remove(this);
    GateManager::Inst()->LoadingEvent.Add({this, &UIWindowWorldHud::UpdateEmpService});
  }
}

void UIWindowWorldHud::Refresh() { UpdateEmpService(); }

// Buttons that come with progress

void UIWindowWorldHud::UpdateShop() { Util::SetActive(BtnShop, USER::Tutorial()->IsDone(eTutorialType::Show_Shop)); }

void UIWindowWorldHud::UpdateProduct() {
  Util::SetActive(BtnProduct, USER::Tutorial()->IsDone(eTutorialType::Show_Production));
}

void UIWindowWorldHud::UpdateTutorial() {
  const bool weak = USER::Tutorial()->IsWeakness();
  Util::SetActive(BtnGoal, !weak);
  Util::SetActive(BtnFormation, !weak);
  Util::SetActive(BtnSkillUp, !weak);
  Util::SetActive(DisableGoal, weak);
  Util::SetActive(DisableFormation, weak);
  Util::SetActive(DisableSkillUp, weak);
}

void UIWindowWorldHud::OnPause() { UIWindowManager::Inst()->ShowWindow("UIWindowPause"); }
void UIWindowWorldHud::OnBackpack() { UIWindowManager::Show<UIWindowInventory>(); }
void UIWindowWorldHud::OnSkillUp() { UIWindowManager::Inst()->ShowWindow("UIWindowSkill"); }
void UIWindowWorldHud::OnFormation() { UIWindowManager::Show<UIWindowFormation>(); }
void UIWindowWorldHud::OnGoal() { UIWindowManager::Inst()->ShowWindow("UIWindowGoal"); }

void UIWindowWorldHud::OnProduction() {
  if (const auto window = UIWindowManager::Find<UIWindowProduction>()) window->ShowHud();
}

void UIWindowWorldHud::OnShop() {
  if (const auto window = UIWindowManager::Find<UIWindowShop>()) window->ShowShop(false);
}

void UIWindowWorldHud::OnTutorial() {
  if (USER::Tutorial()->IsWeakness()) MissionManager::Inst()->ShowMonologue("SP005");
}

// The emergency transport

void UIWindowWorldHud::UpdateEmpService() {
  Util::SetActive(EmpServiceBtn, true);
  // The fill doubles as the cooldown, which OnEmpService reads to turn down a press. While
  // IsCalledEMP is set, each run of this method starts the fill from the full 10 seconds.
  if (WorldMain::IsValid() && WorldMain::Inst()->IsCalledEMP) EmpServiceBtn->StartFill(EmpCoolTime, ::Callback<>());
  // A load makes the button unusable. The method is subscribed to LoadingEvent so that this is
  // worked out again when the loading state changes.
  EmpServiceBtn->Btn->Interactable = !GateManager::IsLoading();
}

void UIWindowWorldHud::OnEmpService() {
  // The refusals are tried in order and the first that applies gives the one notice shown:
  // cooldown, then being inside, then the leader having a valid target.
  if (EmpServiceBtn->IsFilling()) return GameUtil::NoticeCoolTime(EmpServiceBtn->RemainTime());
  if (BgManager::IsInside()) return Toast("TXT_EMP_SERVICE_MSG_01");
  if (const auto leader = CharManager::LeaderInst(); leader && leader->IsValidTarget()) {
    return Toast("TXT_EMP_SERVICE_MSG_02");
  }
  // Outside a world mission the button opens the world map and no transport is called here. Within
  // one, it asks for confirmation first.
  if (!WorldMain::IsValid() || WorldMain::Inst()->CurWorldMode != eWorldMode::WorldMission) {
    if (const auto window = UIWindowManager::Find<UIWindowWorldMap>()) window->Show("1", true, true);
    return;
  }
  MESSAGE::Show(eMessageType::OKCancel, STRING::ToStringData("TXT_UI_WM_06"), [](eMessageResultType answer) {
    // The answer comes after this method may have returned, so WorldMain is tested again. The
    // lambda captures nothing and so does not depend on the HUD still existing.
    if (answer != eMessageResultType::OK || !WorldMain::IsValid()) return;
    const auto map = MapData::Load(EscapeMapID);
    if (!map) return;
    // The landing point is taken from the zone's spawn data by NPC ID. If the map or that NPC is
    // not found, no transport is called.
    const auto spawn = std::ranges::find(map->SpawnNpcs, EscapeNPCID, &ZoneNpcSpawnData::ID);
    if (spawn == map->SpawnNpcs.end()) return;
    // The offset lowers y by 1, so a keeper at (5, 8, 0) gives a landing point of (5, 7, 0).
    WorldMain::Inst()->CallEMP(EscapeMapID, spawn->Pos() + Vec3(0, -1, 0));
  });
}

// Once a second: repair and skill points

void UIWindowWorldHud::EachFrame() {
  // The next time is counted from now and not from the previous mark, so a long frame is followed
  // by one check and not by several to catch up.
  if (UpdateTime >= Clock::PreciseNow()) return;
  UpdateTime = Clock::PreciseNow() + 1;
  UpdateRepair();
  UpdateNoti();
}

void UIWindowWorldHud::UpdateRepair() {
  const auto items =
      CharManager::IsValid() ? CharManager::Inst()->GetTeamNeedRepairItems() : std::vector<Shared<UserItemData>>();
  // A broken item is looked for first and outranks a worn one, since a durability of 0 would also
  // pass the worn test below and show the milder icon.
  if (std::ranges::any_of(items, [](const auto& item) { return item->Durability() == 0; })) {
    Util::SetActive(Repair, true);
    SPRITE_INFO::SetSprite(Repair, "UI_Icon_WarningRepair_2");
    // The flag lets the monologue play once for a spell of broken gear, although this check comes
    // round every second.
    if (!std::exchange(CheckRepairNotice, true)) MissionManager::Inst()->ShowMonologue("SP0012");
    return;
  }
  // Reached only when nothing is broken, so the next item to break is announced again.
  CheckRepairNotice = false;
  // One item at or below the rate is enough: 0.25 brings up the warning, 0.35 does not. An empty
  // list gives false and hides the icon.
  const bool worn =
      std::ranges::any_of(items, [](const auto& item) { return item->DurabilityRate() <= RepairWarnRate; });
  Util::SetActive(Repair, worn);
  if (worn) SPRITE_INFO::SetSprite(Repair, "UI_Icon_WarningRepair_1");
}

void UIWindowWorldHud::UpdateNoti() {
  int points = 0;
  for (const auto& member : USER::GetTeams()) {
    // Members with no slot are left out. Two slotted members with 2 and 3 points left show 5,
    // whatever an unslotted one has.
    if (member && member->TeamSlot > 0) points += member->RemainSkillPoint();
  }
  if (points > 0) {
    // The node is switched only when the flag changes, but the number is written every time, as it
    // can change while the notice is up.
    if (!std::exchange(IsShowSkillNoti, true)) Util::SetActive(SkillUpNoti, true);
    SkillUpNotiText->Text = std::to_string(points);
  } else if (std::exchange(IsShowSkillNoti, false)) {
    Util::SetActive(SkillUpNoti, false);
  }
}

void UIWindowWorldHud::UpdateGoalNoti() {
  // A user without goal data counts as 0, which hides the badge.
  const int count = USER::Data()->Goal ? USER::Data()->Goal->LevelUpCount : 0;
  Util::SetActive(GoalNoti, count > 0);
  if (count > 0) GoalNotiText->Text = std::to_string(count);
}

// Crafting alarms

void UIWindowWorldHud::UpdateProductNoti(bool alarm) {
  const auto now = PRODUCTION_INFO::GetMakeProductList();
  // The first call has nothing to compare with, so it only fills the cache and the badge.
  // Otherwise every recipe already available would raise an alarm.
  if (CachedMakeList) {
    if (alarm) {
      for (const auto& recipe : now) {
        if (!Extension::Contains(*CachedMakeList, recipe)) AddProductAlarm(recipe->ProductID);
      }
    }
    // Only the sizes are compared, as the badge shows just the count. If A and B become B and C, C
    // has raised its alarm above, the cache takes the new list, and the badge stays at 2.
    const bool same = CachedMakeList->size() == now.size();
    CachedMakeList = now;
    if (same) return;
  } else {
    CachedMakeList = now;
  }
  const int count = static_cast<int>(now.size());
  if (count > 0) {
    if (!std::exchange(IsShowProductNoti, true)) Util::SetActive(ProductAlarmNoti, true);
    ProductAlarmNotiText->Text = std::to_string(count);
  } else if (std::exchange(IsShowProductNoti, false)) {
    Util::SetActive(ProductAlarmNoti, false);
  }
}

void UIWindowWorldHud::AddProductAlarm(const std::string& productID) {
  const auto recipe = PRODUCTION_INFO::Get(productID);
  const auto item = recipe ? ITEM_INFO::Get(recipe->ProductItemID) : nullptr;
  if (!item) return;
  // Refs that have gone null are dropped before counting, or they would take up rows and hold new
  // lines back.
  std::erase(ProductAlarms, nullptr);
  const size_t n = ProductAlarms.size();
  // With three lines up, a further ID waits in the queue until EndProductAlarm frees a row.
  if (n >= MaxAlarms) return WaitProductAlarms.push_back(productID);
  const auto line = ObjectPool::Spawn<UIItemProductAlarm>(ProductAlarmNode->NodeRef());
  if (!line) return;
  // Later rows stay longer, so lines raised together leave from the top one by one: 4 seconds for
  // row 0, 4.6 for row 1 and 5.2 for row 2.
  line->Set(STRING::GetFormat("TXT_PRODUCT_ALARM", ITEM_INFO::GetName(item, 0, true)),
            AlarmDuration + AlarmStagger * static_cast<float>(n), {this, &UIWindowWorldHud::EndProductAlarm});
  // A line that is still sliding up takes the new one along a row below it.
  Vec2 start = RowPos(n + 1);
  if (n > 0) {
    const Vec2 newest = ProductAlarms.back()->MyRect->AnchoredPosition();
    // For n = 1 the usual start is -72, sliding to -36. If the newest line is still at -50, below
    // that -36, the new one starts at -86 and keeps the 36 gap.
    if (newest.y < RowPos(n).y) start = newest - Vec2(0, RowHeight);
  }
  line->MyRect->SetAnchoredPosition(start);
  line->PlayAlpha(1, 0.1f);
  line->Move(start, RowPos(n));
  // Added last, because back() above must still be the line before this one.
  ProductAlarms.push_back(line);
}

void UIWindowWorldHud::EndProductAlarm(Ref<UIItemProductAlarm> item) {
  std::erase(ProductAlarms, item);
  std::erase(ProductAlarms, nullptr);
  // The loop goes over a copy, so a change to ProductAlarms while the lines are being moved cannot
  // upset it. Each remaining line slides to the row of its new index.
  const auto lines = ProductAlarms;
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->Move(RowPos(i));
  if (WaitProductAlarms.empty()) return;
  // The ID is copied out before the pop, since a reference to the front would be left dangling.
  // One ended line lets in one waiting ID.
  const std::string next = WaitProductAlarms.front();
  WaitProductAlarms.pop_front();
  AddProductAlarm(next);
}
