/*
 * Maps the formation table, answers where each team slot stands and which bonuses it gets, and
 * carries out a change of formation. Bonuses pass through SlotsOf, which blanks the options that
 * ConfirmTarget denies to the leader or to a follower, so sums and lists follow the same rule. A
 * change is checked first, then written to the player's record, and only then are the squad's
 * stats and following refreshed.
 */
#include "data/squad/FormationInfo.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "data/NumberedColumns.h"
#include "data/texts/TextData.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"

DEFINE_TABLE(std::string, FormationInfo) {
  COLUMNS(FormationID);
  COLUMNS(FormationName).TextKey().Required();
  COLUMNS(Icon).Sprite();
  COLUMNS(FormationDECS).TextKey();
  COLUMNS(ActiveType, FormationType, CombatPointMax, Duration, IsMoveAble, PositionType, Dron1Position, SquadM1Position,
          SquadM2Position, SquadM3Position, Dron2Position, SquadM1UIPos, SquadM2UIPos, SquadM3UIPos, AniType,
          Option1Target, Option1Type, Option1Value, Option2Target, Option2Type, Option2Value, Option3Target,
          Option3Type, Option3Value, Option4Target, Option4Type, Option4Value, Option5Target, Option5Type,
          Option5Value);
}

namespace {

// An option that is meant for somebody else reads as an empty slot.
OptionSlots<5> SlotsOf(const FormationInfo& row, bool isLeader) {
  const auto slot = [isLeader](eOptionTarget target, eOptionType type, float value) {
    // Only the type is blanked and the value stays, so code that reads these slots must look at
    // the type first.
    return OptionData{FORMATION_INFO::ConfirmTarget(target, isLeader) ? type : eOptionType::None, value};
  };
  return {{slot(row.Option1Target, row.Option1Type, row.Option1Value),
           slot(row.Option2Target, row.Option2Type, row.Option2Value),
           slot(row.Option3Target, row.Option3Type, row.Option3Value),
           slot(row.Option4Target, row.Option4Type, row.Option4Value),
           slot(row.Option5Target, row.Option5Type, row.Option5Value)}};
}

}  // namespace

FORMATION_INFO::Rows FORMATION_INFO::GetList(eFormationType type) {
  return Where([type](const FormationInfo& row) { return row.FormationType == type; });
}

Vec2 FORMATION_INFO::GetPos(const Row& data, int teamSlot) {
  // The leader has no column, so the columns begin at slot 2: slot 2 is index 0 (SquadM1), slot 4
  // is index 2 (SquadM3) and slot 5 is index 3 (Dron1). The order of the arguments is therefore
  // part of the rule.
  const Vec3 place = Nth(teamSlot - 2, data->SquadM1Position, data->SquadM2Position, data->SquadM3Position,
                         data->Dron1Position, data->Dron2Position);
  return {place.x, place.y};
}

Vec2 FORMATION_INFO::GetUIPos(const Row& data, int teamSlot) {
  // The diagram has places for the three members only; drone slots 5 and 6 become indexes 3 and 4,
  // past the end of the list.
  const Vec3 place = Nth(teamSlot - 2, data->SquadM1UIPos, data->SquadM2UIPos, data->SquadM3UIPos);
  return {place.x, place.y};
}

bool FORMATION_INFO::ConfirmTarget(eOptionTarget optionTarget, bool isLeader) {
  if (optionTarget == eOptionTarget::Leader) return isLeader;
  if (optionTarget == eOptionTarget::Follower) return !isLeader;
  // Any other target applies to the leader and the followers alike.
  return true;
}

float FORMATION_INFO::GetValue(const Row& data, eOptionType optionType, bool isLeader) {
  return data ? SlotsOf(*data, isLeader).Sum(optionType) : 0;
}

std::vector<OptionData> FORMATION_INFO::GetOptions(const Row& data, bool isLeader) {
  return data ? SlotsOf(*data, isLeader).List() : std::vector<OptionData>();
}

void FORMATION_INFO::OnChangeFormation(const Row& data, Callback<> callback) {
  // This refusal is silent: there is no notice, and `callback` does not run.
  if (GameUtil::ConfirmSturn(CharManager::LeaderInst())) return;
  const Ref<CharManager> squad = CharManager::Inst();
  // While a formation is being played no other can be chosen, and the notice names the one in
  // progress.
  if (squad->IsPlayFormation()) {
    const std::string playing = STRING::Get(squad->GetFormationData(true)->FormationName);
    NOTICE::Fail(STRING::GetFormat("TXT_E_FORMATION_CAUSE_01", playing), true);
    return;
  }
  if (data->ActiveType == eActiveType::Follower && USER::GetMembers().empty()) {
    NOTICE::Fail(STRING::Get("TXT_E_FORMATION_CAUSE_02"), true);
    return;
  }
  // The ID is stored before the refreshes, so whatever they read from the record is already the
  // new choice. The callback comes after them and finds the squad updated.
  USER::Data()->FormationID = data->FormationID;
  USER::Data()->UpdateFormation();
  squad->UpdateTeamStat();
  squad->UpdateTeamFollow();
  callback();
  SoundManager::PlaySound("S_UI_BT_FORMATION", 1);
}
