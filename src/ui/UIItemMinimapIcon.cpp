/*
 * Runs the pooled marks of a map picture. Set binds a mark to an object or a place and puts back
 * the look a former use may have changed. The map then passes UpdateIcon a picture position worked
 * out from WorldPos, and the fog there decides whether the mark shows. Remove clears the state
 * before the mark goes back to the pool.
 */
#include "ui/UIItemMinimapIcon.h"

#include "combat/BaseChar.h"
#include "data/common/SpriteInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCInfo.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "player/map/UserSpawn.h"
#include "world/FogManager.h"

REGISTER_COMPONENT(UIItemMinimapIcon);
REGISTER_COMPONENT(UIItemPinMinimapIcon);

namespace {

constexpr Rgba LeaderColor = Rgba::FromHex(0xFFC000);
constexpr Rgba MemberColor = Rgba::FromHex(0x00B050);
constexpr Rgba MonsterColor = Rgba::FromHex(0xFF0000);
constexpr float LayerScale = 0.6666667f;  // icons are drawn at 1.5 times the size they show at

}  // namespace

void UIItemMinimapIcon::Describe(Schema<UIItemMinimapIcon>& schema) { FIELDS(MyRect, Icon); }

void UIItemMinimapIcon::Set(Ref<BaseObject> obj, const std::string& sprite, bool alwaysShow) {
  _obj = obj;
  // The place is read once and kept, even if the object moves. The character and monster overloads
  // clear IsFixedPos afterwards to follow it.
  Set(obj ? obj->GetNode().Position() : Vec3(0), sprite, alwaysShow);
}

void UIItemMinimapIcon::Set(Vec3 worldPos, const std::string& sprite, bool alwaysShow) {
  FixedPos = worldPos;
  IsFixedPos = true;
  IsShow = true;
  GetNode().SetActive(true);
  _alwaysShow = alwaysShow;
  UIOffset = {0, 0};
  SPRITE_INFO::SetSprite(Icon, sprite, true);
  SetScale(1);
  SetIconColor(Rgba::White);
  SetPivot({0.5f, 0.5f});
}

void UIItemMinimapIcon::Set(Ref<BaseChar> teamChar) {
  Set(Ref<BaseObject>(teamChar), "UI_Minimap_Icon_1", false);
  UpdateTeamIcon(teamChar);
}

// Changes the look but not the bound object, so Set must have bound the character first. Injury
// goes before leadership: an injured leader gets the injury colour.
void UIItemMinimapIcon::UpdateTeamIcon(Ref<BaseChar> team) {
  if (!team) return;
  IsFixedPos = false;
  const bool injured = team->IsInjury();
  SPRITE_INFO::SetSprite(Icon, injured ? "UI_Minimap_Icon_Help" : "UI_Minimap_Icon_1", true);
  SetIconColor(injured ? GameColor::GetInjury(team->InjuryType) : team->IsLeader() ? LeaderColor : MemberColor);
}

void UIItemMinimapIcon::Set(Ref<EnemyChar> monster) {
  // A row without an icon of its own shows the common mark, not whatever this pooled icon showed last.
  const std::string sprite = monster && monster->MonsterData ? monster->MonsterData->MapIcon : "";
  Set(Ref<BaseObject>(monster), sprite.empty() ? "UI_Minimap_Icon_1" : sprite, false);
  IsFixedPos = false;
  SetIconColor(MonsterColor);
}

void UIItemMinimapIcon::Set(Ref<NPC> npc) {
  Set(Ref<BaseObject>(npc), npc && npc->Data ? npc->Data->NPCMapIcon : "", false);
  // Comes after Set, which puts the scale back to 1. A MapIconScale of 1.5 gives a node scale of
  // about 1.
  if (npc && npc->Data) SetScale(npc->Data->MapIconScale);
}

void UIItemMinimapIcon::SetScale(float scale) { GetNode().SetLocalScale(Vec3(LayerScale * scale)); }
void UIItemMinimapIcon::SetIconColor(Rgba color) { Icon->Color = color; }
void UIItemMinimapIcon::SetPivot(Vec2 pivot) { MyRect->SetPivot(pivot); }

Vec3 UIItemMinimapIcon::WorldPos() const {
  const auto obj = Obj();
  // When a followed object's life has ended, the mark falls back to the place it had at Set.
  return IsFixedPos || !obj ? FixedPos : obj->GetNode().Position();
}

void UIItemMinimapIcon::UpdateIcon(Vec2 pos) {
  MyRect->SetAnchoredPosition(pos + UIOffset);
  const Vec3 world = WorldPos();
  SetShow(AlwaysShow() || !FogManager::IsValid() || !FogManager::Inst()->IsFog({world.x, world.y, 0}));
}

void UIItemMinimapIcon::SetShow(bool show) {
  // This shortcut holds only while IsShow matches the node's active state, so Set switches both on
  // together.
  if (show == IsShow) return;
  IsShow = show;
  GetNode().SetActive(show);
}

void UIItemMinimapIcon::Remove() {
  _obj = nullptr;
  _alwaysShow = false;
  MissionID.clear();
  FixedPos = Vec3(0);
  IsFixedPos = true;
  IsShow = true;
  UIOffset = Vec2(0);
  ObjectPool::Despawn(this);
}

void UIItemPinMinimapIcon::Describe(Schema<UIItemPinMinimapIcon>& schema) {
  schema.Inherit<UIItemMinimapIcon>();
  FIELDS(PinTween, Num);
  OPERATIONS(OnClick);
}

void UIItemPinMinimapIcon::Set(Shared<UserPin> data, Callback<Ref<UIItemPinMinimapIcon>> clickCallback) {
  _data = data;
  ClickCallback = std::move(clickCallback);
  const Vec2 pos = data ? data->GetPos() : Vec2(0);
  FixedPos = {pos.x, pos.y, 0};
  IsFixedPos = true;
  IsShow = true;
  GetNode().SetActive(true);
  _alwaysShow = true;
  UIOffset = {0, 0};
  // Index counts from 0: the pin with Index 2 reads 3.
  Num->Text = Format("{0}", data ? data->Index + 1 : 0);
  if (data) Icon->Color = data->GetColor();
  if (PinTween) PinTween->Restart();
  // Without a callback the button takes no press, as OnClick would have nothing to call.
  if (const auto button = GetNode().Get<GuiButton>()) button->Interactable = static_cast<bool>(ClickCallback);
}

void UIItemPinMinimapIcon::OnClick() {
  // Copied first, because the callback may remove this pin, and Remove empties ClickCallback.
  const auto callback = ClickCallback;
  callback(this);
}

void UIItemPinMinimapIcon::Remove() {
  _data = nullptr;
  ClickCallback = {};
  UIItemMinimapIcon::Remove();
}
