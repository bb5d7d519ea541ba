/*
 * Puts items on the ground and hands them to the squad. A box is spawned from its saved record and
 * left inactive; then either Place lays it at the saved spot, or PlayDrop flies it along an arc
 * and ends in OnDrop, which turns on the collider and saves where it came to rest. Touching it
 * runs PickUp, which moves what fits into the inventory and then removes the box or leaves it
 * holding the rest. A flight waits for CompletedSprite, so UpdateSprite has to run for the box to
 * appear.
 */
#include "world/DropItemBox.h"

#include "combat/ObjectManager.h"
#include "combat/body/Shadow.h"
#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "foundation/ObjectPool.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserWorld.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/GunSprite.h"
#include "ui/DropItemDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/GameTimeManager.h"

REGISTER_COMPONENT(DropItemBox);

namespace {

constexpr float kLift = 4;  // of the arc, in thirds of its length
constexpr float kMinFall = 0.1f;
constexpr float kFallPerUnit = 0.3f;  // seconds
constexpr float kStartPace = 0.5f, kEndPace = 2, kPaceGain = 4;
constexpr float kIconScale = 0.6f;
constexpr Vec3 kGunShadowOffset{0.05f, -0.1f, 0};

}  // namespace

void BaseDropItem::Describe(Schema<BaseDropItem>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(MyCollider, Width);
}

// Clears CompletedSprite because a box spawned from the pool can still have it set from its last
// use, and a flight would then show it before its new look is filled in.
void BaseDropItem::Init() {
  BaseObject::Init();
  CompletedSprite = false;
  if (!MyCollider) MyCollider = GetNode().Get<BoxTrigger>();
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
}

// The lift h and the y of perp both carry n.x, so the rise goes with n.x squared: a throw to the
// left still arcs upward, and a vertical one is a straight line. From (0,0) to (3,0) with p = 4, h
// is 4, the control points are (1,4) and (2,4), and the top, at t = 0.5, is 3 units up.
Vec3 BaseDropItem::Lerp(Vec3 a, Vec3 b, float t, float p) {
  const Vec3 span = b - a;
  const float d = Math::Length(span);
  // When a and b coincide, a made-up direction avoids dividing by zero; h is then 0 and the result
  // is simply a.
  const Vec3 n = d > 0 ? span / d : Vec3(1, 0, 0);
  const float c = n.x;
  const float h = d * p / 3 * c;
  const Vec3 perp(-n.y, n.x, n.z);
  const Vec3 c1 = a + span / 3.f + h * perp;
  const Vec3 c2 = a + span * (2.f / 3) + h * perp;
  const float u = std::min(t, 1.f), v = 1 - u;
  return v * v * v * a + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * b;
}

void BaseDropItem::PlayDrop(Vec3 from, Vec3 to, float delay) {
  // A new drop replaces one still in flight, so that two routines don't move the same box.
  DropRoutine.Stop();
  GetNode().SetActive(true);
  SetAlpha(0);
  DropRoutine = StartRoutine(_PlayDrop(from, to, delay));
}

Routine BaseDropItem::_PlayDrop(Vec3 from, Vec3 to, float delay) {
  co_await Until{[this] { return CompletedSprite; }};
  SetAlpha(1);
  // Has to follow the wait: UpdateSprite also decides IsLoadShadow and, for icons, Width.
  MakeShadow();
  float elapsed = 0;
  // A throw of 2 units gets 0.6 s; below a third of a unit the floor of 0.1 s holds, which also
  // keeps the division by duration sound.
  const float duration = std::max(kMinFall, Math::Distance(from, to) * kFallPerUnit);
  float pace = kStartPace;
  while (elapsed < duration) {
    const float t = elapsed / duration;
    const Vec3 pos = Lerp(from, to, t, kLift);
    SetPos(pos);
    // Flight time itself speeds up: pace climbs from 0.5 to 2 within 0.375 s, so a flight with a
    // duration of 0.6 really takes about 0.44 s.
    pace = std::min(kEndPace, pace + kPaceGain * Clock::Delta());
    elapsed = std::min(elapsed + Clock::Delta() * pace, duration);
    // The point on the straight line below the arc. Shadow and sorting order use it, so a box high
    // in the air isn't sorted as if it lay further up the screen. One unit of height halves the
    // shadow.
    const Vec3 ground(pos.x, from.y + (to.y - from.y) * std::clamp(t, 0.f, 1.f), 0);
    if (MyShadow) {
      MyShadow->SetPos(Vec2(ground));
      MyShadow->SetSize(Vec3(Width * (1 - 0.5f * std::abs(ground.y - pos.y))));
    }
    SetSortingOrder(GameUtil::CalSortingOrder(ground));
    co_await NextFrame{};
  }
  // The loop's last step was drawn with t still below 1, so the end point is set exactly here.
  SetPos({to.x, to.y, 0});
  if (MyShadow) {
    MyShadow->SetPos(Vec2(to));
    MyShadow->SetSize(Vec3(Width));
  }
  OnDrop();
  // Counted from the landing, in game time: a box that lands at 12 with a delay of 0.5 stays
  // locked through 12.5.
  EndDropDelay = *GameTimeManager::time + delay;
}

void BaseDropItem::OnDrop() {
  if (MyCollider) MyCollider->SetComponentEnabled(true);
  const Vec2 here(GetNode().Position());
  // The throw may end where nothing can lie, so the box and its shadow move to the point BgManager
  // gives instead.
  const Vec2 valid = BgManager::GetValidPoint(here);
  if (valid != here) SetPos(ToVec3(valid));
  if (MyShadow) MyShadow->SetPos(valid);
}

void BaseDropItem::MakeShadow() {
  // Guns turn IsLoadShadow off because they bring GunShadow, a second gun sprite, instead. A
  // shadow that exists is kept, so calling this twice is harmless.
  if (!IsLoadShadow || MyShadow) return;
  MyShadow = Shadow::Create(Vec3(Width), GetNode().Position(), nullptr);
}

void BaseDropItem::RemoveShadow() {
  if (MyShadow) MyShadow->Remove();
  MyShadow = nullptr;
}

void BaseDropItem::Remove() {
  DropRoutine.Stop();
  RemoveShadow();
  if (MyCollider) MyCollider->SetComponentEnabled(false);
  BaseObject::Remove();
}

void DropItemBox::Describe(Schema<DropItemBox>& schema) {
  schema.Inherit<BaseDropItem>();
  FIELDS(Gun, GunShadow, UIIcon, SG);
}

Ref<DropItemBox> DropItemBox::Create(Shared<UserSpawnItem> record) {
  if (!record || !record->Item) return {};
  const auto box = ObjectPool::Spawn<DropItemBox>(ObjectManager::Node());
  if (!box) return {};
  box->Init(std::move(record));
  box->GetNode().SetActive(false);
  return box;
}

Ref<DropItemBox> DropItemBox::Make(Shared<UserSpawnItem> record) {
  const Ref<DropItemBox> box = Create(std::move(record));
  if (box) box->Place();
  return box;
}

Ref<DropItemBox> DropItemBox::Create(float x, float y, const std::string& itemID, int count, int quality, bool lost,
                                     float durability, int magazine, const std::string& bulletID,
                                     const std::vector<std::string>& tuningParts) {
  const Shared<DropItemBoxData> item = DropItemBoxData::Create(itemID);
  if (!item) return {};
  item->SetCount(count);
  item->Quality = quality;
  item->SetDurability(durability);
  item->Magazine = magazine;
  item->BulletID = bulletID;
  item->TuningParts = tuningParts;
  // The record enters the saved world at the starting point x, y; OnDrop later overwrites that
  // with the resting place.
  const Shared<UserSpawnItem> record =
      USER::Data()->World->DropItem(BgManager::CurMapID(), GameUtil::CreateKey(), lost, item, {x, y});
  const Ref<DropItemBox> box = Create(record);
  if (box) BgManager::AddDropItemBox(box);
  return box;
}

Ref<DropItemBox> DropItemBox::SetKey(int64_t key) {
  if (UserData) UserData->Key = key;
  return this;
}

int DropItemBox::ItemType() const {
  return UserData && UserData->Item ? static_cast<int>(UserData->Item->ItemType()) : -1;
}

Shared<DropItemBoxData> DropItemBox::Item() const { return UserData ? UserData->Item : nullptr; }

void DropItemBox::Init(Shared<UserSpawnItem> record) {
  BaseDropItem::Init();
  UserData = std::move(record);
  UpdateSprite();
  if (MyCollider) MyCollider->SetComponentEnabled(false);
  if (Dialog) Dialog->SetActive(false);
  SetAlpha(1);
}

// Sets up both kinds of look in full, switching the other kind's nodes off, because a reused box
// may have held the other kind before.
void DropItemBox::UpdateSprite() {
  const Shared<DropItemBoxData> item = Item();
  const bool isGun = item && item->ItemType() == eItemType::Weapon;
  if (Gun) Gun->GetNode().SetActive(isGun);
  if (GunShadow) GunShadow->GetNode().SetActive(isGun);
  if (UIIcon) UIIcon->GetNode().SetActive(!isGun);
  if (isGun) {
    if (Gun) Gun->Set(item->ItemID, item->TuningParts, true);
    if (GunShadow) {
      GunShadow->Set(item->ItemID, item->TuningParts, true);
      GunShadow->SetShadow();
    }
    const auto weapon = WEAPON_INFO::Get(item->ItemID);
    // UIPos is in hundredths of a unit, so 50 becomes 0.5. Without a weapon row the gun sits at
    // the box's origin.
    const Vec3 at = weapon ? ToVec3(weapon->UIPos * 0.01f) : Vec3();
    if (Gun) Gun->GetNode().SetLocalPosition(at);
    if (GunShadow) GunShadow->GetNode().SetLocalPosition(at + kGunShadowOffset);
    if (MyCollider) {
      MyCollider->SetCenter({0, 0.1f, 0});
      MyCollider->SetSize({0.7f, 0.4f, 0});
    }
    IsLoadShadow = false;
  } else {
    if (UIIcon && item) {
      SPRITE_INFO::SetSprite(UIIcon, ITEM_INFO::GetIcon(item->ItemData));
      UIIcon->GetNode().SetLocalScale(Vec3(kIconScale));
    }
    if (MyCollider) {
      MyCollider->SetCenter({0, 0.25f, 0});
      MyCollider->SetSize({0.6f, 0.6f, 0});
    }
    Width = 0.4f;
    IsLoadShadow = true;
  }
  InitDialog();
  CompletedSprite = true;
}

void DropItemBox::InitDialog() {
  if (!Item()) return;
  if (!Dialog) {
    // Hidden until the box has landed.
    Dialog = DropItemDialog::Create(this);
  } else {
    Dialog->UpdateName();
    Dialog->UpdateIcon();
  }
}

// Needs a record, which Create has already checked. With EndDropDelay at 0 the box can be taken as
// soon as game time has passed 0.
void DropItemBox::Place() {
  GetNode().SetActive(true);
  SetAlpha(1);
  MakeShadow();
  const Vec3 pos = ToVec3(UserData->GetPos());
  SetPos(pos);
  if (MyShadow) MyShadow->SetPos(Vec2(pos));
  SetSortingOrder(GameUtil::CalSortingOrder(pos));
  if (MyCollider) MyCollider->SetComponentEnabled(true);
  if (Dialog) Dialog->SetActive(true);
  EndDropDelay = 0;
}

void DropItemBox::OnDrop() {
  // The base may shift the box to a valid point, so the position is saved only after it has run.
  BaseDropItem::OnDrop();
  if (Dialog) Dialog->SetActive(true);
  if (UserData) UserData->SetPos(Vec2(GetNode().Position()));
  if (UserData && UserData->IsLost) {
    if (const auto hud = UIWindowWorldMain::Inst(); hud && hud->Minimap) hud->Minimap->AddIcon(Ref<DropItemBox>(this));
  }
}

void DropItemBox::SetAlpha(float alpha) {
  if (Gun) Gun->SetAlpha(alpha);
  if (UIIcon) UIIcon->Color.a = alpha;
}

void DropItemBox::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void DropItemBox::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}

void DropItemBox::Remove() {
  if (Dialog) std::exchange(Dialog, nullptr)->RemovePooly();
  // Read before the base removal, so that the minimap cleanup doesn't depend on the record after
  // the box has been given up.
  const bool lost = UserData && UserData->IsLost;
  BaseDropItem::Remove();
  if (lost) {
    if (const auto hud = UIWindowWorldMain::Inst(); hud && hud->Minimap) hud->Minimap->DelIcon(this, false);
  }
}

void DropItemBox::WhenTouched(Ref<TriggerShape> other) {
  // Only stepping on it takes it: a leader who stood there through the lock must step off and on again.
  if (*GameTimeManager::time <= EndDropDelay || !other || other->GetNode().Tag != "pick") return;
  PickUp();
}

void DropItemBox::PickUp() {
  const Shared<DropItemBoxData> item = Item();
  if (!item) return;
  const eItemType type = item->ItemType();
  // How many of the stack the inventory has room for; at 0 or less the box stays untouched and the
  // player is just told.
  const int n = GameUtil::ConfirmInventorySlot(item->ItemID, item->Count, item->Quality);
  if (n <= 0) return GameUtil::NoticeNotEnought(type);

  const UserItems added = GameUtil::AddItem(item->ItemID, n, item->Quality);
  if (!added.empty()) {
    // Durability, ammunition and tuning parts go to the first entry added, whose key the parts are
    // then equipped to.
    const Shared<UserItemData>& entry = added.front();
    if (ITEM_INFO::UseDurability(item->ItemData)) entry->SetDurability(item->Durability);
    if (type == eItemType::Weapon) {
      entry->SetAmmo(item->Magazine);
      entry->SetBulletID(item->BulletID);
    }
    if (GameUtil::IsTuningPossible(type)) {
      for (const std::string& partID : item->TuningParts) {
        if (const Shared<UserItemData> part = GameUtil::AddItem(partID, 0))
          USER::Inventory()->Equip(part->Key(), entry->Key());
      }
    }
  }
  // Worked out before SetCount changes the count it compares with. With 10 in the box and room for
  // 4, the box keeps 6 and its label is refreshed.
  const bool rest = n < item->Count;
  if (rest) {
    item->SetCount(item->Count - n);
    InitDialog();
  } else {
    // The saved record and the map's list let go of the box first; Remove comes last, as it gives
    // the box up.
    USER::Data()->World->ClearItem(UserData);
    BgManager::DelDropItemBox(this);
    Remove();
  }
  SoundManager::PlaySound("S_UI_TAKE_ITEM", 1.f);
  if (rest) GameUtil::NoticeNotEnought(type);
}
