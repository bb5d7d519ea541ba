/*
 * Builds the character's animated body from its skeleton row and translates game terms into names
 * on the rig: points into bones, clip kinds into clip names, slot types into slots and
 * attachments. LoadAnim must succeed before the rest is of use, since points, clips and slots all
 * work on Anim. The item in hand decides an animation category, and a change of category rebuilds
 * the clip table that Play and its relatives look names up in. Events coming back from the clips
 * go through OnEvent to sounds or to the handlers set by LoadEvent.
 */
#include "combat/BaseChar.h"

#include "combat/SkeletonManager.h"
#include "combat/body/CharCommonData.h"
#include "combat/body/Shadow.h"
#include "combat/fire/FireData.h"
#include "data/chars/CharSlotInfo.h"
#include "data/items/ItemData.h"
#include "data/looks/AnimInfo.h"
#include "data/looks/FlipSlotInfo.h"
#include "data/looks/SkeletonInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Extension.Scene.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/Util.Text.h"
#include "presentation/GameUtil.Assets.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/SpriteCollectionManager.h"

namespace {

using enum eCharPointType;

constexpr float kBaseMix = 0.2f;
constexpr std::string_view kSoundEvent = "snd:";

// Each row hangs a part's point on a gun's point. Gun3 has no muzzle row, so its shoot point keeps
// the offset given by the skeleton row.
constexpr struct {
  eCharPointType Gun, Part;
  std::string_view Bone;
} kPartBones[] = {
    {Gun1, Mag_2H, "2H_mag"},         {Gun1, Grip_2H, "2H_grip"},       {Gun1, Stock_2H, "2H_stock"},
    {Gun1, Laser_2H, "2H_laser"},     {Gun1, Light_2H, "2H_light"},     {Gun1, Sight_2H, "2H_optic"},
    {Gun1, Muzzle_2H, "2H_silencer"}, {Gun2, Mag_1H, "1H_mag"},         {Gun2, Grip_1H, "1H_grip"},
    {Gun2, Stock_1H, "1H_stock"},     {Gun2, Laser_1H, "1H_laser"},     {Gun2, Light_1H, "1H_light"},
    {Gun2, Sight_1H, "1H_optic"},     {Gun2, Muzzle_1H, "1H_silencer"}, {Gun3, Mag_UH, "UH_mag"},
    {Gun3, Laser_UH, "UH_laser"},     {Gun3, Light_UH, "UH_light"},
};

eAnimCategory CategoryFor(eWeaponHandType handType) {
  switch (handType) {
    case eWeaponHandType::Gun_1H:
      return eAnimCategory::Gun_1HP;
    case eWeaponHandType::Gun_UH:
      return eAnimCategory::Gun_UH;
    case eWeaponHandType::Gun_RL:
      return eAnimCategory::Gun_RL;
    case eWeaponHandType::Knife:
      return eAnimCategory::Knife_2M;
    case eWeaponHandType::Heli:
      return eAnimCategory::Heli;
    // No weapon at all also ends here, so empty hands use the two-handed set.
    default:
      return eAnimCategory::Gun_2H;
  }
}

}  // namespace

// ---- Loading ----

void BaseChar::InitAnim() {
  // CategoryFor does not return None, so after this reset the next UpdateAnimCategory reports a
  // change and the clip table gets built.
  AnimCategory = eAnimCategory::None;
  PointDic.clear();
}

void BaseChar::LoadAnim() {
  const auto skeletonInfo = SKELETON_INFO::Get(CharCommonData->SkeletonID);
  // Without a skeleton row or a loaded asset, no points or skin are made.
  if (!LoadAnim(skeletonInfo)) return;

  const Ref<SceneNode> root = Extension::SpawnRoot(Anim);
  // Spawned through Extension directly, because SpawnBone below uses Follow whatever mode it is
  // handed.
  Aim = Extension::SpawnBone(Anim, skeletonInfo->BoneAim, root, FollowMode::Override);
  Node_Head = SpawnBone(Anim, skeletonInfo->BoneHead, root, FollowMode::Follow);
  Node_BodyT = SpawnBone(Anim, skeletonInfo->BoneBodyT, root, FollowMode::Follow);
  Node_BodyB = SpawnBone(Anim, skeletonInfo->BoneBodyB, root, FollowMode::Follow);
  if (HasAnimLayer()) Extension::SetChildLayer(Anim, Layers::Id(AnimLayer()));
  SetupAnim(root, skeletonInfo);

  MySkin = MakeShared<RigSkin>();
  MySkin->Name = "MySkin";
  const std::string body = DefaultSkin();
  // The gender suffix is added only to a body skin that has a name: "Guard" becomes "Guard_F" for
  // a female character, while an empty name stays empty.
  Extension::SetMixSkin(Anim, MySkin, {DefaultSkinHead(), body.empty() ? body : body + GetGenderResource(true)});
}

bool BaseChar::LoadAnim(Shared<const SkeletonInfo> skeletonInfo) {
  if (!skeletonInfo) return false;
  const SkeletonInfo& row = *skeletonInfo;
  Anim = GameUtil::LoadAnim(row.Asset, row.SCName, NodeRef(), row.Pos, row.Scale, row.Rot);
  return static_cast<bool>(Anim);
}

// The order matters: the three guns come first, because the part points are looked up under them,
// and the muzzle parts come before the shoot points that are redirected to them. The shell points
// stay on the guns.
void BaseChar::SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo) {
  const SkeletonInfo& row = *skeletonInfo;
  ListenToAnim();
  PointDic[Root] = root;
  AddGunShootPoint(root, row.BoneGun1, Gun1, Shoot1, Shell1, row.BoneGunPos1);
  AddGunShootPoint(root, row.BoneGun2, Gun2, Shoot2, Shell2, row.BoneGunPos2);
  AddGunShootPoint(root, row.BoneGun3, Gun3, Shoot3, Shell3, row.BoneGunPos3);
  if (row.UseGun) {
    for (const auto& [gun, part, bone] : kPartBones) AddTurningPartPoint(gun, part, bone);
    // Shots leave from the muzzle's bone, which each weapon moves to the end of its barrel.
    if (const Ref<SceneNode> muzzle = GetPoint(Muzzle_2H, false)) PointDic[Shoot1] = muzzle;
    if (const Ref<SceneNode> muzzle = GetPoint(Muzzle_1H, false)) PointDic[Shoot2] = muzzle;
  }
  AddPoint(root, row.BoneShield, eCharPointType::Shield);
  // The shaft hangs on the character's node, not on the skeleton, so the skeleton's own vertical
  // offset is added: 1.2 with an offset of -0.1 gives 1.1.
  LoadAimAxis(row.HeightAim + row.Pos.y);
}

void BaseChar::LoadAimAxis(float height) {
  // Made once and kept; a later call only changes its height.
  if (!AimAxis) AimAxis = SceneNode::Create("aim_shaft", NodeRef());
  AimAxis->SetLocalPosition({0, height, 0});
}

// Sets the character up from a rig handed in directly, with no skeleton row. LoadToolAnim does not
// go through SetupAnim, so it adds no gun, part or shield points.
void BaseChar::SetByTool(Shared<const Rig> asset) {
  Init();
  LoadToolAnim(asset);
  SetFlip(true);
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  UpdateSorting();
}

void BaseChar::LoadToolAnim(Shared<const Rig> asset) {
  Anim = SceneNode::Create("Anim", NodeRef())->Add<SkeletonView>();
  Anim->SetRig(asset, {}, SkeletonManager::RigScale);
  ListenToAnim();
}

std::string BaseChar::DefaultSkin() const { return CharCommonData ? CharCommonData->Skin : ""; }

std::string BaseChar::DefaultSkinHead() const { return CharCommonData ? CharCommonData->SkinHead : ""; }

// Male stands in when no character data is set, which also means an empty resource suffix.
eGenderType BaseChar::Gender() const { return CharCommonData ? CharCommonData->Gender : eGenderType::Male; }

std::string BaseChar::GetGenderResource(bool toUpper) const {
  if (Gender() != eGenderType::Female) return {};
  return toUpper ? "_F" : "_f";
}

float BaseChar::Alpha() const { return AnimObject::Alpha(); }

void BaseChar::SetAlpha(float alpha) {
  AnimObject::SetAlpha(alpha);
  // The shadow fades in proportion: at an alpha of 0.5 it has half of its full strength.
  if (MyShadow) MyShadow->SetAlpha(alpha * Shadow::FullAlpha);
}

// ---- Points ----

Ref<SceneNode> BaseChar::SpawnBone(Ref<SkeletonView> anim, std::string_view path, Ref<SceneNode> root, FollowMode) {
  return Extension::SpawnBone(anim, path, root, FollowMode::Follow);
}

// An entry that holds null counts as absent. With def set the caller then gets the character's own
// node, so it has a place to work from; without it, null tells that the point does not exist.
Ref<SceneNode> BaseChar::GetPoint(eCharPointType type, bool def) const {
  const auto found = PointDic.find(type);
  if (found != PointDic.end() && found->second) return found->second;
  return def ? NodeRef() : nullptr;
}

void BaseChar::AddPoint(Ref<SceneNode> root, std::string_view bonePath, eCharPointType pointType) {
  // A bone the rig lacks leaves the table as it was, so callers find out through GetPoint.
  if (const Ref<SceneNode> bone = SpawnBone(Anim, bonePath, root, FollowMode::Follow)) PointDic[pointType] = bone;
}

// Hangs a shoot and a shell node on the gun's node, so both move with the gun. A rig without that
// gun bone gets none of the three points.
void BaseChar::AddGunShootPoint(Ref<SceneNode> root, std::string_view bonePath, eCharPointType gunType,
                                eCharPointType shootType, eCharPointType shellType, Vec3 shootPos) {
  AddPoint(root, bonePath, gunType);
  const Ref<SceneNode> gun = GetPoint(gunType, false);
  if (!gun) return;
  for (const eCharPointType type : {shootType, shellType}) PointDic[type] = SceneNode::Create(EnumName(type), gun);
  // Only the shoot point gets the offset.
  PointDic[shootType]->SetLocalPosition(shootPos);
}

// Needs the gun's point to be in the table already; if the gun or the part's bone is missing,
// nothing is added.
void BaseChar::AddTurningPartPoint(eCharPointType gunType, eCharPointType partType, std::string_view boneName) {
  const Ref<SceneNode> gun = GetPoint(gunType, false);
  const Ref<SceneNode> part = gun ? Anim->SpawnFollower(boneName, gun, FollowMode::Override) : nullptr;
  if (part) PointDic[partType] = part;
}

// ---- Clips ----

const std::string* BaseChar::FindAnimClip(eAnimClipType clipType) const {
  const auto& kinds = AnimClipDic.Kinds;
  const auto& names = AnimClipDic.Names;
  const auto found = std::ranges::lower_bound(kinds, clipType);
  if (found == kinds.end() || *found != clipType) return nullptr;
  return &names[found - kinds.begin()];
}

std::string BaseChar::GetAnimClip(eAnimClipType clipType) const {
  const std::string* found = FindAnimClip(clipType);
  return found ? *found : "";
}

bool BaseChar::HasAnimClip(eAnimClipType clipType) const { return Extension::IsValidClip(Anim, GetAnimClip(clipType)); }

void BaseChar::Play(eAnimClipType clipType, int layer, bool loop, float mixDuration) {
  // Asked again every frame while a character moves, and nearly always already playing. While the same skeleton's
  // tracks have not changed since the kind was found playing on this one, it still plays there.
  ClipsByKind& clips = AnimClipDic;
  if (clipType == clips.PlayingKind && layer == clips.PlayingTrack && clips.PlayingOn && clips.PlayingOn == Anim &&
      Anim->Tracks.Changes() == clips.PlayingSince) {
    return;
  }
  const std::string* clip = FindAnimClip(clipType);
  const std::string_view name = clip ? std::string_view(*clip) : std::string_view();
  // Starting a clip does not fill the record. The next call finds it playing and notes the track
  // state below, and calls after that take the short way out at the top.
  if (!IsPlaying(name, layer)) return PlayForce(name, layer, loop, mixDuration);
  clips.PlayingOn = Anim;
  clips.PlayingKind = clipType;
  clips.PlayingTrack = layer;
  clips.PlayingSince = Anim->Tracks.Changes();
}

void BaseChar::PlayForce(eAnimClipType clipType, int layer, bool loop, float mixDuration) {
  PlayForce(GetAnimClip(clipType), layer, loop, mixDuration);
}

void BaseChar::PlayOnce(eAnimClipType clipType, int layer, float mixDuration, float delay) {
  PlayOnce(GetAnimClip(clipType), layer, mixDuration, delay);
}

void BaseChar::UpdateAnimClip() {
  // The question also stores the new category, so asking twice in a row answers false the second
  // time.
  if (!lsChangedAnimCategory()) return;
  // This also clears the record of what is playing, which Play keeps in the same object.
  AnimClipDic = {};
  const auto rows = GetAnimDatas();
  // With no rows the table stays empty and the tracks are left as they are.
  if (rows.empty()) return;
  for (const auto& row : rows) AddAnimClip(row->Clip, Util::PathCombine({row->Path, row->Value}));
  UpdateAnimBase();
}

void BaseChar::AddAnimClip(eAnimClipType clipType, const std::string& clipName) {
  if (!Extension::IsValidClip(Anim, clipName)) return;
  auto& kinds = AnimClipDic.Kinds;
  auto& names = AnimClipDic.Names;
  const auto place = std::ranges::lower_bound(kinds, clipType);
  // The first valid row for a kind wins; later ones are ignored.
  if (place != kinds.end() && *place == clipType) return;
  // The name goes in first, because inserting into kinds invalidates the iterator that the index
  // is worked out from.
  names.insert(names.begin() + (place - kinds.begin()), clipName);
  kinds.insert(place, clipType);
}

void BaseChar::UpdateAnimBase() {
  Play(eAnimClipType::Aim, AnimTrackAim(), true, kBaseMix);
  Play(GetClip_Idle(), AnimTrackBase(), true, kBaseMix);
}

std::vector<Shared<const AnimInfo>> BaseChar::GetAnimDatas() const {
  std::vector<eAnimCategory> categories = CharCommonData->AnimCategories;
  // The character's own categories are always loaded; the current one is added only if it is not
  // among them, so its rows are not asked for twice.
  if (!std::count(categories.begin(), categories.end(), AnimCategory)) categories.push_back(AnimCategory);
  return ANIM_INFO::Get(categories);
}

// Rebuilds the clips only for changes that can matter. When one item replaces another, that is a
// weapon, as its hand type may differ; a shield for a shield keeps the same category. When an item
// is only put on or only taken off, it is a shield, whose presence alone decides the category.
void BaseChar::CheckAnimClip(Shared<ItemData> pre, Shared<ItemData> cur) {
  if (!pre && !cur) return;
  const eItemType changed = (cur ? cur : pre)->Type();
  if (changed == (pre && cur ? eItemType::Weapon : eItemType::Shield)) UpdateAnimClip();
}

bool BaseChar::lsChangedAnimCategory() { return UpdateAnimCategory(); }

bool BaseChar::UpdateAnimCategory() {
  // A shield in the current slot outranks the weapon's hand type.
  if (IsEquiped(eItemType::Shield, CurWeaponSlot())) return SetAnimCategory(eAnimCategory::Gun_1H);
  const auto weapon = MainWeaponData();
  return SetAnimCategory(CategoryFor(weapon ? weapon->WeaponHandType : eWeaponHandType::None));
}

// Stores the category in either case and tells whether it differs from the one before.
bool BaseChar::SetAnimCategory(eAnimCategory animCategory) {
  return std::exchange(AnimCategory, animCategory) != animCategory;
}

// ---- Slots ----

void BaseChar::LoadAnimSlot() {
  AnimSlotDic = {};
  // If two rows name the same slot type, the later one stays.
  for (const auto& row : CHAR_SLOT_INFO::Get(CharCommonData->SlotID)) AnimSlotDic[row->SlotType] = row;
  FlipSlotDatas = FLIP_SLOT_INFO::Get(CharID());
}

void BaseChar::UpdateAnimSlot() {
  for (const auto& [slotType, row] : AnimSlotDic) {
    // The sprite is reset before the slot is switched, so the row's Enable setting has the last
    // word.
    if (row->Reset) ResetAnimSprite(slotType);
    EnableSlot(slotType, row->Enable);
  }
}

void BaseChar::UpdateFlipSlot() {
  for (const auto& row : FlipSlotDatas) {
    // The two sides of a pair are shown in turn: Left while the character is not flipped, Right
    // while it is.
    EnableSlot(row->Left, !IsFlip());
    EnableSlot(row->Right, IsFlip());
  }
}

Shared<const CharSlotInfo> BaseChar::GetSlotData(eSlotType slotType) const {
  const auto* row = AnimSlotDic.Find(slotType);
  return row ? *row : nullptr;
}

std::string BaseChar::GetSlotName(eSlotType slotType) const {
  const auto row = GetSlotData(slotType);
  return row ? row->Name : "";
}

std::string BaseChar::GetSlotAttachment(eSlotType slotType) const {
  const auto row = GetSlotData(slotType);
  return row ? row->Attachment : "";
}

// A slot is switched off by giving it an empty attachment, and on by giving it the one named in
// its row.
void BaseChar::EnableSlot(eSlotType slotType, bool enabled) {
  Extension::SetSlot(Anim, GetSlotName(slotType), enabled ? GetSlotAttachment(slotType) : "");
}

void BaseChar::SetSlot(eSlotType slotType, std::string_view attachment) {
  Extension::SetSlot(Anim, GetSlotName(slotType), attachment);
}

// Puts the slot's attachment in place, then changes its picture, from a named collection if one is
// given. An empty sprite name ends with the slot switched off, which is how EndBreakShield clears
// the shield.
void BaseChar::SetAnimSprite(eSlotType slotType, std::string_view spriteName, std::string_view scName) {
  const auto row = GetSlotData(slotType);
  if (!row || slotType == eSlotType::None) return;
  EnableSlot(slotType, true);
  if (spriteName.empty() || scName.empty()) {
    Extension::ChangeAttachmentUV(Anim, row->Name, spriteName);
  } else {
    const auto collection = SpriteCollectionManager::Inst()->Find(std::string(scName), true);
    Extension::ChangeAttachmentUV(Anim, row->Name, collection, spriteName);
  }
  if (spriteName.empty()) EnableSlot(slotType, false);
}

bool BaseChar::IsShowMainWeapon() const {
  if (!MainFireData->Item) return false;
  const auto slots = ITEM_INFO::GetSlotType(MainFireData->Item->Data, true, eWeaponHandType::None);
  return std::any_of(slots.begin(), slots.end(), [this](eSlotType slot) { return IsShowSlot(GetSlotName(slot)); });
}

// ---- Events ----

void BaseChar::LoadEvent() {
  const Callback<> fire{this, &BaseChar::FireBullet};
  // Shots and blade strokes share one handler, so the clip's event sets the moment of the attack
  // for both.
  EventDic = {{"shoot", fire}, {"slash", fire}};
}

void BaseChar::OnEvent(Shared<TrackEntry>, const std::string& e) {
  // Events from clips that still play after death are dropped here, so a dead character fires no
  // shot from them.
  if (IsLive() && !e.empty()) OnEvent(e);
}

// Returns true only when nothing here took the event, so a caller can tell that it is still open.
// A sound event such as "snd:reload" plays "reload" at the character's node and needs no entry in
// the table.
bool BaseChar::OnEvent(const std::string& eventName) {
  if (eventName.find(kSoundEvent) != std::string::npos) {
    SoundManager::PlaySound(eventName.substr(kSoundEvent.size()), NodeRef(), 1);
    return false;
  }
  const auto handler = EventDic.find(eventName);
  if (handler == EventDic.end()) return true;
  Callback(handler->second)();  // A copy, as it may end this life and empty the table.
  return false;
}
