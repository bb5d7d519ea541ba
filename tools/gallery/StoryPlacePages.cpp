#include "combat/CharManager.h"
#include "gallery/Gallery.h"
#include "monsters/NPC.h"
#include "player/story/MissionManager.h"
#include "support/Skirmish.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/MapData.h"

// The people and posts of the camp that the story sends the squad to, each marked by its mission.
GALLERY_PAGE(StoryCampPeople) {
  Skirmish field;
  field.Begin({"10001", "10002"});
  field.StopWorldClock();
  BgManager::Inst()->LoadMap(MapData::Load("Zone_X11Y15"));
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  for (const char* mission : {"M0002", "M0013", "M0021", "M0023", "M0033"})
    MissionManager::Inst()->AcceptMission(mission);
  UIWindowWorldMain::Inst()->InitMission();
  for (const char* npcID : {"4001", "3001", "3002", "2008", "2009"}) {
    const Ref<NPC> npc = BgManager::GetNPC(npcID);
    if (!npc) continue;
    CharManager::Inst()->MoveTeams(Vec2(npc->GetNode().Position()) - Vec2(0, 3), true);
    gallery.Wait(1);
    gallery.Shoot(npcID);
  }
}

// The places the late story sends the squad to, as it walks up to them: Reedmere's mast, the radar on the heath, the
// quarry's yard and pit, Coyle's office, the pass's gate, the aircraft on the Last Strip, the two operations' grounds
// and Tally Brand's barrier.
GALLERY_PAGE(StoryLatePlaces) {
  struct Place {
    const char* Name;
    const char* Map;
    Vec2 At;
  };
  const Place places[] = {
      {"ReedmereMast", "Zone_X12Y16", {1, 21}},
      {"HollowsRadar", "Zone_X12Y15", {26, -6}},
      {"QuarryYard", "Zone_X13Y15", {27, 7}},
      {"QuarryPit", "Zone_X13Y15", {-10, 1.5f}},
      {"TollBarrier", "Zone_X12Y14", {-12, -1}},
      {"CoyleOffice", "Zone_X13Y14", {-20, 8.5f}},
      {"KestrelGate", "Zone_X13Y13", {6, 7.5f}},
      {"KestrelWall", "Zone_X13Y13", {7, -1}},
      {"LastStrip", "Zone_X14Y13", {-14, -1.5f}},
      {"PumpworksTank", "Pumpworks", {-25, 8}},
      {"Pumps", "Pumpworks", {10, 4}},
      {"SettlingTanks", "Pumpworks", {10, -15}},
      {"DepotStores", "Sunken_Depot", {-16, 4}},
  };
  Skirmish field;
  field.Begin({"10001", "10002"});
  field.StopWorldClock();
  std::string loaded;
  for (const Place& place : places) {
    if (loaded != place.Map) BgManager::Inst()->LoadMap(MapData::Load(loaded = place.Map));
    CharManager::Inst()->MoveTeams(place.At, true);
    gallery.Wait(1);
    // A boss met on the way greets the squad; the page is of the place, not the talk.
    UIWindowManager::Inst()->CloseWindow("UIWindowDialogue");
    gallery.Wait(0.5);
    gallery.Shoot(place.Name);
  }
}
