#pragma once

// What the plays of the far end of the Basin share: from Reedmere to the Last Strip, and the two operations.

#include "campaign/CampaignBot.h"

class Survivor;

namespace LateRoute {

constexpr const char *kCamp = "Zone_X11Y15", *kHollows = "Zone_X12Y15", *kReedmere = "Zone_X12Y16",
                     *kQuarry = "Zone_X13Y15", *kTollgate = "Zone_X12Y14", *kSaltworks = "Zone_X13Y14",
                     *kPass = "Zone_X13Y13", *kStrip = "Zone_X14Y13", *kPumpworks = "Pumpworks",
                     *kDepot = "Sunken_Depot", *kTollhouse = "Tollhouse";

// How many of that side stand within the radius, alive.
int CampWithin(eMonsterCamp camp, float radius);
// The squad's fire until `done`, as the bot fights, with the crew's skills used as they come ready (the leader's own
// once she is hurt), and a step back out of a crowd that has closed round a hurt leader.
void Fight(CampaignBot& bot, const std::function<bool()>& done, double seconds = 300);
// Until nothing hostile stands within that radius.
void ClearAround(CampaignBot& bot, float radius = 13, double seconds = 300);
// What closes in is fought off for a while; what will not be cleared (the night's stream, a creature the squad cannot
// reach) is left, and the squad moves on. Only a game over is thrown.
void FightOff(CampaignBot& bot);
// On foot to `goal` a stretch at a time, fighting off whatever closes in between the stretches.
void Advance(CampaignBot& bot, Vec2 goal, float near = 1);
// To that map (a field, or an interior of one) zone by zone, and to each gate by Advance, so that what gives chase on
// the way is fought off rather than led along.
void Journey(CampaignBot& bot, const std::string& mapID);
// Walks up to that place, and fights there until `done`, closing on whatever stands nearest.
void FightAt(CampaignBot& bot, Vec2 at, const std::function<bool()>& done, double seconds = 400);
// Walks into a trigger area until its mission is done.
void Reach(CampaignBot& bot, Vec2 at, const std::string& missionID);

// A word with a crew member, who joins; a full squad makes room by sending its least tried member back to the camp.
void Recruit(CampaignBot& bot, const std::string& npcID);
// Talks to each survivor still hiding around those places until `done`. The number rescued.
int RescueSurvivors(CampaignBot& bot, const std::vector<Vec2>& hideouts, const std::function<bool()>& done);

// What the facility's next grade still wants of that item, beyond what the squad carries and stores.
int Lacking(const std::string& npcID, const std::string& itemID);
// Scrap heaps and crates of the zones on the way, worked until the facility's next grade has all it wants, or every
// heap has been tried.
void Scavenge(CampaignBot& bot, const std::string& npcID);
// The camp facility mended (or raised a grade) through its window, with what the squad has; throws when it lacks.
void Build(CampaignBot& bot, const std::string& npcID);

// The operations, played where the story opens them: the Pumpworks once the tilt-rotor flies, and the Sunken Depot
// (which wants one done first) on the way to the gunship's beacon, whose circuit boards lie in its stores. The squad
// flies out from the camp's landing pad and back, each with a record of its own, played to its end in one visit; one
// that cannot be is told on the console and left, for the road does not need it.
void PlayOperation(CampaignBot& bot, const std::string& worldMissionID);

}  // namespace LateRoute
