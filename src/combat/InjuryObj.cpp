/*
 * Pairs a pooled ground mark with a dialog for one downed character. Set binds both to the owner
 * and switches the trigger on, EachFrame keeps the mark at the owner's position, and Remove undoes
 * the binding so that the object can be spawned again.
 */
#include "combat/InjuryObj.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "engine/physics/TriggerShape.h"
#include "engine/render/SpriteView.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "presentation/sound/SoundManager.h"
#include "ui/InjuryDialog.h"

REGISTER_COMPONENT(InjuryObj);

void InjuryObj::Describe(Schema<InjuryObj>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(Col, Sprite);
}

Ref<InjuryObj> InjuryObj::Create(Ref<BaseChar> owner) {
  const Ref<InjuryObj> marker = ObjectPool::Spawn<InjuryObj>(ObjectManager::Node());
  if (marker) marker->Set(owner);
  return marker;
}

void InjuryObj::Set(Ref<BaseChar> owner) {
  Owner = owner;
  MyDialog = InjuryDialog::Create(owner);
  Col->SetComponentEnabled(true);
  UpdatePos();
  UpdateColor();
}

eInjuryType InjuryObj::InjuryType() const { return Owner ? Owner->InjuryType : eInjuryType::None; }

float InjuryObj::ReviveTime() const {
  // Indexed by the numeric value of the injury: value 2 gives 5 seconds, and a value past 4 makes
  // at() throw.
  constexpr std::array<float, 5> kSecondsByInjury{0, 3, 5, 7, 15};
  return kSecondsByInjury.at(static_cast<size_t>(InjuryType()));
}

void InjuryObj::UpdatePos() {
  if (Owner) GetNode().SetPosition(Owner->GetNode().Position() + Vec3(0, 0.25f, 0));
}

void InjuryObj::UpdateColor() { Sprite->Color = GameColor::GetInjury(InjuryType()).WithAlpha(0.5f); }

void InjuryObj::OnRevive() {
  if (!Owner) return;
  constexpr float kHpRate = 0.3f, kInvincibleTime = 3, kMixTime = 0.1f;
  Owner->OnRevive(kHpRate, kInvincibleTime, kMixTime);
  SoundManager::PlaySound("S_UI_RECOVER");
}

void InjuryObj::Remove() {
  SimplePoolObj::Remove();
  Owner = nullptr;
  Col->SetComponentEnabled(false);
  // MyDialog is emptied before the dialog is told to go, so a nested call to Remove would find
  // nothing left to release.
  if (const Ref<InjuryDialog> dialog = std::exchange(MyDialog, {})) dialog->RemovePooly();
}
