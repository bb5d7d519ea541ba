#include "monsters/factions/ApexSites.h"

REGISTER_COMPONENT(Monster_Battle_N_APEX_Alarm);
REGISTER_COMPONENT(Monster_Battle_N_APEX_RadarSite);
REGISTER_COMPONENT(Monster_Battle_N_APEX_Radio);
