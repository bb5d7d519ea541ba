#pragma once

#include "engine/Core.h"

namespace AdvertService {

// `done` runs once the service is ready for loads, which may still fail.
void Init(Callback<> done);

}  // namespace AdvertService

// One advert, loaded once and shown once. It stays alive until its last event. Make it with MakeShared.
class Advert : public SharesItself<Advert> {
 public:
  explicit Advert(std::string unitId) : UnitId(std::move(unitId)) {}

  void Load();
  bool IsLoaded() const { return Stage == Stages::Loaded; }
  // Watched to its end, it sends OnRewarded and then OnClosed.
  void Show();
  // What a player does who leaves early: no reward.
  void Dismiss();

  Callback<> OnLoaded;
  Callback<std::string> OnFailedToLoad;
  Callback<> OnFailedToShow;
  Callback<> OnRewarded;
  Callback<> OnClosed;

 private:
  enum class Stages { Idle, Loaded, Showing };

  void End(bool isRewarded, double delay);

  std::string UnitId;
  Stages Stage = Stages::Idle;
};
