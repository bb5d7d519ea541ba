/*
 * Lists by scene group the names from which the window manager builds its table at start; a window
 * missing here cannot be found, shown or closed through it.
 */
#pragma once

#include "engine/Core.h"

// The windows that the manager knows, by the scenes that use them.
namespace WindowType {

// Each name serves twice: it must equal the window's class name, which the manager's typed calls
// look up, and the template's name under UI/Windows/. The manager makes rows for all groups at
// once, whatever the scene, and a lookup takes the first row that matches, so a repeated name
// would gain nothing.
inline const OrderedMap<std::string, std::vector<std::string>> WinGroups = {
    {"Common",
     {"UIWindowWaiting", "UIWindowMessage", "UIWindowNotice", "UIWindowDialogue", "UIWindowLanguage", "UIWindowSpec",
      "UIWindowLoadingMain"}},
    {"Intro", {"UIWindowIntroMain"}},
    {"World", {"UIWindowOpening",      "UIWindowWorldMain",
               "UIWindowWorldHud",     "UIWindowControl",
               "UIWindowInventory",    "UIWindowInventory_Overlay",
               "UIWindowItemInfo",     "UIWindowDisassemble",
               "UIWindowFormation",    "UIWindowFormationChange",
               "UIWindowSkill",        "UIWindowProduction",
               "UIWindowNPCBed",       "UIWindowNPC_StatObject",
               "UIWindowNPC_Drone",    "UIWindowNPC_TW",
               "UIWindowNPC_Cooking",  "UIWindowNPC_Storage",
               "UIWindowWorldMap",     "UIWindowMap",
               "UIWindowRepair",       "UIWindowShop",
               "UIWindowShopItemInfo", "UIWindowShopConfirm",
               "UIWindowShopResult",   "UIWindowGoal",
               "UIWindowWorldMission", "UIWindowWorldMissionA",
               "UIWindowPause",        "UIWindowGameOver",
               "UIWindowComingSoon",   "UIWindowHelp",
               "UIWindowAbout",        "UIWindowEnding"}}};

}  // namespace WindowType
