#pragma once

#include "engine/core/Enum.h"

// The vocabulary of the design data. Tables hold the names and saves hold the numbers, so neither may change.

// Every stat that a bonus can raise.
NAMED_ENUM(eOptionType, None, Scale, TargetingRange, Damage, DamageBonus, ShieldDmgRate, VehicleDmgRate, FurryDmgRate,
           HumanDmgRate, WilderDmgRate, TitanDmgRate, Health, Control, Mobility, FireMoveSpeed, Defense,
           DamageReduction, HeadShotDamage, HeadShotDefense, BlockPointMax, BlockPointDP, BlockPointRecovery, FireRate,
           ReloadSpeed, Range, ProjectileSpeed, ResistKnockBack, StatusEffectResist, EXP, RecuperativePower, Magazine,
           MagTuning, HGCoolTime, InvenSlotMax, GrenadeMax, CombatPoint, Aggro, Suppressor, StoppingPower, Piercing,
           FireFailRate, DurabilityRateW, DurabilityRateA, DurabilityRate, EliteDmgRate, SquadMaterialDrop,
           SquadFoodDrop, SquadEXP, SquadRecoveryRate, MinimapDiscovery, BulletSpendNo, BulletSpendPlus, WeaponLvBonus,
           GrenadeDmg, Broken, NPenaltydecrease, NPenaltydelete, CharMobility, GunFireRate);

// Weapon to Skin are worn or wielded. A bullet is TuningParts with the subtype Bullet.
NAMED_ENUM(eItemType, None = -1, Weapon, Shield, Head, Body, Armor, Gloves, Shoes, Backpack, Skin, TuningParts, Bullet,
           Grenade, Material, CookingMaterial, Recovery, RepairTool, ETC);
NAMED_ENUM(eItemSubType, None = -1, AR, BR, SMG, DMR, SR, MG, SG, HG, GL, RL, Knife, Shield, Head, Body, Armor, Gloves,
           Shoes, Backpack, Skin, Mag, ForeGrip, Stock, LaserPointer, Light, Sight, Suppressor, MuzzleBrake, Bullet,
           Grenade, Material, CookingMaterial, Food, Drink, HealingTool, RepairTool, ETC);
NAMED_ENUM(eWeaponType, None = -1, AR, BR, SMG, DMR, SR, MG, SG, HG, Grenade, Knife);
NAMED_ENUM(eWeaponHandType, None, Gun_1H, Gun_2H, Gun_UH, Gun_RL, Knife, Heli);
NAMED_ENUM(eTracerType, None, Tracer, TracerGreen, TracerBlue, TracerRed, TracerS1, TracerS2, TracerS3, TracerGrenade,
           TracerEnemy);

// What a skeleton can be asked to do; the animation table names the clip. "C_" is crouching.
NAMED_ENUM(eAnimClipType, None, Gathering_C_End, Gathering_C_Loop, Helicopter_Rope, Change_01, Change_02, Reload_01,
           Reload_02, Reload_03, Reload_04, Reload_05, Reload_06, Reload_07, Reload_RL, Stun, Throw, Walkie_Talkie,
           Injury, Dying, C_Change_01, C_Change_02, C_Reload_01, C_Reload_02, C_Reload_03, C_Reload_04, C_Reload_05,
           C_Stun, C_Throw, C_Walkie_Talkie, Aim, Block, Die_01, Die_02, Die_03, Die_04, Die_11, Dmg_01, Dmg_02, Dmg_03,
           Dmg_04, Idle, Idle_NC, Idle_NC_R1, Idle_NC_R2, Idle_NC_R3, Run, Backmove, SDmg_01, SDmg_02, SDmg_03,
           ShieldBreak_Loop, ShieldBreak_Start, Shoot, Shoot_F, Shoot_NoAim, Surprise, C_Aim, C_Block, C_Dmg_01,
           C_Dmg_02, C_Dmg_03, C_Dmg_04, C_Idle, C_Run, C_ShieldBreak_Loop, C_ShieldBreak_Start, C_Shoot, C_Shoot_F,
           C_Shoot_NoAim, C_Surprise, Fishing_Start, Fishing_StandBy, Fishing_Bite, Fishing_Bite_Action, Fishing_Fail,
           Fishing_Success, Atk2, Atk3, Atk4, Atk5, Atk6, Spawn, AttackStart, Front_Roll, Back_Roll, Explo_Evade, Help,
           Provoke_01, Provoke_02, Reload_01_Fail, Reload_02_Fail, Reload_03_Fail, Reload_04_Fail, Reload_05_Fail,
           Skill01_2H, Idle_Night, Run_Night, NightStart, UseItem_01, UseItem_02, UseItem_03, UseItem_04, UseItem_05,
           UseItem_06, UseItem_07, C_UseItem_01, C_UseItem_02, C_UseItem_03, C_UseItem_04, C_UseItem_05, C_UseItem_06,
           C_UseItem_07, ActiveSkill_01, ActiveSkill_02, ActiveSkill_03, Damaged, Action_01, Action_02, Action_03,
           Action_04, Action_05, Action_06, Action_07, Action_08, Action_09, Action_10);

// The set of clips in which such a request is looked up.
NAMED_ENUM(eAnimCategory, None, Player, Mob, Mob_Idle, Mob_Gun, Mob_Atk, Wilder, SV, Gun_2H, Gun_1HP, Gun_1H, Gun_UH,
           Gun_1HW, Gun_RL, Knife_2M, Heli);

// The places on a skeleton that take a sprite. "_S" is the weapon that is not in hand.
NAMED_ENUM(eSlotType, None, Head_Normal, Head_Helmet, Scope_On, Scope_Off, Helmet, Eye_Patch_L, Eye_Patch_R, Gun_1H,
           Gun_1H_Mag, Gun_1H_Grip, Gun_1H_Stock, Gun_1H_Laser, Gun_1H_Light, Gun_1H_Sight, Gun_1H_Muzzle, Gun_1H_S,
           Gun_1H_S_Mag, Gun_1H_S_Grip, Gun_1H_S_Stock, Gun_1H_S_Laser, Gun_1H_S_Light, Gun_1H_S_Sight, Gun_1H_S_Muzzle,
           Gun_2H, Gun_2H_Mag, Gun_2H_Grip, Gun_2H_Stock, Gun_2H_Laser, Gun_2H_Light, Gun_2H_Sight, Gun_2H_Muzzle,
           Gun_2H_S, Gun_2H_S_Mag, Gun_2H_S_Grip, Gun_2H_S_Stock, Gun_2H_S_Laser, Gun_2H_S_Light, Gun_2H_S_Sight,
           Gun_2H_S_Muzzle, Gun_UH, Gun_UH_Mag, Gun_UH_Laser, Gun_UH_Light, Gun_RL, Radio, Radio2, Knife_R, Knife_L,
           Head_Day, Head_Night, Backpack, Gear, Shield, Pouch, Holster, HolsterHG, L_Foot, R_Foot, L_Hand, R_Hand,
           R_Finger, UH_Hand);
NAMED_ENUM(eGenderType, Male, Female);

// Sides in a fight; PC is the squad.
NAMED_ENUM(eMonsterCamp, None, PC, Wilder, Scavenger, APEX, Olympos);
NAMED_ENUM(eMonsterType, Normal, Elite, Boss);
NAMED_ENUM(eMonsterSubType, None, Furry, Human, Wilder, Vehicle, Titan);

// Where a shot leaves its shooter.
NAMED_ENUM(eFireBone, None, Root, Knee, Center, Top, BoneGun1, BoneGun2, BoneGun3, Target);
NAMED_ENUM(eProjectileType, Normal, DeleteBullet, Heal, Melee, Sky, Ground);
NAMED_ENUM(eProjectileMoveType, Straight, Guided, Throw, Drop);
NAMED_ENUM(eShellType, None, ShootBounce, ShootDrop, ReloadBounce, ReloadDrop);

// The weapon family that a skill needs in hand.
NAMED_ENUM(eActiveCondition, None, AR, BR, SMG, DMR, SR, MG, SG, HG);
NAMED_ENUM(eFormationType, Normal, CP);
NAMED_ENUM(eActiveType, Always, Follower);
NAMED_ENUM(eAniType, Normal, Crouch);
NAMED_ENUM(ePositionType, Fixed, Follow);
NAMED_ENUM(eOptionTarget, All, Leader, Follower);
NAMED_ENUM(eDroneSkill, None, Minimap, EnemyHP, RepairBigFoot, Scan, RepairTalos, InvenSlot);

// What talking to an NPC, or choosing in a dialogue, sets off.
NAMED_ENUM(eFunction, None, ChangeMember, BC_EmergencyKit, BC_Map, BC_Bed, BC_Campfire, BC_Storage, BC_Work,
           BC_Training, BC_Shooting, BC_Shop, Drone_EB, Drone_BigFoot, TW_Artillery, TW_AttackHeli, Heli_Repair,
           Heli_Ride, Goliath_Repair, Goliath_Ride, Disappear, Fishing, Event_1, WorldMission, Update, O22_Repair,
           WorldMissionA, O22_Ride, Fail);
NAMED_ENUM(eSelectType, None, Function, Dialogue, Exit);
NAMED_ENUM(eRadio, None, No, Radio, Check);
NAMED_ENUM(eMissionType, Triger, NPCInteraction, NPCUpgrade, BCUpgrade, Sleeping, FindMember, Making, MakingItemType,
           Cooking, Disassemble, ActiveSkill, Kill, Talking, TypeKill, Exploring, Survivor);
NAMED_ENUM(eGoalType, Exploring, Gathering, Kill_Wilder, KIll_Scavenger, KIll_APEX, KIll_WilderPit, KIll_OlymposHunter,
           Survivor, Production, Cooking, Upgrade_BC);
NAMED_ENUM(eStoryStepState, None, Start, End);

// How an NPC's grade is compared with that of an action row.
NAMED_ENUM(eClassCase, None, Upper, Lower, All);
NAMED_ENUM(eNPCResourceType, None, Prefab, Anim, Char);

// The level of the workshop.
NAMED_ENUM(eProductCondition, None, NPC, Upgrade1, Upgrade2);
NAMED_ENUM(ePriceType, Item, Cash, AD);
NAMED_ENUM(eProductType, Chest, Package, Skin, Card, Char, Promo);
NAMED_ENUM(eLimitedType, None, Daily, Limit);
NAMED_ENUM(eRecommendType, None, Best, Popular);
NAMED_ENUM(eMapItemType, Field, Ground, Ceiling, Effect);
NAMED_ENUM(eFixWallType, None, All, Bottom);
NAMED_ENUM(eWeather, None, Rain, Snow, Cloud, Cloud_Snow, Dust);
NAMED_ENUM(eItemGrade, Normal, Special, Rare, Epic, Legendary, Myth, MythP, MythPP);
NAMED_ENUM(eLanguage, KOR, ENG, JPN, CHT, IDN, FRC, DEU, RUS, THA, ESP, PRT, VNM);

// The graphics level.
NAMED_ENUM(eSpec, NONE = 0, LOW = 1, HIGH = 3, VERYHIGH = 2);
NAMED_ENUM(eTuningPartSlot, None = -1, Mag, Stock, Grip, Sight, Laser, Light, Muzzle, Bullet);
NAMED_ENUM(eStorageType, Inventory, Storage, All);
// The ids of the active skills that the rules single out.
NAMED_ENUM(eActiveSkillType, None, AS10001, AS10002, AS10003, AS10004, AS10005, AS10006, AS10007, S10001);
NAMED_ENUM(eDoorOpenType, None, Survivor, Monster, Item);
