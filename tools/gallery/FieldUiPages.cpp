/*
 * Stages the field's interface in a small skirmish and shoots it, so that plates, bubbles, popups
 * and single widgets can be looked at outside a real game. Each page declares its own Skirmish,
 * begins it with character ids, adds what it wants to show, lets the engine run and then shoots.
 * Begin comes first, since the leader, the members and their previews are reached through the
 * squad it sets up. Effects that play over time are started between waits, so the lengths of the
 * waits decide at what moment the picture catches them.
 */
#include "combat/PlayData.h"
#include "combat/TargetManager.h"
#include "combat/previews/CharRTManager.h"
#include "data/maps/ZoneInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/GameColor.h"
#include "gallery/Gallery.h"
#include "player/GameUtil.Inventory.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "support/Skirmish.h"
#include "ui/CastingDialog.h"
#include "ui/ChatDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/MasteryUpDialog.h"
#include "ui/TeamDialog.h"
#include "ui/UIPopupGathering.h"
#include "ui/UIPopupMonologue.h"
#include "ui/UIPopupProgress.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/items/UIItemCompareBar.h"
#include "windows/items/UIItemCountText.h"
#include "windows/items/UIItemDisassemble.h"
#include "windows/items/UIItemIcon.h"
#include "windows/items/UIItemSlot.h"
#include "windows/widgets/UIItemChar.h"
#include "windows/widgets/UIItemFormation.h"
#include "windows/widgets/UIItemFormationTeam.h"
#include "windows/widgets/UIItemInventoryChar.h"
#include "windows/widgets/UIItemInventoryTeam.h"
#include "windows/widgets/UIItemSkillInfo.h"
#include "windows/widgets/UIItemSkillTeam.h"
#include "world/BgManager.h"
#include "world/GatheringObject.h"

namespace {

// A squad in a fight: plates, the aim, a downed member, monsters with their bars, a few bubbles.
void StageFight(Gallery& gallery, Skirmish& field) {
  field.Begin({"10001", "10003", "10005", "10006"});
  field.StopWorldClock();
  field.SetFormation("1002");
  // Four ids were given to Begin, so member 4 exists. It is moved before the blow, and the 10'000
  // damage is what downs it.
  Skirmish::Member(4)->SetPos({-2.5f, -1.5f, 0});
  Skirmish::Member(4)->OnDamage(nullptr, nullptr, 10'000, eHitType::BodyT);
  for (const Vec2& pos : {Vec2(3.5f, 1), Vec2(4.2f, -1.2f)}) {
    const Ref<EnemyChar> dummy = Skirmish::SpawnDummy(pos, 300);
    // The dialog is attached before the damage, so the bar is already there when the hit of 120
    // lands.
    dummy->EnemyDialog = EnemyDialog::Create(dummy);
    dummy->OnDamage(nullptr, nullptr, 120, eHitType::BodyT);
  }
  const Ref<EnemyChar> caster = Skirmish::SpawnDummy({2.5f, -2.5f}, 300);
  caster->CastingDialog = CastingDialog::Create(caster);
  caster->CastingDialog->Play(10);
  // The casting has run 1.5 seconds, or 90 frames, before the bubbles start. After the closing
  // wait the bubbles are one second old and the casting 2.5. Changing either wait moves these
  // effects to another moment of their play.
  gallery.Wait(1.5);
  ChatDialog::Play(Skirmish::Leader(), ChatDialogData::CreateText(STRING::Get("TXT_CHAR_CONVERGING_FIRE_01")), {});
  ChatDialog::Play(Skirmish::Member(2), ChatDialogData::CreateImage("UI_Icon_Radio", 0.55f), {});
  ChatDialog::Play(Skirmish::Member(3), ChatDialogData::CreateNone(), {});
  MasteryUpDialog::Create(Skirmish::Member(2), "10005");
  Skirmish::Leader()->TeamDialog->PlayReload(3);
  gallery.Wait(1);
}

}  // namespace

// StageFight takes the page's own Skirmish by reference, because the page still needs its camera
// after the staging is done.
GALLERY_PAGE(FieldPlates) {
  Skirmish field;
  StageFight(gallery, field);
  for (const Vec2i& size : Gallery::ScreenSizes) {
    Screen::SetSize(size.x, size.y);
    // Two frames pass at the new size and Shoot adds a third before the picture is taken, so the
    // interface has time to follow the change.
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
  // The loop ends on 1024x768 and nothing sets the size back, so the night picture has the
  // tablet's shape. Shoot steps a frame first, which draws the new background.
  field.View->Background = Rgba::FromHex(0x27355c);
  gallery.Shoot("Night");
}

GALLERY_PAGE(FieldMonologue) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  // The previews are made for the squad that Begin set up. The page later takes the one for
  // "10003" without a null check, so that id must stay in the list above.
  CharRTManager::Inst()->InitTeams();
  // A line of the game's own, so that each language's check sees the plate hold its translation.
  UIPopupMonologue::Show("10003", STRING::Get("TXT_MONO_START001_2"), 30, true, {});
  // 3.5 seconds are 210 frames, and the monologue has to be still on screen after them and after
  // the nine frames of the loop below.
  gallery.Wait(3.5);
  // The gallery draws only what it shoots, so the portrait's preview is kept drawing.
  CharRTManager::Inst()->Get("10003")->GetSceneObject()->SetActive(true);
  for (const Vec2i& size : Gallery::ScreenSizes) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
}

// Over the field's controls and HUD, to see that they stay clear of each other.
GALLERY_PAGE(FieldPopups) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  CharRTManager::Inst()->InitTeams();
  field.UseControls();
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  UIPopupMonologue::Show("10003", STRING::Get("TXT_MONO_START007"), 30, false, {});
  // The limit is set one above what the backpack shows at this moment: with 5 items shown it
  // becomes 6. It is read before the crate is looted, so later finds do not raise it.
  PlayData::SquadInst()->InvenSlotMax = USER::Inventory()->ShowCount() + 1;
  const Ref<GatheringObject> crate = SceneNode::Create("Crate")->Add<GatheringObject>();
  crate->UserData = UserSpawnGatheringObj::Create("Zone", 7, true, false);
  // Three different finds give the list several rows. Each is copied into a shared record of its
  // own, because the braced list is gone after the loop.
  for (const RewardItemData& find :
       {RewardItemData{"50001", 150, 0}, RewardItemData{"21001", 1, 1}, RewardItemData{"38001", 60, 0}}) {
    crate->UserData->Items.push_back(MakeShared<RewardItemData>(find));
  }
  // The handle is kept so that the page can press the popup's own "pick up all" after the size
  // shots.
  const Ref<UIPopupGathering> loot = UIPopupGathering::Show(crate, {});
  // One bar is started with false and the other with true, and both run together, so the pictures
  // hold the two kinds at once.
  UIPopupProgress::Play(STRING::Get("TXT_LOOT_TITLE"), GameColor::InteractionBar, false, 10, {});
  UIPopupProgress::Play(STRING::Get("TXT_MASSED_FIRE"), GameColor::BurstBar, true, 10, {});
  gallery.Wait(1);
  CharRTManager::Inst()->Get("10003")->GetSceneObject()->SetActive(true);
  for (const Vec2i& size : Gallery::ScreenSizes) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
  // Taken last, since it changes the popup that the earlier pictures show. Half a second then
  // passes before the result is shot, still at 1024x768.
  loot->OnPickUpAll();
  gallery.Wait(0.5);
  gallery.Shoot("TakenAll");
}

// A stranger's first minutes crowded into one picture, for the layout check to see that none of it lies over another:
// a rifle on the ground at the leader's feet, her "..." bubble, a weapon's skill rising over the next member, two
// recipes made craftable beside the mission line and its distance, over the HUD.
GALLERY_PAGE(FieldCrowd) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  field.StopWorldClock();
  CharRTManager::Inst()->InitTeams();
  field.UseControls();
  // This page loads no map, so a background manager may not exist yet. One is added only when
  // needed, because the next line uses the instance at once.
  if (!BgManager::IsValid()) SceneNode::Create("Bg")->Add<BgManager>();
  BgManager::Inst()->ZoneData = ZONE_INFO::Get("Brambles");
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  MissionManager::Inst()->AcceptMission("M0001");
  // The rifle lies 0.4 to the left of the leader's position and 0.6 up. It is dropped before the
  // first wait, so it has had 2.5 seconds to settle when the pictures are taken, while the bubble
  // and the skill text have had one.
  GameUtil::DropItem(Skirmish::Leader()->GetNode().Position() + Vec3(-0.4f, 0.6f, 0), "10005", 0, 1, false);
  gallery.Wait(1.5);
  ChatDialog::Play(Skirmish::Leader(), ChatDialogData::CreateNone(), {});
  MasteryUpDialog::Create(Skirmish::Member(2), "10005");
  // The alarms go to the HUD's instance, so the HUD has to be shown before this.
  for (const char* recipe : {"P17001", "P12001"}) UIWindowWorldHud::Inst()->AddProductAlarm(recipe);
  gallery.Wait(1);
  for (const Vec2i& size : Gallery::ScreenSizes) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
}

// Sets the item and squad widgets out by hand on one canvas. The positions are fixed numbers
// chosen to keep them apart, so a widget that grows or is added needs a free place in the grid.
GALLERY_PAGE(Widgets) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  field.View->Background = Rgba::FromHex(0x222934);
  CharRTManager::Inst()->InitTeams();
  const Ref<SceneNode> canvas = UIWindowManager::Inst()->UINode;
  // Hangs a template on the window manager's canvas, moves it and returns its node, from which the
  // caller takes the component it wants to fill.
  const auto place = [&](std::string_view path, Vec2 at) {
    const Ref<SceneNode> node = Templates::Instantiate(path, canvas);
    node->Get<GuiRect>()->SetAnchoredPosition(at);
    return node;
  };
  const Shared<UserItemData> helmet = USER::Inventory()->AddItem("21001", 2);
  // Worn down to a quarter, so a helmet with 80 durability is left with 20 and its slot has wear
  // to show.
  helmet->SetDurability(static_cast<float>(helmet->Data->Durability) * 0.25f);
  float x = -520;
  // Only the first entry names std::pair; the type of the list is deduced from it, and the others
  // convert to it. The icons stand at -520, -408, -296 and -184, which leaves x at -72 for the
  // first slot.
  for (const auto& [id, count] : {std::pair{"50001", 25}, {"31001", 1}, {"38001", 400}, {"10005", 1}}) {
    place("UI/ItemIcon", {x, 240})->Get<UIItemIcon>()->Set(id, count, false, 0, 0);
    x += 112;
  }
  place("UI/ItemSlot", {x, 240})->Get<UIItemSlot>()->Set(true, helmet);
  // The two slots without an item differ only in their first argument, so both empty looks stand
  // side by side.
  place("UI/ItemSlot", {x + 112, 240})->Get<UIItemSlot>()->SetData(true, nullptr, false);
  place("UI/ItemSlot", {x + 224, 240})->Get<UIItemSlot>()->SetData(false, nullptr, false);
  // The first material has 3 against 10 and the second 4 against 2, so each side of the comparison
  // is seen.
  place("UI/ItemMaterial", {-520, 80})->Get<UIItemMaterial>()->Set("50001", 3, 10);
  place("UI/ItemMaterial", {-408, 80})->Get<UIItemMaterial>()->Set("50006", 4, 2);
  place("UI/Disassemble", {-296, 90})->Get<UIItemDisassemble>()->Set("50001", 3, 2);
  const auto compare = place("UI/CompareBar", {0, 90})->Get<UIItemCompareBar>();
  compare->SetTitle("Damage 34");
  // 34 is above 28 here, while the bar below has 18 against 26, so one shows a gain and the other
  // a loss.
  compare->SetCompare(34, 28, 60);
  const auto behind = place("UI/CompareBar", {0, 30})->Get<UIItemCompareBar>();
  behind->SetTitle("Range 18");
  behind->SetCompare(18, 26, 40);
  place("UI/ItemCountText", {400, 90})->Get<UIItemCountText>()->ItemID = "50001";
  const auto formation = place("UI/FormationCard", {-360, -80})->Get<UIItemFormation>();
  formation->Set(FORMATION_INFO::Get("1002"), {});
  formation->SetFocus(true);
  place("UI/InventoryTeam", {40, -80})->Get<UIItemInventoryTeam>()->Set(Skirmish::Leader());
  place("UI/SkillTeam", {400, -80})->Get<UIItemSkillTeam>()->Set(Skirmish::Member(2));
  place("UI/FormationTeam", {-520, -190})->Get<UIItemFormationTeam>()->Set(Skirmish::Leader()->UserCharData);
  place("UI/UIItemFormationChar", {-240, -230})->Get<UIItemChar>()->Set("10003", {});
  gallery.Wait(1);
  // The gallery draws only what it shoots, so the previews are kept drawing.
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  // No name is given, so the picture is simply "Widgets.png".
  gallery.Shoot();
}

GALLERY_PAGE(WidgetPanels) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  field.View->Background = Rgba::FromHex(0x222934);
  CharRTManager::Inst()->InitTeams();
  // Equipped before the character panel is filled, so that the panel finds the gear when it is
  // set.
  Skirmish::Equip(Skirmish::Leader(), "21001");
  Skirmish::Equip(Skirmish::Leader(), "23001");
  const Ref<SceneNode> canvas = UIWindowManager::Inst()->UINode;
  const Ref<SceneNode> character = Templates::Instantiate("UI/InventoryChar", canvas);
  character->Get<GuiRect>()->SetAnchoredPosition({-300, 0});
  character->Get<UIItemInventoryChar>()->Set(Skirmish::Leader());
  const Ref<SceneNode> skill = Templates::Instantiate("UI/SkillInfo", canvas);
  skill->Get<GuiRect>()->SetAnchoredPosition({260, 0});
  // This is the record the leader herself holds, so the level and skills written below are hers.
  // They are set before the skill panel receives the record.
  const Shared<UserChar> wren = Skirmish::Leader()->UserCharData;
  wren->Level = 8;
  wren->SetSkillLevel("ARDrill", 2);
  wren->SetSkillLevel("SteadyHands", 1);
  // Branch 1, step 2 of the leader's tree.
  skill->Get<UIItemSkillInfo>()->Set(SKILL_TREE_INFO::Get("Tree10001", 1, 2), wren, {});
  gallery.Wait(1);
  for (const Ref<ICharRT>& preview : CharRTManager::Inst()->List) preview->GetSceneObject()->SetActive(true);
  gallery.Shoot();
}
