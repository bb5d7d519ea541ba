#pragma once

#include "engine/Core.h"

// Records that no rule of the game writes at present. The first three are part of the save's format.

class UserStage {
 public:
  static void Describe(Schema<UserStage>& schema) { FIELDS(DifficultyID, PlayCount); }
  explicit UserStage(std::string difficultyID = {}) : DifficultyID(std::move(difficultyID)) {}

  std::string DifficultyID;
  int64_t PlayCount = 0;
};

class UserTraining {
 public:
  static void Describe(Schema<UserTraining>& schema) { FIELDS(TrainingID, Lv); }
  explicit UserTraining(std::string trainingID = {}) : TrainingID(std::move(trainingID)) {}

  std::string TrainingID;
  int Lv = 0;
};

// Personal bests. Each setter keeps only a better value, and says whether it was one.
class UserScoreRecoder {
 public:
  static void Describe(Schema<UserScoreRecoder>& schema) {
    FIELDS(Viewer, Like, Mission, LiveTime, ClearTime, ClearStage, Level, Kill, Gold);
  }

  bool SetViewer(int value) { return Raise(Viewer, value); }
  bool SetLike(int value) { return Raise(Like, value); }
  bool SetMission(int value) { return Raise(Mission, value); }
  bool SetClearStage(int value) { return Raise(ClearStage, value); }
  bool SetLevel(int value) { return Raise(Level, value); }
  bool SetKill(int value) { return Raise(Kill, value); }
  bool SetGold(int value) { return Raise(Gold, value); }
  bool SetLiveTime(float value) { return Raise(LiveTime, value); }
  // Here the shorter is the better.
  bool SetClearTime(float value) {
    if (value <= 0 || (ClearTime != 0 && value >= ClearTime)) return false;
    ClearTime = value;
    return true;
  }
  // In milliseconds.
  int64_t GetClearTime() const { return Math::ToInt64(std::nearbyint(ClearTime * 1000.0)); }

  int Viewer = 0, Like = 0, Mission = 0;
  float LiveTime = 0, ClearTime = 0;  // seconds
  int ClearStage = 0, Level = 0, Kill = 0, Gold = 0;

 private:
  template <class T>
  static bool Raise(T& best, T value) {
    if (value <= best) return false;
    best = value;
    return true;
  }
};

// A count under an id.
struct UserLiveCount {
  std::string LiveID;
  int Count = 0;
};

// Counts by id, in the order the ids first came. Not saved.
class UserLiveCounter {
 public:
  void Add(const std::string& liveID, int count) {
    const auto found = std::ranges::find(List, liveID, &UserLiveCount::LiveID);
    found == List.end() ? List.push_back({liveID, count}) : void(found->Count += count);
  }
  int Get(const std::string& liveID) const {
    const auto found = std::ranges::find(List, liveID, &UserLiveCount::LiveID);
    return found == List.end() ? 0 : found->Count;
  }

  std::vector<UserLiveCount> List;
};
