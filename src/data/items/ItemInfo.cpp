/*
 * Declares the item table and answers questions about its rows, from single fields up to the full
 * description text. Lookups by id fetch the row first and settle for a neutral answer when there
 * is none. Values that depend on quality go through Nth, which picks one of three columns, and
 * SlotsOf gathers the five option slots so that sums, searches and lists share one layout. GetDesc
 * builds on the option, recovery, buff and shield getters, so a change in those also shows in the
 * item's text.
 */
#include "data/items/ItemInfo.h"

#include "data/NumberedColumns.h"
#include "data/skills/AbilityInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/tables/DefineTable.h"
#include "player/GameUtil.Items.h"
#include "player/GameUtil.Story.h"

DEFINE_TABLE(std::string, ItemInfo) {
  COLUMNS(ItemID);
  COLUMNS(Name).TextKey().Required();
  COLUMNS(ItemGrade, ItemQuality);
  // Markers such as Required or Sprite belong to the COLUMNS call they follow, so moving a column
  // to another call changes what is declared about it.
  COLUMNS(ItemType, ItemSubType).Required();
  COLUMNS(TuningPartsGrade, Order, IsOpen, IsFailDrop, IsDrop, Resource);
  COLUMNS(Icon).Sprite();
  COLUMNS(Description).TextKey();
  COLUMNS(IsDisassemble, IsAdPlus, IsStack, StackMax, Durability, DurabilityRate);
  COLUMNS(ShieldQ0BlockRate, ShieldQ1BlockRate, ShieldQ2BlockRate);
  COLUMNS(Option1Type, Option1Q0Value, Option1Q1Value, Option1Q2Value);
  COLUMNS(Option2Type, Option2Q0Value, Option2Q1Value, Option2Q2Value);
  COLUMNS(Option3Type, Option3Q0Value, Option3Q1Value, Option3Q2Value);
  COLUMNS(Option4Type, Option4Q0Value, Option4Q1Value, Option4Q2Value);
  COLUMNS(Option5Type, Option5Q0Value, Option5Q1Value, Option5Q2Value);
  COLUMNS(ActiveLaserSight, LightValue, NightRangeMax, NightControl, ActiveNightVision, TracerType, UseAnimation);
  COLUMNS(UseSound).Sound();
  COLUMNS(RecoveryHP, RecoveryQ1HP, RecoveryQ2HP, RecoveryTime);
  COLUMNS(BuffID).Row("BuffInfo");
  COLUMNS(BuffTypeID, BuffValue1, BuffQ1Value1, BuffQ2Value1, BuffValue2, BuffQ1Value2, BuffQ2Value2);
  COLUMNS(BuffValue3, BuffQ1Value3, BuffQ2Value3, DeBuffDuration, GainMonologueID);
}

namespace {

// All five slots, the empty ones too.
OptionSlots<5> SlotsOf(const ITEM_INFO::Row& row, int quality) {
  // Without a row the result is five slots of type None and value 0, so callers can index or sum
  // without a check of their own.
  if (!row) return {};
  const ItemInfo& item = *row;
  // Quality changes the value of a slot but not its type: at quality 2, slot 1 pairs Option1Type
  // with Option1Q2Value.
  return {{{item.Option1Type, Nth(quality, item.Option1Q0Value, item.Option1Q1Value, item.Option1Q2Value)},
           {item.Option2Type, Nth(quality, item.Option2Q0Value, item.Option2Q1Value, item.Option2Q2Value)},
           {item.Option3Type, Nth(quality, item.Option3Q0Value, item.Option3Q1Value, item.Option3Q2Value)},
           {item.Option4Type, Nth(quality, item.Option4Q0Value, item.Option4Q1Value, item.Option4Q2Value)},
           {item.Option5Type, Nth(quality, item.Option5Q0Value, item.Option5Q1Value, item.Option5Q2Value)}}};
}

}  // namespace

eItemType ITEM_INFO::GetItemType(std::string_view id) {
  const Row row = Get(id);
  return row ? row->ItemType : eItemType::None;
}

eItemSubType ITEM_INFO::GetItemSubType(std::string_view id) {
  const Row row = Get(id);
  return row ? row->ItemSubType : eItemSubType::None;
}

int ITEM_INFO::GetItemGrade(std::string_view id) {
  const Row row = Get(id);
  return row ? row->ItemGrade : 0;
}

bool ITEM_INFO::IsOpen(std::string_view id) {
  const Row row = Get(id);
  return row && row->IsOpen;
}

bool ITEM_INFO::UseQuality(const Row& row) {
  // Type and subtype must both qualify, so a subtype without qualities rules the item out even
  // when its type has them.
  return row && GameUtil::UseQuality(row->ItemType) && GameUtil::UseQuality(row->ItemSubType);
}

// Looks at the type alone, so for the same item the answer can differ from that of UseQuality.
bool ITEM_INFO::UseDropQuality(const Row& row) { return row && GameUtil::UseDropQuality(row->ItemType); }

std::string ITEM_INFO::GetName(const Row& row, int quality, bool enableGradeColor) {
  return row ? Decorate(STRING::Get(row->Name), quality, row->ItemGrade, enableGradeColor) : std::string();
}

std::string ITEM_INFO::Decorate(std::string name, int quality, int grade, bool enableGradeColor) {
  // Any quality other than 1 or 2 leaves the name unmarked. The mark goes on before the colour, so
  // the colour covers both.
  if (quality == 1 || quality == 2) {
    name = STRING::GetFormat("TXT_QUALITY_FORMAT", STRING::Get(quality == 2 ? "TXT_QUALITY_2" : "TXT_QUALITY_1"), name);
  }
  return enableGradeColor ? Extension::GetColorText(name, GameColor::GetGrade(grade, false)) : name;
}

std::string ITEM_INFO::GetDesc(const Row& row, int quality) {
  if (!row) return {};
  std::string text = STRING::Get(row->Description);
  // Only a recovery item's text is used as a format. This has to happen before lines are added
  // below, or braces in those lines would be read as placeholders. A buff value of 0.25 is handed
  // over as 25.
  if (row->ItemType == eItemType::Recovery) {
    text = GameUtil::ConvertCulture(Format(text, row->RecoveryTime, GetRecoveryHP(row, quality), row->DeBuffDuration,
                                           GetBuffValue(row, 1, quality) * 100, GetBuffValue(row, 2, quality) * 100));
  }
  // The line break is added only after existing text, so an empty description leaves no blank
  // first line.
  const auto addLine = [&text](const std::string& line) { text += text.empty() ? line : "\n" + line; };
  for (const OptionData& option : GetOptions(row, quality)) {
    addLine(ABILITY_INFO::ToString(option.OptionType, option.Value, true));
  }
  if (row->ActiveLaserSight) addLine(STRING::Get("TXT_ACTIVE_LASER_SIGHT"));
  if (row->ItemSubType == eItemSubType::Light) addLine(STRING::Get("TXT_ACTIVE_LIGHT"));
  if (row->ActiveNightVision) addLine(STRING::Get("TXT_ACTIVE_NIGHT_VISION"));
  if (row->ItemType == eItemType::Shield) {
    // The rate is stored as a fraction and shown with at most two decimals: 0.25 becomes 25 and
    // 0.125 becomes 12.5.
    addLine(GameUtil::ConvertCulture(
        Format("{0} {1:0.##}%", STRING::Get("TXT_SHIELD_BLOCK_RATE"), GetShieldBlockRate(row, quality) * 100)));
  }
  return text;
}

float ITEM_INFO::GetValue(const Row& row, int index, int quality) {
  // Callers count slots from 1 and the array from 0, so index 3 reads Slots[2]. The range test
  // keeps any other index from reading outside the array.
  return index >= 1 && index <= 5 ? SlotsOf(row, quality).Slots[index - 1].Value : 0;
}

float ITEM_INFO::SumOptions(const Row& row, eOptionType optionType, int quality) {
  // Several slots may hold the same type, and their values add up: 0.1 and 0.05 give 0.15.
  return SlotsOf(row, quality).Sum(optionType);
}

bool ITEM_INFO::Contains(const Row& row, eOptionType optionType) {
  // Types are the same at each quality, so 0 serves here. The row test below matters for the type
  // None, which the blank slots of a missing row would otherwise match.
  const auto slots = SlotsOf(row, 0);
  return row && std::ranges::count(slots.Slots, optionType, &OptionData::OptionType) > 0;
}

std::vector<OptionData> ITEM_INFO::GetOptions(const Row& row, int quality) { return SlotsOf(row, quality).List(); }

float ITEM_INFO::GetShieldBlockRate(const Row& row, int quality) {
  return row ? Nth(quality, row->ShieldQ0BlockRate, row->ShieldQ1BlockRate, row->ShieldQ2BlockRate) : 0;
}

int ITEM_INFO::GetRecoveryHP(const Row& row, int quality) {
  return row ? Nth(quality, row->RecoveryHP, row->RecoveryQ1HP, row->RecoveryQ2HP) : 0;
}

float ITEM_INFO::GetBuffValue(const Row& row, int valueNum, int quality) {
  // A missing row is sent to the default case, so the other cases can read the row without a test.
  switch (row ? valueNum : 0) {
    case 1:
      return Nth(quality, row->BuffValue1, row->BuffQ1Value1, row->BuffQ2Value1);
    case 2:
      return Nth(quality, row->BuffValue2, row->BuffQ1Value2, row->BuffQ2Value2);
    case 3:
      return Nth(quality, row->BuffValue3, row->BuffQ1Value3, row->BuffQ2Value3);
    default:
      return 0;
  }
}

bool ITEM_INFO::HasItemType(const Rows& rows, eItemType itemType) {
  return std::ranges::any_of(rows, [&](const Row& row) { return row && row->ItemType == itemType; });
}

bool ITEM_INFO::HasItem(const Rows& rows, const std::vector<std::string>& itemIDs) {
  const auto isHeld = [&](const std::string& id) {
    // Rows may be empty and are skipped. Counts play no part: an id listed twice is satisfied by a
    // single row.
    return std::ranges::any_of(rows, [&](const Row& row) { return row && row->ItemID == id; });
  };
  // all_of is true for an empty list, hence the separate test.
  return !itemIDs.empty() && std::ranges::all_of(itemIDs, isHeld);
}

eWeaponHandType ITEM_INFO::GetHandType(const Row& row) {
  return row ? WEAPON_INFO::GetHandType(row->ItemID) : eWeaponHandType::None;
}

std::vector<eSlotType> ITEM_INFO::GetSlotType(const Row& row, bool isMain, eWeaponHandType ownerHandType) {
  return GameUtil::GetSlotType(row, isMain, ownerHandType);
}

ITEM_INFO::Rows ITEM_INFO::GetAllBullets() {
  Rows bullets = {ITEM_INFO::Get("38002"), ITEM_INFO::Get("38003"), ITEM_INFO::Get("38004")};
  // Drops ids that have no row, so callers can read each returned row directly.
  std::erase_if(bullets, [](const Row& row) { return !row; });
  return bullets;
}
