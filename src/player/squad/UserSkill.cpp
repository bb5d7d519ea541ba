/*
 * Tracks a character's learned skills by level, and the active skill last used by two clock
 * readings. Set writes the readings, Update clears them as the clock passes, and ConfirmBuff
 * compares with the clock. Data is not a described field, so Init has to look it up again from ID.
 */
#include "player/squad/UserSkill.h"

#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/SkillInfo.h"
#include "player/USER.h"
#include "player/UserData.h"

namespace {

double ClockTotal() { return USER::Data()->GameTime->TotalTime; }

}  // namespace

void UserSkill::Describe(Schema<UserSkill>& schema) { FIELDS(ID, Level); }

Shared<UserSkill> UserSkill::Create(const std::string& id) {
  const auto skill = MakeShared<UserSkill>();
  skill->ID = id;
  skill->Init();
  return skill;
}

void UserSkill::Init() { Data = SKILL_INFO::Get(ID); }

bool UserSkill::SetLevel(int lv) {
  if (Level >= SKILL_INFO::GetMaxLevel(ID)) return false;
  Level = lv;
  return true;
}

float UserSkill::GetValue(eOptionType type, eActiveCondition activeCondition) const {
  return Data ? SKILL_INFO::GetValue(Data, type, Level, activeCondition) : 0;
}

std::vector<OptionData> UserSkill::GetOptions(eActiveCondition activeCondition) const {
  return Data ? SKILL_INFO::GetOptions(Data, Level, activeCondition) : std::vector<OptionData>();
}

void UserActiveSkill::Describe(Schema<UserActiveSkill>& schema) { FIELDS(ID, EndTime, BuffTime, Tracer); }

void UserActiveSkill::Init() { Data = ACTIVE_SKILL_INFO::Get(ID); }

void UserActiveSkill::Set(const Shared<const ActiveSkillInfo>& data) {
  ID = data->ActiveSkillID;
  // Points on the clock, not lengths: used at 100, with a cool-down of 30 and an effect of 10, the
  // skill stores 130 and 110.
  EndTime = static_cast<float>(ClockTotal() + data->CoolTime);
  BuffTime = static_cast<float>(ClockTotal() + data->BuffDuration);
  Tracer = data->IsChangeTracer ? data->TracerType : eTracerType::None;
  Init();
}

void UserActiveSkill::Update() {
  if (EndTime <= 0) return;
  if (BuffTime > 0 && ClockTotal() >= BuffTime) {
    BuffTime = 0;
    Tracer = eTracerType::None;
  }
  if (ClockTotal() >= EndTime) {
    ID.clear();
    Data = nullptr;
    EndTime = 0;
  }
}

// Tests the clock itself, so an effect that has run out reads false even before Update clears it.
bool UserActiveSkill::ConfirmBuff(eActiveSkillType type) const {
  return Data && ACTIVE_SKILL_INFO::GetActiveSkillType(Data) == type && BuffTime > ClockTotal();
}
