/*
 * Puts a sign-in check before the games service and starts the backend's sign-in from it. A
 * successful login requests an auth code for the cloud and loads the achievements, which fills a
 * set of completed ids. ReportProgress reads and extends that set, so a completed achievement is
 * not sent again. The two screens list what the goal table links to.
 */
#include "player/online/SocialServiceManager.h"

#include "data/missions/GoalInfo.h"
#include "data/texts/TextData.h"
#include "player/online/CloudManager.h"

REGISTER_COMPONENT(SocialServiceManager);

namespace {

// Adapts a list callback to the service's answer of a flag and a list. A failed load never reaches
// the caller, so after one IsLoadedAchievements stays false and the next login tries again.
template <class List>
Callback<bool, List> OnlyOnSuccess(Callback<List> done) {
  return {Unowned, [done](bool ok, List list) {
            if (ok) done(std::move(list));
          }};
}

}  // namespace

void SocialServiceManager::Login(Callback<bool> done) {
  GamesService::SignIn({this, [this, done](bool ok) {
                          done(ok);
                          if (ok) OnLogin();
                        }});
}

void SocialServiceManager::OnLogin() {
  GetServerAuthCode([](std::string code) { CloudManager::Inst()->SetupAuth(std::move(code), {}); });
  // The auth code above is requested at every login, the achievements only until one load has
  // succeeded.
  if (IsLoadedAchievements) return;
  LoadAchievements({this, [this](std::vector<GamesAchievement> achievements) {
                      for (const GamesAchievement& achievement : achievements) {
                        // Added to the set without clearing it, so ids that ReportProgress put
                        // there while the list was loading remain.
                        if (achievement.IsCompleted()) CompleteAchievements.insert(achievement.Id);
                      }
                      IsLoadedAchievements = true;
                    }});
}

void SocialServiceManager::GetServerAuthCode(Callback<std::string> done) {
  GamesService::RequestAuthCode(std::move(done));
}

bool SocialServiceManager::ShowAchievementsUI() {
  if (!IsLogin()) return false;
  std::vector<GamesListing> achievements;
  for (const auto& goal : GOAL_INFO::All()) {
    // A goal can link to two achievements, each with its own level. An empty id is a link not in
    // use, so a goal with only LinkID set adds one entry.
    for (const auto& [id, level] : {std::pair(goal->LinkID, goal->LinkLv), std::pair(goal->LinkID2, goal->LinkLv2)}) {
      if (id.empty()) continue;
      achievements.push_back({id, STRING::GetFormat("TXT_ACHIEVEMENT_NAME", STRING::Get(goal->GoalName), level)});
    }
  }
  GamesService::ShowAchievements(achievements);
  return true;
}

bool SocialServiceManager::ShowLeaderboardUI() {
  if (!IsLogin()) return false;
  std::vector<GamesListing> leaderboards;
  for (const auto& goal : GOAL_INFO::All()) {
    if (!goal->LinkRankID.empty()) leaderboards.push_back({goal->LinkRankID, STRING::Get(goal->GoalName)});
  }
  GamesService::ShowLeaderboards(leaderboards);
  return true;
}

// True tells that the player is signed in, not that the list will arrive.
bool SocialServiceManager::LoadAchievements(Callback<std::vector<GamesAchievement>> done) {
  if (IsLogin()) GamesService::LoadAchievements(OnlyOnSuccess(std::move(done)));
  return IsLogin();
}

bool SocialServiceManager::LoadScores(std::string leaderboardID, Callback<std::vector<GamesScore>> done) {
  if (IsLogin()) GamesService::LoadScores(std::move(leaderboardID), OnlyOnSuccess(std::move(done)));
  return IsLogin();
}

bool SocialServiceManager::IsCompleteAchievements(const std::string& achievementID) const {
  return CompleteAchievements.contains(achievementID);
}

bool SocialServiceManager::ReportProgress(std::string achievementID, double progress, Callback<bool> done) {
  if (!IsLogin()) {
    done(false);
    return false;
  }
  if (IsCompleteAchievements(achievementID)) return true;
  // Only exactly 100 counts as complete: 99.5 is sent and can be sent again, while a second 100
  // stops at the check above. The id must be stored before the next statement moves it away.
  if (progress == 100) CompleteAchievements.insert(achievementID);
  GamesService::ReportProgress(std::move(achievementID), progress, std::move(done));
  return true;
}

// Scores are not remembered here, so an equal or lower one is sent as well.
bool SocialServiceManager::ReportScore(std::string leaderboardID, int64_t score, Callback<bool> done) {
  if (!IsLogin()) {
    done(false);
    return false;
  }
  GamesService::ReportScore(std::move(leaderboardID), score, std::move(done));
  return true;
}
