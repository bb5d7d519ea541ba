#include "gallery/Gallery.h"
#include "support/Skirmish.h"

// The armed factions in a row beside the leader: Scavengers, APEX and Olympos, then their leaders and posts.
GALLERY_PAGE(FactionLineup) {
  Skirmish field;
  field.Begin();
  const std::vector<std::vector<const char*>> rows = {
      {"Raider", "Hikan", "ApexRifleman", "ApexRocketeer", "ApexPointman", "ApexRadio4"},
      {"ApexDroneLight", "ApexDroneHeavy", "Marcus", "Coyle", "OlymposBreacher", "OlymposGunner"},
      {"ApexAlarm6", "ApexRadar6", "ApexSergeant", "ApexTracker"}};
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int i = 0; i < std::ssize(rows[row]); ++i) {
      const float spacing = row == 2 ? 3.f : 1.6f;
      Skirmish::Spawn(rows[row][i], {-4.2f + static_cast<float>(i) * spacing, 2.4f - static_cast<float>(row) * 2.5f},
                      "Idle");
    }
  }
  gallery.Wait(0.6);
  gallery.Shoot();
}
