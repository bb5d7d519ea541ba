/*
 * Sets up a small battlefield without loading the game's world, and lets a test place walls and
 * monsters, equip the squad and steer its leader. Begin creates the data, user, camera, controls,
 * grid and managers before the squad, and has to come before the other calls. Steer and HoldFire
 * only store input; Thumbs reads it each frame and moves, fires or reloads for the leader.
 */
#include "support/Skirmish.h"

#include "combat/BuffManager.h"
#include "combat/GameData.h"
#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/fire/Projectile.h"
#include "data/DataManager.h"
#include "data/monsters/MonsterInfo.h"
#include "data/weapons/FireInfo.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/LineView.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/save/User.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "presentation/Sorting.h"
#include "ui/UIWindowControl.h"
#include "ui/framework/UIWindowManager.h"
#include "world/GameTimeManager.h"
#include "world/Pool_World.h"

// Does what the controls, the camera and the world's clock do in the game.
class Skirmish::Thumbs : public Component {
 public:
  void EachFrame() override {
    // Stands before the early return, so world time runs on with no leader or with driving
    // switched off.
    if (IsClockRunning) *GameTimeManager::time += Clock::Delta();
    const Ref<TeamChar> leader = Leader();
    if (!IsDriving || !leader || !leader->IsUpdate || !leader->IsLive()) return;
    if (Stick != Vec2()) {
      // The stick's length goes along as strength, so (0.5, 0) asks for half of what (1, 0) does.
      leader->Move(ToVec3(Stick), Math::Length(Stick), true, false);
    } else if (leader->IsMoving) {
      // Asked only while the leader still moves, so the stop and its area check do not repeat on
      // every idle frame.
      leader->StopMove();
      leader->OnEventArea();
    }
    // During a reload the trigger reads as let go, so attacking stops until it is over. Below, an
    // attack that returns false is what starts a reload.
    leader->IsPressShoot = UIWindowControl::This->IsPressShoot && !leader->IsReloadAI;
    if (!leader->IsPressShoot) return leader->StopAtk();
    if (!leader->Atk(false)) leader->ReloadAI(false);
  }

  // Runs after the frame's updates, so the camera takes the leader's latest position.
  void AfterFrame() override { GetNode().SetPosition(CharManager::LeaderPos() + Vec3(0, 0.5f, 0)); }

  Vec2 Stick;
  bool IsClockRunning = true;
  bool IsDriving = true;
};

namespace {

const Rect2 kField = Rect2::Around({}, {60, 40});

void EnlistSquad(const std::vector<std::string>& charIDs) {
  using enum eTutorialType;
  for (const eTutorialType step : {Found_Basecamp, Interaction_EmergencyKit, Interaction_Map}) {
    USER::Tutorial()->Check(step);
  }
  // Clears whomever the user data already had in the squad. The given ids then take slots 1, 2, 3
  // in their order.
  for (const Shared<UserChar>& saved : USER::Data()->CharList) saved->TeamSlot = 0;
  int slot = 0;
  for (const std::string& id : charIDs) USER::Data()->UnlockChar(id, 0)->TeamSlot = ++slot;
}

}  // namespace

void Skirmish::Begin(const std::vector<std::string>& charIDs) {
  SortingLayerUtil::Init();
  DataManager::Create();
  User::Create();
  // Needs the user data just created, and must come before CreateTeamChar below.
  EnlistSquad(charIDs);

  const Ref<SceneNode> eye = SceneNode::Create("Camera");
  eye->Tag = "MainCamera";
  View = eye->Add<Camera>();
  View->Background = Rgba::FromHex(0x84934f);
  Player = eye->Add<Thumbs>();
  // Thumbs, Steer and HoldFire use This without a null check, so bare controls have to exist from
  // the start.
  UIWindowControl::This = SceneNode::Create("Controls")->Add<UIWindowControl>();

  constexpr float kCell = 0.5f;
  Ground = SceneNode::Create("Ground")->Add<NavGrid>();
  // At half a unit a cell, a width of 60 makes 120 cells and a height of 40 makes 80.
  Ground->Resize(Math::ToInt(kField.width / kCell), Math::ToInt(kField.height / kCell), kCell);
  BaseChar::SetMoveRect(kField);
  Projectile::SetArea(kField);

  FIRE_INFO::InitCache();
  PlayData::Inst()->Init();
  GameData::Create();
  Pool_World::Create();
  ObjectManager::Create();
  CharManager::Create();
  BuffManager::Create();

  CharManager::Inst()->CreateTeamChar();
  CharManager::Inst()->MoveTeams({}, true);
  for (const Ref<TeamChar>& t : CharManager::Inst()->Teams) t->RecoveryHP(1);
}

void Skirmish::AddWall(const Rect2& area) {
  const Ref<SceneNode> wall = SceneNode::Create("Wall");
  wall->SetLayer(Layers::Id("Background"));
  wall->SetPosition(ToVec3(area.Center()));
  wall->Add<BoxSolid>()->SetSize(area.Size());
  // Scanned only once the solid has its layer, place and size, so that the grid meets the finished
  // wall.
  Ground->Scan(area);

  LineView& look = *wall->Add<LineView>();
  // One thick line fills the rectangle: it runs from left to right at mid height, as wide as the
  // area is high.
  look.Points = {{area.x, area.Center().y, 0}, {area.Right(), area.Center().y, 0}};
  look.StartWidth = look.EndWidth = area.height;
  look.StartColor = look.EndColor = Rgba::FromHex(0x55555c);
}

Ref<EnemyChar> Skirmish::Spawn(const std::string& monsterID, Vec2 pos, const std::string& behaviour) {
  const auto row = MONSTER_INFO::Get(monsterID);
  const Ref<EnemyChar> monster = CharManager::CreateEnemy(behaviour.empty() ? row->MonterAI : behaviour, pos);
  // An empty behaviour falls back on the monster's own from its row. Updating is switched on last,
  // when the data is in place.
  monster->SetByData(row, 1, ToVec3(pos));
  monster->IsUpdate = true;
  return monster;
}

Ref<EnemyChar> Skirmish::SpawnDummy(Vec2 pos, int hp, const std::string& monsterID) {
  // A copy, because the row in the table is shared: changing it would alter every later monster of
  // this id.
  const auto row = MakeShared<MonsterInfo>(*MONSTER_INFO::Get(monsterID));
  row->Health = hp;
  row->UseIdleMove = false;
  row->ResistKnockBack = 1;
  const Ref<EnemyChar> dummy = CharManager::CreateEnemy("Dummy", pos);
  dummy->SetByData(row, 1, ToVec3(pos));
  dummy->IsUpdate = true;
  return dummy;
}

Shared<UserItemData> Skirmish::Equip(Ref<TeamChar> wearer, const std::string& itemID, int slot) {
  const Shared<UserItemData> item = USER::AddItem(itemID, 0);
  // The old item leaves the body first. The inventory then records the new one by key, and the
  // body is given the same item, so the two agree.
  wearer->UnequipItem(wearer->GetItem(item->Type(), slot), false);
  USER::Inventory()->Equip(item->Key(), wearer->CharID(), slot);
  wearer->EquipItem(item, slot);
  wearer->ReloadItemSprite();
  return item;
}

Shared<UserItemData> Skirmish::FitPart(Ref<TeamChar> wearer, const std::string& itemID) {
  const Shared<UserItemData> part = USER::AddItem(itemID, 0);
  const int slot = wearer->CurWeaponSlot();
  // The part goes on the weapon in the current slot, which must hold one, as its key is read here.
  USER::Inventory()->Equip(part->Key(), wearer->GetItem(eItemType::Weapon, slot)->Key());
  wearer->EquipPart(part, slot);
  wearer->ReloadItemSprite();
  return part;
}

void Skirmish::SetFormation(const std::string& formationID) {
  USER::Data()->FormationID = formationID;
  // The stats and the places in line are refreshed only after the user data has taken up the new
  // formation.
  USER::Data()->UpdateFormation();
  CharManager::Inst()->UpdateTeamStat();
  CharManager::Inst()->UpdateTeamFollow();
}

void Skirmish::Steer(Vec2 stick) {
  Player->Stick = stick;
  // Power is either 0 or 1, however far the stick is pushed.
  UIWindowControl::This->Power = stick == Vec2() ? 0 : 1;
}

void Skirmish::HoldFire(bool isHeld) { UIWindowControl::This->IsPressShoot = isHeld; }

void Skirmish::UseControls() {
  // Driving stops before the bare controls go, so Thumbs no longer touches This while it is null.
  // The camera still follows the leader and the clock is unaffected.
  Player->IsDriving = false;
  if (const Ref<UIWindowControl> stand = UIWindowControl::This) stand->GetNode().DestroyNow();
  UIWindowControl::This = nullptr;
  UIWindowManager::Show<UIWindowControl>();
  UIWindowControl::SetEnable(true);
}

void Skirmish::StopWorldClock() { Player->IsClockRunning = false; }
