#include "ui/AimDialog.h"

#include "combat/BaseChar.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Util.Screen.h"

REGISTER_COMPONENT(AimDialog);

void AimDialog::Describe(Schema<AimDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Speed, Point, Side1, Side2);
}

Ref<AimDialog> AimDialog::Create(Ref<BaseChar> owner, bool isLeader) {
  const Ref<AimDialog> dialog = SpawnDialog<AimDialog>();
  if (!dialog) return nullptr;
  // Under every plate, name and number over the field: the cone runs from the leader's weapon up through her own
  // plate when she aims up, and over it would hide the name and what rides above its letters.
  dialog->GetNode().SetSiblingIndex(0);
  dialog->Init();
  dialog->Set(owner);
  dialog->SetActive(isLeader);
  return dialog;
}

void AimDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (!OwnerChar || !OwnerChar->AimAxis) return;
  // The owner's control and size change seldom, so each is read once in ten frames, on frames of their own.
  switch (Clock::Frame() % 10) {
    case 5:
      Control = OwnerChar->GetControl();
      break;
    case 0:
      Scale = OwnerChar->Scale();
      break;
    default:
      break;
  }

  Vec3 origin = OwnerChar->AimAxis->Position();
  const auto weapon = OwnerChar->MainWeaponData();
  if (!weapon || weapon->WeaponHandType != eWeaponHandType::Gun_UH) origin.y += Scale * 0.15f;
  const Vec3 dir = Math::Normalize(OwnerChar->GetCurDir());

  const Vec3 screenOrigin = Util::WorldToScreenPoint(origin);
  const float pixels = std::abs(Util::WorldToScreenPoint(origin + Vec3(2, 0, 0)).x - screenOrigin.x) * 0.9f;
  // The sides are laid out in the canvas's units, which are not screen pixels on every screen.
  const float unit = GetNode().WorldScale().x;
  const float length = unit > 0 ? pixels / unit : pixels;
  const float halfAngle = OwnerChar->GetAimPenalty() / (Control + 1.5f);
  for (const auto& [side, angle] : {std::pair{Side1, -halfAngle}, std::pair{Side2, halfAngle}}) {
    if (!side) continue;
    const Quat turn = Math::TurnZ(angle);
    side->SetLocalRotation(turn);
    side->SetLocalPosition(turn * Vec3(length, 0, 0));
  }

  // The pitch of a look along the direction, as the marker's turn.
  const float pitch = std::fmod(glm::degrees(-std::asin(Math::Clamp(dir.y, -1.0f, 1.0f))) + 360, 360.0f);
  GetNode().SetLocalAngle(dir.x > 0 ? -pitch : pitch + 180);
  GetNode().SetPosition(Vec3(Vec2(screenOrigin), 0));
}
