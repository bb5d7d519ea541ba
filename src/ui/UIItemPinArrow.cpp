/*
 * Turns an arrow from the leader towards a pin and writes the distance, for as long as a pin is
 * held. Set reads the pin's place and colour once, so a later change to the pin needs another Set.
 */
#include "ui/UIItemPinArrow.h"

#include "combat/CharManager.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/ObjectPool.h"
#include "player/map/UserSpawn.h"

REGISTER_COMPONENT(UIItemPinArrow);

void UIItemPinArrow::Describe(Schema<UIItemPinArrow>& schema) { FIELDS(Arrow, Distance); }

Ref<UIItemPinArrow> UIItemPinArrow::Create(Shared<UserPin> data, Ref<SceneNode> parent) {
  if (!data) return nullptr;
  const Vec2 pos = data->GetPos();
  const auto arrow = ObjectPool::Spawn<UIItemPinArrow>(Vec3(pos.x, pos.y, 0), parent);
  if (arrow) arrow->Set(data);
  return arrow;
}

void UIItemPinArrow::Set(Shared<UserPin> data) {
  _data = data;
  const Vec2 pos = data ? data->GetPos() : Vec2(0);
  Target = {pos.x, pos.y, 0};
  if (data) Arrow->Color = data->GetColor();
}

void UIItemPinArrow::AfterFrame() {
  if (!_data) return;
  const Vec3 v = Target - CharManager::LeaderPos();
  const float length = Math::Length(Vec2(v));
  // At zero length there is no direction, so the arrow keeps its last turn. A target 3 right and 4
  // up gives length 5 and direction (0.6, 0.8).
  if (length > 0) Arrow->GetNode().SetRotation(Math::TurnBetween({0, 1, 0}, Vec3(Vec2(v) / length, 0)));
  Distance->Text = STRING::GetFormat("TXT_DISTANCE", length);
}

void UIItemPinArrow::Remove() {
  _data = nullptr;
  Target = Vec3(0);
  ObjectPool::Despawn(this);
}

bool UIItemPinArrow::IsEquals(const Shared<UserPin>& data) const { return data && data == _data; }
