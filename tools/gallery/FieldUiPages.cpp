#include "combat/TargetManager.h"
#include "combat/previews/CharRTManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "support/Skirmish.h"
#include "ui/CastingDialog.h"
#include "ui/ChatDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/MasteryUpDialog.h"
#include "ui/TeamDialog.h"
#include "ui/UIPopupMonologue.h"

namespace {

constexpr Vec2i kScreens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

// A squad in a fight: plates, the aim, a downed member, monsters with their bars, a few bubbles.
void StageFight(Gallery& gallery, Skirmish& field) {
  field.Begin({"10001", "10003", "10005", "10006"});
  field.StopWorldClock();
  field.SetFormation("1002");
  Skirmish::Member(4)->SetPos({-2.5f, -1.5f, 0});
  Skirmish::Member(4)->OnDamage(nullptr, nullptr, 10'000, eHitType::BodyT, false);
  for (const Vec2& pos : {Vec2(3.5f, 1), Vec2(4.2f, -1.2f)}) {
    const Ref<EnemyChar> dummy = Skirmish::SpawnDummy(pos, 300);
    dummy->EnemyDialog = EnemyDialog::Create(dummy);
    dummy->OnDamage(nullptr, nullptr, 120, eHitType::BodyT, false);
  }
  const Ref<EnemyChar> caster = Skirmish::SpawnDummy({2.5f, -2.5f}, 300);
  caster->CastingDialog = CastingDialog::Create(caster);
  caster->CastingDialog->Play(10);
  gallery.Wait(1.5);
  ChatDialog::Play(Skirmish::Leader(), ChatDialogData::CreateText("Contact front! Weapons free!"), {});
  ChatDialog::Play(Skirmish::Member(2), ChatDialogData::CreateImage("UI_Icon_Radio", 0.55f), {});
  ChatDialog::Play(Skirmish::Member(3), ChatDialogData::CreateNone(), {});
  MasteryUpDialog::Create(Skirmish::Member(2), "10005");
  Skirmish::Leader()->TeamDialog->PlayReload(3);
  gallery.Wait(1);
}

}  // namespace

GALLERY_PAGE(FieldPlates) {
  Skirmish field;
  StageFight(gallery, field);
  for (const Vec2i& size : kScreens) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
  field.View->Background = Rgba::FromHex(0x27355c);
  gallery.Shoot("Night");
}

GALLERY_PAGE(FieldMonologue) {
  Skirmish field;
  field.Begin({"10001", "10003"});
  CharRTManager::Inst()->InitTeams();
  UIPopupMonologue::Show("10003", "Something is moving in the reeds. Keep your eyes open, and keep the lights low.", 30,
                         true, {});
  gallery.Wait(3.5);
  // The gallery draws only what it shoots, so the portrait's preview is kept drawing.
  CharRTManager::Inst()->Get("10003")->GetSceneObject()->SetActive(true);
  for (const Vec2i& size : kScreens) {
    Screen::SetSize(size.x, size.y);
    gallery.Step(2);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }
}
