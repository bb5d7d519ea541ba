/*
 * Shoots the title, its message boxes and notices, and the floating texts of combat. The first
 * page works on one running scene, so its order matters: each picture shows what the calls before
 * it left on the screen. The second page loads no scene and lines up its effects over bare owners.
 */
#include "combat/Enums.h"
#include "data/texts/TextData.h"
#include "engine/render/Screen.h"
#include "foundation/GameColor.h"
#include "foundation/startup/LoadingUtil.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/Sorting.h"
#include "presentation/effects/EffectCtrl.h"
#include "presentation/effects/FloatingText.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/notices/UIItemNotice.h"
#include "ui/notices/UIWindowWaiting.h"
#include "windows/title/UIWindowLanguage.h"
#include "windows/title/UIWindowLoadingMain.h"
#include "world/Pool_World.h"

GALLERY_PAGE(Title) {
  Scene::Load("Load");
  gallery.Step(4);
  gallery.Shoot("FirstStart");
  // Set only after the first picture, so that FirstStart shows the scene with the option as a new
  // profile has it.
  USER::Option()->ChooseSpec = true;
  // The last size, 1280x720, stays in force for the rest of the page.
  for (const Vec2i& size : {Vec2i(2340, 1080), Vec2i(1024, 768), Vec2i(1280, 720)}) {
    Screen::SetSize(size.x, size.y);
    LoadingUtil::NowLoading("Intro");
    gallery.Wait(3.6);
    gallery.Shoot(Format("{0}x{1}", size.x, size.y));
  }

  UIWindowManager::Show<UIWindowLanguage>();
  gallery.Shoot("Language");
  UIWindowManager::Close<UIWindowLanguage>();

  // The game's own lines, so that each language's check sees these boxes hold its translation.
  MESSAGE::ShowCounter(eMessageType::Trash, "",
                       STRING::GetFormat("TXT_MSG_DESTROY_ITEM", STRING::Get("TXT_ITEM_50001")), 4, 12, {});
  gallery.Shoot("Counter");
  MESSAGE::Show(eMessageType::AdsRepair, STRING::Get("TXT_TITLE_REPAIR"), STRING::Get("TXT_MSG_REPAIR"), 12, {});
  gallery.Shoot("Message");
  // Closes the counter and message boxes so that they do not cover the notices.
  UIWindowManager::CloseAllPopupWin();

  NOTICE::Fail(STRING::Get("TXT_LACK_INVENTORY"));
  NOTICE::Show(STRING::GetFormat("TXT_PRODUCT_SUCCESS", STRING::Get("TXT_ITEM_23001")), 0, 1, 4,
               [](Ref<UIItemNotice> line) {
                 line->SetEffectBG(Rgba::FromHex(0xFFF26B), 1);
                 line->SetEffectParticle();
               });
  gallery.Wait(1);
  gallery.Shoot("Notices");
  gallery.Wait(4);
  UIWindowWaiting::SHOW(STRING::Get("TXT_SOCIAL_SAVING"));
  gallery.Wait(1.3);
  gallery.Shoot("Waiting");
  UIWindowLoadingMain::Play();
  UIWindowLoadingMain::SetProgress(0.6f);
  gallery.Shoot("Loading");
}

GALLERY_PAGE(FloatingTexts) {
  // With no scene loaded here, the sorting layers, the pool and the camera must be set up before
  // the first owner and effect.
  SortingLayerUtil::Init();
  Pool_World::Create();
  Screen::SetSize(1280, 200);
  gallery.AddCamera(1);
  float x = -6;
  const auto next = [&] {
    const auto owner = SceneNode::Create("Owner")->Add<BaseObject>();
    // Steps before it places: from -6 the first owner stands at -4.7 and the second at -3.4.
    owner->SetPos({x += 1.3f, -0.3f, 0});
    return owner;
  };
  // A value added to eHitType lengthens the row by one owner and moves the later effects right.
  for (const eHitType part : EnumValues<eHitType>()) {
    const auto owner = next();
    EffectCtrl::Damage(owner, owner->Center(), {0, 0.8f, 0}, 128, part);
  }
  EffectCtrl::Headshot(next());
  // next() makes a new owner at each call, so one that is needed twice is kept in a variable.
  const auto blocker = next();
  EffectCtrl::Block(blocker, blocker->Center());
  EffectCtrl::Heal(next(), 25);
  EffectCtrl::AddExp(next(), 12);
  EffectCtrl::FallingDown(next(), {0, 0.8f, 0}, "7", 4, GameColor::Dmg);
  EffectCtrl::DamageUp(next(), 9, 100, GameColor::Dmg);
  gallery.ShootStrip({}, 4, 0.13, 1);
}
