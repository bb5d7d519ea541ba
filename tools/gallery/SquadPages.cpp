/*
 * Shows the squad in the field from the main camera: first walking in each formation, then
 * standing among targets with one member down.
 */
#include "combat/TargetManager.h"
#include "engine/render/Camera.h"
#include "gallery/Gallery.h"
#include "support/Skirmish.h"

GALLERY_PAGE(SquadFormations) {
  Skirmish field;
  field.Begin({"10001", "10002", "10003", "10004"});
  for (const char* formation : {"1001", "1002", "1003"}) {
    field.SetFormation(formation);
    // Steered anew after each change; 2.5 seconds of walking let the members reach their new
    // places.
    field.Steer({1, 0});
    gallery.Wait(2.5);
    gallery.Shoot(formation);
  }
}

GALLERY_PAGE(SquadMarkers) {
  Skirmish field;
  field.Begin({"10001", "10004", "10003", "10005"});
  field.View->OrthographicSize = 5.5f;
  field.SetFormation("1002");
  field.Member(4)->SetPos({-3, -2, 0});
  field.Member(4)->OnDamage(nullptr, nullptr, 10'000, eHitType::BodyT);
  field.SpawnDummy({4, 1});
  TargetManager::Inst()->AddLockOn(field.SpawnDummy({4.5f, -2}));
  gallery.Wait(2);
  // Firing stops half a second before the shot.
  field.HoldFire();
  gallery.Wait(0.5);
  gallery.Shoot();
}
