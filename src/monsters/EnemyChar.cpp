// A monster's set-up and removal, and what it shows of itself in the world.

#include "monsters/EnemyChar.h"

#include "combat/TargetManager.h"
#include "combat/body/CharCommonData.h"
#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "data/monsters/MonsterInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/audio/SoundSource.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Camp.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/map/UserSpawn.h"
#include "presentation/Sorting.h"
#include "presentation/sound/SoundManager.h"
#include "ui/CastingDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/ObjMinimapIcon.h"

REGISTER_COMPONENT(EnemyChar);

namespace {

// 0 for a common monster.
int MusicBit(const Shared<const MonsterInfo>& row) {
  // Returns the single bit that this monster sets in SpawnedBossFlag; types other than Normal and
  // Boss count as Elite.
  if (!row || row->MonsterType == eMonsterType::Normal) return 0;
  return static_cast<int>(row->MonsterType == eMonsterType::Boss ? eSpawnedBossFlag::Boss : eSpawnedBossFlag::Elite);
}

// This and the next are also asked while the scene is being torn down, so they must not make anything.
void ChooseMusic(bool isPlay) {
  if (BgManager::IsValid()) BgManager::Inst()->PlayBGM(isPlay);
}

Ref<UIMinimapIconNode> Minimap() {
  // The result is empty while there is no world window, so callers test it.
  const auto overlay = UIWindowWorldMain::Inst();
  return overlay ? overlay->Minimap : nullptr;
}

}  // namespace

// These getters may be asked before SetByData has given the monster its row, so each has an answer
// for a missing one.
std::string EnemyChar::CharID() const { return MonsterData ? MonsterData->MonsterID : BaseChar::CharID(); }
eMonsterCamp EnemyChar::Camp() const { return MonsterData ? MonsterData->MonsterCamp : eMonsterCamp::Wilder; }
std::string EnemyChar::FireTypeID() const { return MonsterData ? MonsterData->FireTypeID : ""; }
bool EnemyChar::IsFixedFrame() const { return MonsterData ? MonsterData->IsFixedFrame : BaseChar::IsFixedFrame(); }
bool EnemyChar::UseIdleMove() const { return !MonsterData || MonsterData->UseIdleMove; }
int EnemyChar::Magazine() const { return MainWeaponData() ? MainWeaponData()->Magazine : 1; }

float EnemyChar::Scale() const {
  // The option adds to the row's scale as a share: a MonsterScale of 1.5 with an option of 0.2
  // gives 1.8.
  return MonsterData ? MonsterData->MonsterScale * (1 + GetValue<float>(eOptionType::Scale)) : BaseChar::Scale();
}

void EnemyChar::SetByData(Shared<const MonsterInfo> data, int level, Vec3 pos) {
  SpawnPos = pos;
  SetLevel(level);
  // The row must be in place before the call below, since the set-up reads it.
  MonsterData = data;
  SetByData();
}

void EnemyChar::Init() {
  // First, so that nothing of this life is written to the record of the last.
  UserData = nullptr;
  BaseChar::Init();
  FindTargetTime = Clock::Now();
  IsSpawning = ReceivedHelp = false;
  CustomSearchRadius = 0;
  // The object is used for more than one life, and damage left from the last would earn a reward
  // for a monster that the squad never touched.
  DamagedByPC = 0;
}

void EnemyChar::InitChar() {
  // The row is used without a test here, so SetByData must have supplied it. The common data, the
  // death's fire and the behaviour's weapons are all made before the base sets up the character.
  CharCommonData = MakeShared<::CharCommonData>(*MonsterData);
  DieFireData = FireData::Create(DieWeaponID());
  InitAIBattle();
  BaseChar::InitChar();
  if (!MonsterData->MoveSound.empty()) MoveSound = SoundManager::PlayLoopSound(MonsterData->MoveSound, NodeRef(), 0);
  // The loop plays from the start, and this brings it to the quarter volume of a monster standing
  // still.
  StopMoveSound();
  if (UseCasting()) CastingDialog = ::CastingDialog::Create(this);
}

void EnemyChar::LoadItemData() {
  for (const Shared<ItemData>& item : MONSTER_INFO::GetRandEquipItems(MonsterData)) {
    // Tuning parts belong to a weapon and are added under its key, while other items belong to the
    // character itself.
    if (item->Type() == eItemType::TuningParts) {
      item->SetOwnerItem(0);  // The weapon is drawn first, so that is its key.
      AddPart(item, 0);
    } else {
      item->SetOwnerChar(CharID());
      AddItem(item);
    }
  }
  BaseChar::LoadItemData();
}

void EnemyChar::LoadDialog() {
  // The plate appears only when the squad has the drone skill for it, and a repeated call keeps
  // the one already there.
  if (!EnemyDialog && GameUtil::HasDroneSkill(eDroneSkill::EnemyHP)) EnemyDialog = ::EnemyDialog::Create(this);
}

void EnemyChar::ResetChar() {
  BaseChar::ResetChar();
  PlayFireDatas.clear();
  // Clearing this lets OnCameraIn announce the monster again in its next life.
  IsCameraIn = false;
}

void EnemyChar::SetUserData(Shared<UserSpawnMob> userData) {
  UserData = userData;
  // The record starts from the present HP; from then on OnChangedHP keeps it up to date.
  if (UserData) UserData->HP = HP;
}

void EnemyChar::SetMobReward(bool reward) {
  if (UserData) UserData->Reward = reward;
}

void EnemyChar::Remove() {
  // A common monster has no bit, so its removal leaves the flag and the music alone.
  if (const int bit = MusicBit(MonsterData)) {
    *SpawnedBossFlag &= ~bit;
    ChooseMusic(false);
  }
  ObjMinimapIcon::Remove(this);
  if (const auto minimap = Minimap()) minimap->DelIcon(this, true);
  BaseChar::Remove();
}

void EnemyChar::DestoryAttached() {
  BaseChar::DestoryAttached();
  // Each member is emptied as its object is taken out, so a second call finds nothing to remove.
  if (const auto plate = std::exchange(EnemyDialog, {})) plate->RemovePooly();
  if (const auto bar = std::exchange(CastingDialog, {})) bar->RemovePooly();
  Util::Destroy(std::exchange(MoveSound, {}));
}

bool EnemyChar::SetEnableChar(bool enabled) {
  const bool changed = BaseChar::SetEnableChar(enabled);
  // When nothing changed, the plate and the sound are left as they are.
  if (!changed) return false;
  SetActiveDialog(enabled);
  // Parking has cut the loop.
  if (enabled && MoveSound && !MoveSound->IsPlaying()) MoveSound->Play();
  return true;
}

void EnemyChar::SetActiveDialog(bool active) {
  if (EnemyDialog) EnemyDialog->SetActive(active);
}

void EnemyChar::OnCameraIn() {
  const int bit = MusicBit(MonsterData);
  // The exchange marks the monster as seen even if it is common, and only the first sighting goes
  // on. Later ones in the same life do not start the music again.
  if (std::exchange(IsCameraIn, true) || bit == 0) return;
  *SpawnedBossFlag |= bit;
  ChooseMusic(true);
}

void EnemyChar::UpdateMapIcon() {
  // A monster that already has an icon on the minimap does not get a second one.
  if (const auto minimap = Minimap(); minimap && minimap->GetIcon(this)) return;
  // The row's own icon is used only if its precondition is not 0; otherwise the common icon stands
  // for it.
  const std::string icon = MonsterData->MapIconPrecondition != 0 ? MonsterData->MapIcon : "UI_Minimap_Icon_1";
  ObjMinimapIcon::Create(this, Rgba::Red, icon, SortingLayerUtil::UI_ID());
}

void EnemyChar::OnTarget() {
  TargetManager::Inst()->Add(this);
  if (EnemyDialog) EnemyDialog->SetTargeting(true);
}

void EnemyChar::OffTarget() {
  // This may run while the scene is torn down, so the manager is asked for only if it still
  // exists.
  if (TargetManager::IsValid()) TargetManager::Inst()->Del(this);
  if (EnemyDialog) EnemyDialog->SetTargeting(false);
}

void EnemyChar::SetScale(float scale) {
  BaseChar::SetScale(scale);
  if (!EnemyDialog) return;
  // Height() includes the scale, so the top is measured again and the plate moved to it.
  LocalTop = {0, Height(), 0};
  EnemyDialog->SetOffset(LocalTop);
}

void EnemyChar::SetFlip(bool flip) {
  // A row with IsReverse off keeps the monster facing one way, whatever UpdateAtkAim or a dash
  // asks for.
  if (!MonsterData || MonsterData->IsReverse) BaseChar::SetFlip(flip);
}

void EnemyChar::PlayCasting(float duration) {
  if (UseCasting() && CastingDialog) CastingDialog->Play(duration);
}

void EnemyChar::SetMoveVolume(float share) {
  // The user's sound scale is multiplied by the share: at 0.8 a moving monster passes 0.8 to
  // GetVolume and a standing one 0.2. Monsters without a loop are skipped.
  if (MoveSound)
    MoveSound->SetVolume(SoundManager::GetVolume(MonsterData->MoveSound, USER::Option()->SoundScale * share));
}
