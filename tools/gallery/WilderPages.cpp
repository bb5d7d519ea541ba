// The Wilders side by side at their own sizes, round the leader, by day and by night.

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gallery/Gallery.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "support/Skirmish.h"
#include "world/BgManager.h"
#include "world/MapData.h"

GALLERY_PAGE(Wilders) {
  Screen::SetSize(1280, 720);
  Skirmish skirmish;
  skirmish.Begin();
  skirmish.View->OrthographicSize = 9;
  // A row may be shorter than six: the nullptr entries end the inner loop, so they must come after
  // the names.
  const char* rows[][6] = {{"Shambler", "Clawer", "Runner", "Stalker", "Spitter", "Skulker"},
                           {"Brute", "Bloater", "Brood1", "Brood2", "PodCharger", "Pit2"},
                           {"Destroyer", "WDKing", "WDQueen", nullptr, nullptr, nullptr}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 6 && rows[row][column]; ++column) {
      // The first two rows run from -7.5 to 7.5 in steps of 3; the last holds three, at -6, 0 and
      // 6.
      const float x = row == 2 ? -6 + 6.f * float(column) : -7.5f + 3 * float(column);
      const auto wilder = Skirmish::Spawn(rows[row][column], {x, std::array{4.8f, 1.7f, -4.f}[row]});
      wilder->IsUpdate = false;  // they stand for their picture
    }
  }
  gallery.Wait(0.5);
  gallery.Shoot("Day");

  BgManager::Inst()->CurMapData = MakeShared<MapData>();
  // The time type is set before UpdateDayNight_WD is called. The same Wilders stand in both
  // pictures, so nothing is spawned again for the night.
  USER::Data()->GameTime->Type = eDayType::Night;
  CharManager::Inst()->UpdateDayNight_WD(false);
  gallery.Wait(0.5);
  gallery.Shoot("Night");
}
