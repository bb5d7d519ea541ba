/*
 * Draws ground scenery and turns it into a hazard when its sub-row has a positive Damage or
 * SlowRate. LoadData fits the trigger to the picture, and the contact callbacks keep two lists:
 * who is due to be hurt, and who has been slowed. EachFrame works through the first list against
 * game time. Remove undoes the slowing before the item goes.
 */
#include "world/BgItemGround.h"

#include "combat/BaseChar.h"
#include "data/maps/MapItemInfo.h"
#include "data/maps/MapItemSubInfo.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SpriteView.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "world/GameTimeManager.h"

REGISTER_COMPONENT(BgItemGround);
REGISTER_COMPONENT(BgItemGroundDot);
REGISTER_COMPONENT(BgItemGroundSlow);

namespace {

// Only the feet of the squad, tagged "main", feel the ground.
Ref<BaseChar> FeetOf(Ref<TriggerShape> other) {
  if (!other || other->GetNode().Tag != "main") return {};
  return other->GetNode().Get<BaseChar>();
}

// The hazard covers what its picture shows.
void FitArea(BgItem& item) {
  const Ref<BoxTrigger> area = item.GetNode().Get<BoxTrigger>();
  if (!area || !item.Sprite) return;
  if (const std::optional<Rect2> bounds = item.Sprite->LocalBounds()) {
    area->SetCenter(ToVec3(bounds->Center()));
    area->SetSize(ToVec3(bounds->Size(), 1));
  }
}

}  // namespace

void BgItemGround::Describe(Schema<BgItemGround>& schema) { schema.Inherit<BgItem>(); }

// Damage is tested first, so a row with both values gets the "Dot" name. It still slows as well,
// because IsDamage and IsSlow are checked independently.
std::string_view BgItemGround::TemplateName(std::string_view itemID) {
  const auto sub = MAP_ITEM_SUB_INFO::Get(itemID);
  if (sub && sub->Damage > 0) return "BgItemGroundDot";
  if (sub && sub->SlowRate > 0) return "BgItemGroundSlow";
  return "BgItemGround";
}

void BgItemGround::LoadData(Shared<const MapItemInfo> data) {
  SetSortingLayer(SortingLayerUtil::BG_ID());
  SetSortingOrder(0);
  if (Sprite) Sprite->SetComponentEnabled(false);
  if (data) {
    if (MAP_ITEM_INFO::IsAnim(data)) {
      SetAnim(data);
    } else if (Sprite) {
      Sprite->SetComponentEnabled(true);
      SetSprite(data);
    }
  }
  // SubData has to be in place before the trigger is switched on or off below, since IsDamage and
  // IsSlow read it.
  SubData = data ? MAP_ITEM_SUB_INFO::Get(data->ItemId) : nullptr;
  EnterDatas.clear();
  Inside.clear();
  // A plain mark has no area: nothing enters it.
  if (const Ref<BoxTrigger> area = GetNode().Get<BoxTrigger>()) area->SetComponentEnabled(IsDamage() || IsSlow());
  if (IsDamage() || IsSlow()) FitArea(*this);
  Data = std::move(data);
}

bool BgItemGround::IsDamage() const { return SubData && SubData->Damage > 0; }

bool BgItemGround::IsSlow() const { return SubData && SubData->SlowRate > 0; }

void BgItemGround::WhenTouched(Ref<TriggerShape> other) {
  const Ref<BaseChar> c = FeetOf(other);
  if (!c) return;
  // The first hurt is due at once: an entry stamped with the current time is picked up by the next
  // EachFrame.
  if (IsDamage()) EnterDatas.push_back({c, *GameTimeManager::time});
  if (IsSlow()) {
    c->SetSlowRate(SubData->SlowRate);
    if (std::ranges::find(Inside, c) == Inside.end()) Inside.push_back(c);
  }
}

void BgItemGround::WhenParted(Ref<TriggerShape> other) {
  const Ref<BaseChar> c = FeetOf(other);
  if (!c) return;
  const auto entry = std::ranges::find_if(EnterDatas, [&](const EnterData& e) { return e.Char == c; });
  if (entry != EnterDatas.end()) EnterDatas.erase(entry);
  // The slow rate is reset only if this ground had set it, so leaving one that merely hurts does
  // not touch it.
  if (std::erase(Inside, c) > 0) c->SetSlowRate(0);
}

// With a Tick of 0.5, someone who enters at 10.0 is hurt on the next frame, say at 10.02, and
// again from 10.52. The wait counts from the frame that dealt the hurt, so a long frame causes one
// hurt and no catching up.
void BgItemGround::EachFrame() {
  if (!IsDamage() || EnterDatas.empty()) return;
  const float now = *GameTimeManager::time;
  // A hurt may kill, and a death may change who stands here: walk a copy, and find each entry again by its character.
  const std::vector<EnterData> entries = EnterDatas;
  for (const EnterData& entry : entries) {
    if (entry.DotTime > now) continue;
    const auto live = std::ranges::find_if(EnterDatas, [&](const EnterData& e) { return e.Char == entry.Char; });
    if (live == EnterDatas.end()) continue;
    // The next time is written before OnDamage, because that call may change EnterDatas and leave
    // this iterator invalid. The dead and the invincible use up their tick too, without being
    // hurt.
    live->DotTime = now + SubData->Tick;
    const Ref<BaseChar> c = entry.Char;
    if (!c || !c->IsLive() || c->IsInvincible()) continue;
    SoundManager::PlaySound("S_M_ALL_HIT_BULLET", c->GetNode().Position(), 1);
    c->OnDamage(this, nullptr, SubData->Damage, eHitType::BodyT);
  }
}

// The slow rates are lifted while Inside still knows whom this ground has slowed.
void BgItemGround::Remove() {
  for (const Ref<BaseChar>& c : Inside) {
    if (c) c->SetSlowRate(0);
  }
  Inside.clear();
  EnterDatas.clear();
  BgItem::Remove();
}

void BgItemGroundDot::Describe(Schema<BgItemGroundDot>& schema) { schema.Inherit<BgItemGround>(); }

void BgItemGroundSlow::Describe(Schema<BgItemGroundSlow>& schema) { schema.Inherit<BgItemGround>(); }
