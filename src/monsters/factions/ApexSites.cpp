/*
 * Registers the APEX site components and turns a destroyed radar site into a lasting wreck.
 */
#include "monsters/factions/ApexSites.h"

#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"

REGISTER_COMPONENT(Monster_Battle_N_APEX_Alarm);
REGISTER_COMPONENT(Monster_Battle_N_APEX_RadarSite);
REGISTER_COMPONENT(Monster_Battle_N_APEX_Radio);

void Monster_Battle_N_APEX_RadarSite::OnBroken() {
  HP = GameType::BrokenHP;
  OnChangedHP();
  ObjMinimapIcon::Remove(this);
  if (const auto overlay = UIWindowWorldMain::Inst(); overlay && overlay->Minimap)
    overlay->Minimap->DelIcon(this, true);
  if (const auto checker = std::exchange(Checker, {})) checker->Remove();
  DestoryAttached();
  DestoryComp();
  // GetClip_Idle gives the damaged clip once the record is broken, so the health must be written
  // first.
  Play(GetClip_Idle(), AnimTrackBase(), true, 0.2f);
}
