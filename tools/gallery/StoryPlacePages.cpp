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

// The Pumpworks as the squad walks into it: the raised tanks over the yard, and the pumps and pipes by the keeper's
// house and the dry settling tanks.
GALLERY_PAGE(StoryPumpworks) {
  Skirmish field;
  field.Begin({"10001", "10002"});
  field.StopWorldClock();
  BgManager::Inst()->LoadMap(MapData::Load("Pumpworks"));
  for (const auto& [name, at] :
       {std::pair{"Tank", Vec2(-25, 8)}, {"Pumps", Vec2(10, 4)}, {"SettlingTanks", Vec2(10, -15)}}) {
    CharManager::Inst()->MoveTeams(at, true);
    gallery.Wait(1);
    gallery.Shoot(name);
  }
}
