#pragma once

#include "engine/Core.h"

struct GamesPlayer {
  std::string Id;
  std::string DisplayName;
};

struct GamesAchievement {
  bool IsCompleted() const { return Progress >= 100; }

  std::string Id;
  double Progress = 0;  // percent
};

struct GamesScore {
  std::string PlayerId;
  int64_t Value = 0;
};

// An achievement or a leaderboard as its screen lists it.
struct GamesListing {
  std::string Id;
  std::string Name;
};

// The player's identity, achievements and leaderboards. All but the sign-in fail while nobody is signed in.
namespace GamesService {

void SignIn(Callback<bool> done);
bool IsSignedIn();

// A code with which a backend can sign the player in; empty on failure. Only the latest is good, and only once.
void RequestAuthCode(Callback<std::string> done);
// For that backend: whose code it is.
std::optional<GamesPlayer> RedeemAuthCode(const std::string& code);

// Those with any progress.
void LoadAchievements(Callback<bool, std::vector<GamesAchievement>> done);
void LoadScores(std::string leaderboardId, Callback<bool, std::vector<GamesScore>> done);
// The best report stands.
void ReportProgress(std::string achievementId, double progress, Callback<bool> done);
void ReportScore(std::string leaderboardId, int64_t score, Callback<bool> done);

// The service's own screens.
void ShowAchievements(const std::vector<GamesListing>& achievements);
void ShowLeaderboards(const std::vector<GamesListing>& leaderboards);

}  // namespace GamesService
