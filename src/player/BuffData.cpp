/*
 * Keeps a timed buff's clock, answers for its bonuses and plays its effect, tint and sound on a
 * bearer. SetChange ties the buff to its row and SetValue gives it time and values; both restart
 * the count. Update then takes off the time since the last count. The row may be missing, so
 * whatever reads it checks Data first.
 */
#include "player/BuffData.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "data/skills/BuffInfo.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "world/GameTimeManager.h"

Shared<BuffData> BuffData::Create(std::string id, std::string typeID, float duration, float val1, float val2,
                                  float val3) {
  const auto buff = MakeShared<BuffData>();
  buff->SetChange(std::move(id), std::move(typeID));
  buff->SetValue(duration, val1, val2, val3);
  return buff;
}

void BuffData::Init() {
  Data = BUFF_INFO::Get(ID);
  UpdateTime();
}

void BuffData::UpdateTime() { LastUpdateTime = *GameTimeManager::time; }

// The world's clock starts again from 0 with each world, which must not give time back.
float BuffData::DeltaTime() const { return std::max(0.f, *GameTimeManager::time - LastUpdateTime); }

void BuffData::Update() {
  // The elapsed time has to be read before UpdateTime moves the mark, or it would be 0. With 10
  // seconds left, a mark at 100 and the clock at 104, 6 remain.
  RemainTime = std::max(0.f, RemainTime - DeltaTime());
  UpdateTime();
}

float BuffData::GetValue(eOptionType optionType) const {
  if (!Valid() || !Data) return 0;
  // Summed, because a row may name the same option in more than one slot.
  return (Data->Option1Type == optionType ? Value1 : 0) + (Data->Option2Type == optionType ? Value2 : 0) +
         (Data->Option3Type == optionType ? Value3 : 0);
}

// Goes by the row alone: unlike GetValue, it still lists the options once the time is over.
std::vector<OptionData> BuffData::GetOptions() const {
  std::vector<OptionData> options;
  if (!Data) return options;
  OptionDataExtension::AddData(options, Data->Option1Type, Value1);
  OptionDataExtension::AddData(options, Data->Option2Type, Value2);
  OptionDataExtension::AddData(options, Data->Option3Type, Value3);
  return options;
}

void BuffData::SetChange(std::string id, std::string typeID) {
  ID = std::move(id);
  TypeID = std::move(typeID);
  Init();
}

void BuffData::SetValue(float duration, float val1, float val2, float val3) {
  RemainTime = duration;
  Value1 = val1;
  Value2 = val2;
  Value3 = val3;
  UpdateTime();
}

Shared<BuffData> BuffData::SetDot(int dotDmg) {
  DotDmg = dotDmg;
  // Returns the buff itself, so that the call can be chained onto Create.
  return Share();
}

void BuffData::ShowOn(Ref<BaseChar> bearer) {
  if (!Data) return;
  if (const auto effect = PlayEffect::Create(Data->BuffEffect, ObjectManager::Node(), true)) {
    effect->SetFollow(bearer, true, Data->UseRotation)->SetPos(bearer->GetNode().Position())->SetScale(bearer->Scale());
    Effects.emplace_back(effect);
  }
  if (Data->BuffColor != Rgba::Clear) bearer->SetColor(Data->BuffColor, BaseChar::kBuffLayer, RemainTime);
}

void BuffData::SoundOn(Ref<BaseChar> bearer) const {
  if (Data && Valid()) SoundManager::PlayLoopSound(Data->BuffSound, bearer->NodeRef(), RemainTime);
}

void BuffData::StopPlaying() {
  // Swapping the members out first leaves them empty, so a second call finds nothing to stop.
  std::exchange(Play, {}).Stop();
  for (const LifeRef<PlayEffect>& effect : std::exchange(Effects, {})) {
    // An effect may have ended by itself, which empties its reference.
    if (effect) effect->Remove();
  }
}
