/*
 * Maps the dialogue table and turns a row's numbered cells into lists that callers can walk. Each
 * of the twelve choice slots goes through DialogueSelectData::Create, which decides whether the
 * slot holds a choice, and GetSelectDatas keeps those that do. GetRewardItems gathers the fixed
 * and the random reward in the same spirit. Both return new vectors and leave the row as it was.
 */
#include "data/story/DialogueInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, DialogueInfo) {
  COLUMNS(DialogueID);
  COLUMNS(CharName).TextKey();
  COLUMNS(CharImg, CharID, Radio);
  COLUMNS(Lines).TextKey().Required();
  COLUMNS(IsAuto);
  // "End" is a closing mark and not the ID of a dialogue, so it has to be admitted beside the row
  // references.
  COLUMNS(NextDialogueID).Row("DialogueInfo").Or("End");
  COLUMNS(IsAddMission, MissionID).Row("MissionInfo");
  COLUMNS(IsMissionUpdate, MissionType);
  // Each choice is split over two groups because its title is marked as a text key and its
  // dialogue ID as a row reference.
  COLUMNS(Select1Type, Select1Title).TextKey();
  COLUMNS(Select1Function, Select1DialogueID).Row("DialogueInfo");
  COLUMNS(Select2Type, Select2Title).TextKey();
  COLUMNS(Select2Function, Select2DialogueID).Row("DialogueInfo");
  COLUMNS(Select3Type, Select3Title).TextKey();
  COLUMNS(Select3Function, Select3DialogueID).Row("DialogueInfo");
  COLUMNS(Select4Type, Select4Title).TextKey();
  COLUMNS(Select4Function, Select4DialogueID).Row("DialogueInfo");
  COLUMNS(Select5Type, Select5Title).TextKey();
  COLUMNS(Select5Function, Select5DialogueID).Row("DialogueInfo");
  COLUMNS(Select6Type, Select6Title).TextKey();
  COLUMNS(Select6Function, Select6DialogueID).Row("DialogueInfo");
  COLUMNS(Select7Type, Select7Title).TextKey();
  COLUMNS(Select7Function, Select7DialogueID).Row("DialogueInfo");
  COLUMNS(Select8Type, Select8Title).TextKey();
  COLUMNS(Select8Function, Select8DialogueID).Row("DialogueInfo");
  COLUMNS(Select9Type, Select9Title).TextKey();
  COLUMNS(Select9Function, Select9DialogueID).Row("DialogueInfo");
  COLUMNS(Select10Type, Select10Title).TextKey();
  COLUMNS(Select10Function, Select10DialogueID).Row("DialogueInfo");
  COLUMNS(Select11Type, Select11Title).TextKey();
  COLUMNS(Select11Function, Select11DialogueID).Row("DialogueInfo");
  COLUMNS(Select12Type, Select12Title).TextKey();
  COLUMNS(Select12Function, Select12DialogueID).Row("DialogueInfo");
  COLUMNS(IsRescue, RewardExp);
  COLUMNS(RewardItem1ID, RewardItem1Count).Row("ItemInfo");
  // The reference goes by RandItemID, since the cell names a group of random items.
  COLUMNS(RewardRItem1ID).Row("RandItemInfo", "RandItemID");
}

std::optional<DialogueSelectData> DialogueSelectData::Create(eSelectType type, std::string title, eFunction function,
                                                             std::string dialogueID) {
  // The type alone decides. A slot with a title or a dialogue ID but the type None is still no
  // choice.
  if (type == eSelectType::None) return {};
  // The strings were taken by value, so moving them here empties only the parameters and not the
  // caller's strings.
  return DialogueSelectData{type, std::move(title), function, std::move(dialogueID)};
}

// The result is packed, so a position in it is not a slot number: with only slots 1 and 3 in use,
// slot 3 comes out at index 1. Callers should use the choice's own fields. `data` must hold a row.
std::vector<DialogueSelectData> DIALOGUE_INFO::GetSelectDatas(const Row& data) {
  std::vector<DialogueSelectData> choices;
  // The cells arrive as const references and are copied into Create, which keeps the table row
  // intact. Their order must match Create's parameters: type, title, function, dialogue ID.
  const auto add = [&](const auto&... cells) {
    if (auto choice = DialogueSelectData::Create(cells...)) choices.push_back(std::move(*choice));
  };
  // The calls run in slot order, and that order is the order of the result.
  add(data->Select1Type, data->Select1Title, data->Select1Function, data->Select1DialogueID);
  add(data->Select2Type, data->Select2Title, data->Select2Function, data->Select2DialogueID);
  add(data->Select3Type, data->Select3Title, data->Select3Function, data->Select3DialogueID);
  add(data->Select4Type, data->Select4Title, data->Select4Function, data->Select4DialogueID);
  add(data->Select5Type, data->Select5Title, data->Select5Function, data->Select5DialogueID);
  add(data->Select6Type, data->Select6Title, data->Select6Function, data->Select6DialogueID);
  add(data->Select7Type, data->Select7Title, data->Select7Function, data->Select7DialogueID);
  add(data->Select8Type, data->Select8Title, data->Select8Function, data->Select8DialogueID);
  add(data->Select9Type, data->Select9Title, data->Select9Function, data->Select9DialogueID);
  add(data->Select10Type, data->Select10Title, data->Select10Function, data->Select10DialogueID);
  add(data->Select11Type, data->Select11Title, data->Select11Function, data->Select11DialogueID);
  add(data->Select12Type, data->Select12Title, data->Select12Function, data->Select12DialogueID);
  return choices;
}

std::vector<RewardItemData> DIALOGUE_INFO::GetRewardItems(const Row& data) {
  // No row means no rewards, so callers may pass the result of a failed lookup.
  if (!data) return {};
  return RewardItemData::Collect({RewardItemData::Create(data->RewardItem1ID, data->RewardItem1Count),
                                  RewardItemData::CreateRand(data->RewardRItem1ID, 0)});
}
