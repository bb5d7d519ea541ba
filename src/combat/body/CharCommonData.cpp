/*
 * Flattens a squad character's or a monster's row into one common set of values. Both constructors
 * take the shared columns through one template and the body's measurements through the skeleton's
 * row. A row that is not found leaves the header's defaults in place.
 */
#include "combat/body/CharCommonData.h"

#include "data/chars/CharInfo.h"
#include "data/chars/CharSubInfo.h"
#include "data/looks/SkeletonInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/texts/TextData.h"

namespace {

// The columns that both kinds of row have.
template <class Row>
void TakeCommonColumns(CharCommonData& to, const Row& from) {
  to.Name = STRING::ToStringData(from.Name);
  to.MonsterSubType = from.MonsterSubType;
  to.Damage = from.Damage;
  to.Health = from.Health;
  to.Control = from.Control;
  to.Mobility = from.Mobility;
  to.Defense = from.Defense;
  to.DamageReduction = from.DamageReduction;
  to.HeadShotDamage = from.HeadShotDamage;
  to.BlockPointMax = from.BlockPointMax;
  to.BlockPointDP = from.BlockPointDP;
  to.BlockPointRecovery = from.BlockPointRecovery;
  to.FireRate = from.FireRate;
  to.ReloadSpeed = from.ReloadSpeed;
  to.ResistKnockBack = from.ResistKnockBack;
}

void TakeBody(CharCommonData& to, const std::string& skeletonID) {
  // Kept even when the skeleton has no row; Radius and Height then stay 0.
  to.SkeletonID = skeletonID;
  const auto body = SKELETON_INFO::Get(skeletonID);
  if (!body) return;
  to.SlotID = body->SlotID;
  to.Radius = body->Radius;
  to.Height = body->Height;
  to.Offset = body->Offset;
}

}  // namespace

CharCommonData::CharCommonData(const CharInfo& data)
    : ID(data.CharID),
      Gender(data.Gender),
      DamageBonus(data.DamageBonus),
      Range(static_cast<float>(data.Range)),
      StatusEffectResist(data.StatusEffectResist) {
  TakeCommonColumns(*this, data);
  // The looks lie in a second table under the same CharID. Without them the stats are complete,
  // but there is no skeleton, size or skin.
  const auto looks = CHAR_SUB_INFO::Get(data.CharID);
  if (!looks) return;
  TakeBody(*this, looks->SkeletonID);
  Skin = looks->Skin;
  SkinHead = looks->SkinHead;
  Gloves = looks->Gloves;
  Shoes = looks->Shoes;
  AnimCategories = {looks->AnimCategory};
}

CharCommonData::CharCommonData(const MonsterInfo& data)
    : ID(data.MonsterID),
      Skin(data.Skin),
      AnimCategories(data.AnimCategories),
      IsMob(true),
      MoveAniSpeed(data.MoveAniSpeed),
      ShieldBlockRate(data.ShieldBlockRate),
      ResistStrongHit(data.ResistStrongHit) {
  // A monster's skin and skeleton stand on its own row, so no second table is asked, and SkinHead,
  // Gloves and Shoes stay empty.
  TakeCommonColumns(*this, data);
  TakeBody(*this, data.SkeletonID);
}
