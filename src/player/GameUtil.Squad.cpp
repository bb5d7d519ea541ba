/*
 * Hands out experience, weapon mastery and command over formations, and sends members back to
 * camp. The saved UserChar holds the progress, while the TeamChar in the field supplies bonuses
 * and shows effects. A TeamSlot above 0 marks a squad member and 0 a reserve. Gains are applied
 * first and the displays told afterwards, if they exist.
 */
#include "player/GameUtil.Squad.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserChar.h"
#include "player/squad/UserCombat.h"
#include "presentation/effects/EffectCtrl.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MasteryUpDialog.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "windows/squad/UIWindowFormation.h"
#include "world/BgManager.h"

namespace {

constexpr float kReserveExpShare = 0.8f;

int Scaled(int exp, float factor) { return Math::FloorToInt(factor * static_cast<float>(exp)); }

}  // namespace

namespace GameUtil {

void AddExp(int exp) {
  // Experience can be given without a CharManager; the bonuses and the field effects are then left
  // out.
  const Ref<CharManager> chars = CharManager::IsValid() ? CharManager::Inst() : nullptr;
  const float squadBonus = chars ? chars->GetTeamValue<float>(eOptionType::SquadEXP) : 0;
  bool anyLevelUp = false;
  for (const Shared<UserChar>& userChar : USER::Data()->CharList) {
    const Ref<TeamChar> t = chars ? chars->GetTeamChar(userChar->CharID) : nullptr;
    // Reserves get 80 percent, rounded down: 101 gives 80.8 and so 80.
    int gain = userChar->TeamSlot > 0 ? exp : Scaled(exp, kReserveExpShare);
    // The bonuses are added together, not multiplied. A ratio of 0.25 and a squad bonus of 0.5
    // turn 100 into 175.
    if (t) gain = Scaled(gain, 1 + t->GetExpRatio() + squadBonus);
    if (gain <= 0) continue;

    if (t) EffectCtrl::AddExp(t, gain);
    // The level is read before SetExp so that a rise can be seen by comparison. Reserves rise too,
    // but without display or sound.
    const int level = userChar->Level;
    userChar->SetExp(gain);
    if (userChar->Level == level || userChar->TeamSlot <= 0) continue;
    if (UIWindowControl::This) UIWindowControl::This->PlayLevelUp(userChar->CharID);
    anyLevelUp = true;
  }
  // Played once after the loop, however many members rose.
  if (anyLevelUp) SoundManager::PlaySound("S_UI_LV_UP");
}

// Only members in the field gain, each for the mastery of the main weapon in hand; one without a
// weapon is passed over. With bonuses of 0.25 and 0.5, 10 points become 17.5 and so 17.
void AddMasteryExp(int exp) {
  if (!CharManager::IsValid()) return;
  bool anyLevelUp = false;
  for (const Ref<TeamChar>& t : CharManager::Inst()->Teams) {
    const Shared<UserChar> userChar = t->UserCharData;
    const Shared<const WeaponInfo> weapon = t->MainWeaponData();
    const int gain = Scaled(exp, 1 + t->GetValue<float>(eOptionType::WeaponLvBonus) + userChar->GetWMBonusRatio());
    if (gain <= 0 || !weapon) continue;

    const int level = userChar->GetWMLevel(weapon->MasteryID);
    userChar->SetWMExp(weapon->MasteryID, gain);
    if (userChar->GetWMLevel(weapon->MasteryID) == level) continue;
    t->UpdateWeaponLevel();
    MasteryUpDialog::Create(t, weapon->WeaponID);
    anyLevelUp = true;
  }
  if (anyLevelUp) SoundManager::PlaySound("S_UI_WEAPONLV_UP");
}

void AddCP(float points) {
  USER::Data()->Combat->AddCP(points);
  if (UIWindowControl::This) UIWindowControl::This->UpdateCP();
}

// Null is turned away before any points are spent. Otherwise a CharManager must exist, as it is
// used without a test.
void UseCP(Shared<const FormationInfo> formation) {
  if (!formation) return;
  USER::Data()->Combat->UseCP(formation->FormationID);
  CharManager::Inst()->PlayFormation(formation);
  if (UIWindowControl::This) UIWindowControl::This->UpdateCP();
  NOTICE::Show(STRING::Get(formation->FormationDECS));
}

Shared<UserChar> UnlockChar(const std::string& charID) { return USER::UnlockChar(charID, 0); }

void SendBaseCamp(Shared<UserChar> userChar) {
  // The slot is cleared before SortMembers, so the sorting already sees a reserve. The windows
  // come last and show the finished state.
  userChar->TeamSlot = 0;
  CharManager::Inst()->DeleteTeamChar(userChar->CharID, true);
  USER::SortMembers();
  BgManager::SpawnNPC(userChar->CharID);
  if (UIWindowControl::This) UIWindowControl::This->UpdateTeams();
  if (const auto window = UIWindowManager::Find<UIWindowFormation>()) window->UpdateAll();
}

// The shared pointer is copied into the parameter, so the UserChar stays alive while its TeamChar
// is deleted.
void SendBaseCamp(Ref<TeamChar> t) { SendBaseCamp(t->UserCharData); }

}  // namespace GameUtil
