#pragma once

#include "engine/services/GamesService.h"
#include "foundation/DontDestroy.h"

// Signs the player in to the games service, and through it to the backend, and reports the achievements and scores of
// goals. While nobody is signed in every operation gives false, and nothing is kept for later.
class SocialServiceManager : public DontDestroy<SocialServiceManager> {
 public:
  static bool IsLogin() { return GamesService::IsSignedIn(); }

  // `done` waits neither for the cloud sign-in nor for the achievements.
  void Login(Callback<bool> done);
  void GetServerAuthCode(Callback<std::string> done);

  bool ShowAchievementsUI();
  bool ShowLeaderboardUI();

  // `done` is called only with a list that could be read.
  bool LoadAchievements(Callback<std::vector<GamesAchievement>> done);
  bool LoadScores(std::string leaderboardID, Callback<std::vector<GamesScore>> done);

  bool IsCompleteAchievements(const std::string& achievementID) const;
  // In percent. For one that is complete already, nothing is reported and `done` is not called.
  bool ReportProgress(std::string achievementID, double progress, Callback<bool> done = {});
  bool ReportScore(std::string leaderboardID, int64_t score, Callback<bool> done = {});

  bool IsLoadedAchievements = false;

 private:
  void OnLogin();

  std::set<std::string> CompleteAchievements;
};
