#pragma once

#include "engine/Core.h"

// The ids that rules name, and the few numbers that are not in the tables.
namespace GameType {

inline const Vec2 TILE_SIZE{6, 5};  // World units.
inline constexpr float GameOverRecoveryRatio = 0.5f;
inline constexpr int ServerLoadCoolTime = 60;  // Minutes between two cloud loads.
inline constexpr int BrokenHP = -999999;       // Marks a placed object as destroyed for good.

inline constexpr const char* StartCharID = "10001";
inline constexpr const char* DefaultBulletID = "38001";  // Never runs out.
inline constexpr const char* GrenadeID = "40001";
inline constexpr const char* RepairToolsID = "41001";
inline constexpr const char* MsgSocialLoginFail = "txt_social_aos_login_fail";

inline constexpr const char* Storage_NPCID = "2003";
inline constexpr const char* StorageAdd_NPCID = "2003-1";
inline constexpr const char* StorageAddLevel_1 = "8S1001";
inline constexpr const char* StorageAddLevel_2 = "8S1002";
inline constexpr const char* StorageAddLevel_3 = "8S1003";

inline constexpr const char* NPC_MEDICALKIT = "1001";
inline constexpr const char* NPC_MAP = "1002";
inline constexpr const char* NPC_PRODUCT = "2004";
inline constexpr const char* NPC_BUNNY = "4002";

}  // namespace GameType
