/*
 * Sets up a motionless title without its figures, then opens the window for the choice and any
 * start notices over it.
 */
#include "foundation/startup/SpecMain.h"

#include "engine/anim/SkeletonView.h"
#include "foundation/GameCtrl.h"
#include "foundation/startup/TitleBG.h"
#include "player/save/User.h"
#include "windows/title/UIWindowSpec.h"

REGISTER_COMPONENT(SpecMain);

void SpecMain::Describe(Schema<SpecMain>& schema) { FIELDS(MyTitle); }

void SpecMain::OnStart() {
  GameCtrl::SetTimeScale(1);
  if (MyTitle) {
    const Vec3 outOfView{0, 1000, 0};
    MyTitle->Play(false);
    MyTitle->Anim->TimeScale = 0;
    // This must follow Play, which puts both figures in their places. TitleBG::EachFrame leaves
    // them out here, as they no longer stand where it placed them.
    MyTitle->Walker->SetPosition(outOfView);
    MyTitle->Pan->SetPosition(outOfView);
  }
  UIWindowManager::Show<UIWindowSpec>();
  User::ShowStartNotices();
}
