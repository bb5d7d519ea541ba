// The games service of a machine that has none: one account, kept in the profile.

#include "engine/services/GamesService.h"
#include "engine/services/ServiceScreens.h"
#include "engine/services/Services.h"
#include "engine/storage/Settings.h"

namespace {

constexpr std::string_view kFile = "games";

// No copy is kept between calls: each use loads the record afresh, and a change is written back
// whole. An absent or damaged file reads as an account with an empty Id.
struct Account {
  static void Describe(Schema<Account>& schema) { FIELDS(Id, Achievements, Scores); }
  bool Save() const { return Services::WriteFile(kFile, ToJson(*this)); }

  std::string Id;
  OrderedMap<std::string, double> Achievements;
  OrderedMap<std::string, int64_t> Scores;
};

struct SignInState {
  std::optional<GamesPlayer> Player;
  std::string AuthCode;
  int CodesIssued = 0;
};
PerRun<SignInState> state;

// Tests the sign-in when the answer comes, not when the request is made. A score reported right
// after SignIn still counts, because the earlier step runs first and has filled Player by then.
void AnswerPlayer(std::function<void(bool ok)> answer) {
  Services::Answer(Service::Games, [answer](bool reached) { answer(reached && GamesService::IsSignedIn()); });
}

// The member pointer picks the list, so progress and scores share one rule: a report can only
// raise the stored value.
template <class T>
void KeepBest(OrderedMap<std::string, T> Account::* list, std::string id, T value, Callback<bool> done) {
  AnswerPlayer([=](bool ok) {
    if (!ok || id.empty()) return done(false);
    Account account = Services::Load<Account>(kFile);
    const T* best = (account.*list).Find(id);
    // An equal or lower value is a success that writes nothing: with 40 stored, 25 answers true
    // and leaves the file alone, while 60 is saved.
    if (best && *best >= value) return done(true);
    (account.*list)[id] = value;
    done(account.Save());
  });
}

}  // namespace

namespace GamesService {

void SignIn(Callback<bool> done) {
  Services::Answer(Service::Games, [done](bool reached) {
    if (!reached) return done(false);
    Account account = Services::Load<Account>(kFile);
    // Saved before Player is set, so a failed write answers false and signs nobody in under an id
    // that would be gone next time.
    if (account.Id.empty()) {
      account.Id = Format("local-{0:X}", Clock::UtcMs());
      if (!account.Save()) return done(false);
    }
    state->Player = GamesPlayer{account.Id, Settings::Text("Services.Games.PlayerName")};
    done(true);
  });
}

bool IsSignedIn() { return state->Player.has_value(); }

// One code is valid at a time: asking again turns code-1 into code-2, and a failed request clears
// the old one too.
void RequestAuthCode(Callback<std::string> done) {
  AnswerPlayer([done](bool ok) {
    // It never leaves the process, so it need not be hard to guess.
    state->AuthCode = ok ? Format("code-{0}", ++state->CodesIssued) : "";
    done(state->AuthCode);
  });
}

std::optional<GamesPlayer> RedeemAuthCode(const std::string& code) {
  // AuthCode is empty before a request and after redemption, so an empty code has to be refused
  // first or it would match.
  if (code.empty() || code != state->AuthCode) return {};
  state->AuthCode.clear();
  return state->Player;
}

void LoadAchievements(Callback<bool, std::vector<GamesAchievement>> done) {
  AnswerPlayer([done](bool ok) {
    if (!ok) return done(false, {});
    const Account account = Services::Load<Account>(kFile);
    std::vector<GamesAchievement> achievements;
    for (const auto& [id, progress] : account.Achievements) achievements.push_back({id, progress});
    done(true, achievements);
  });
}

void LoadScores(std::string leaderboardId, Callback<bool, std::vector<GamesScore>> done) {
  AnswerPlayer([=](bool ok) {
    if (!ok) return done(false, {});
    const Account account = Services::Load<Account>(kFile);
    const int64_t* best = account.Scores.Find(leaderboardId);
    done(true, best ? std::vector<GamesScore>{{account.Id, *best}} : std::vector<GamesScore>());
  });
}

void ReportProgress(std::string achievementId, double progress, Callback<bool> done) {
  // Clamped before the comparison, so 130 is stored as 100.
  KeepBest(&Account::Achievements, std::move(achievementId), std::clamp(progress, 0.0, 100.0), std::move(done));
}

void ReportScore(std::string leaderboardId, int64_t score, Callback<bool> done) {
  KeepBest(&Account::Scores, std::move(leaderboardId), score, std::move(done));
}

void ShowAchievements(const std::vector<GamesListing>& achievements) {
  const Account account = Services::Load<Account>(kFile);
  std::vector<ServiceList::Line> lines;
  for (const auto& [id, name] : achievements) {
    const double progress = account.Achievements.Get(id);
    lines.push_back({name, Format("{0:0}%", progress), progress >= 100});
  }
  ServiceList::Show("Services/Achievements", lines);
}

void ShowLeaderboards(const std::vector<GamesListing>& leaderboards) {
  const Account account = Services::Load<Account>(kFile);
  std::vector<ServiceList::Line> lines;
  for (const auto& [id, name] : leaderboards) {
    // Tests the pointer, not the number, so a score of 0 is shown as played and only a missing one
    // gets the dash.
    const int64_t* best = account.Scores.Find(id);
    lines.push_back({name, best ? Format("{0:N0}", *best) : "-", best != nullptr});
  }
  ServiceList::Show("Services/Leaderboards", lines);
}

}  // namespace GamesService
