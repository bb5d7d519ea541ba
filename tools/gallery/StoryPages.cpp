/*
 * Shoots the story's windows for the gallery. Both pages go through StartOnTitle first, which
 * saves the option, loads the scene and creates the world pool before a window is sought or shown.
 * One page taps through the opening until it hides; the other shows a window, shoots it and closes
 * the popups before the next.
 */
#include "engine/input/Input.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "player/story/MissionManager.h"
#include "windows/menu/UIWindowAbout.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowEnding.h"
#include "windows/story/UIWindowGameOver.h"
#include "windows/story/UIWindowOpening.h"
#include "world/Pool_World.h"

namespace {

void StartOnTitle(Gallery& gallery) {
  USER::Option()->ChooseSpec = true;
  USER::SAVE();
  Scene::Load("Load");
  gallery.Wait(2);
  Pool_World::Create();
}

}  // namespace

GALLERY_PAGE(Opening) {
  StartOnTitle(gallery);
  const auto window = UIWindowManager::Find<UIWindowOpening>();
  window->ShowOpening(true, {});
  // Each pass shoots before it taps, so the pictures run 00, 01 and on until a tap hides the
  // window.
  for (int tap = 0; window->IsShow(); ++tap) {
    gallery.Wait(3);
    gallery.Shoot(Format("{0:D2}", tap));
    Input::PressFinger(0, {640, 360});
    // The step between press and release runs the game with the finger down.
    gallery.Step();
    Input::ReleaseFinger(0);
  }
}

GALLERY_PAGE(StoryWindows) {
  StartOnTitle(gallery);
  const auto shoot = [&](const char* name) {
    gallery.Wait(4);
    gallery.Shoot(name);
    UIWindowManager::CloseAllPopupWin();
  };
  UIWindowManager::Show<UIWindowAbout>();
  shoot("About");
  UIWindowManager::Show<UIWindowHelp>();
  shoot("Help");
  UIWindowManager::Show<UIWindowGameOver>();
  shoot("GameOver");
  MissionManager::Inst()->ShowDialogue(nullptr, "4001", "4001-02-01", false);
  shoot("Choices");
  MissionManager::Inst()->ShowDialogue(nullptr, "", "SP1003-01", false);
  shoot("Group");
  UIWindowManager::Inst()->CloseWindow("UIWindowIntroMain");
  const auto ending = UIWindowManager::Show<UIWindowEnding>();
  ending->StartRoutine(ending->_WaitDialogue("SP1010-01"));
  shoot("Ending");
}
