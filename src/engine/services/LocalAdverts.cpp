// An advert network with nothing to advertise: its adverts take their time and show no picture.

#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/storage/Settings.h"

// Calls `done` whether or not the service was reached; an unreachable one shows itself at Load.
void AdvertService::Init(Callback<> done) {
  Services::Answer(Service::Adverts, [done](bool) { done(); });
}

void Advert::Load() {
  Services::Answer(Service::Adverts, [self = Share()](bool reached) {
    if (!reached) return self->OnFailedToLoad("the advert service cannot be reached");
    if (self->UnitId.empty()) return self->OnFailedToLoad("no advert unit is configured");
    self->Stage = Stages::Loaded;
    self->OnLoaded();
  });
}

void Advert::Show() {
  // Taken before Stage changes, since by the time the answer comes the advert no longer counts as
  // loaded.
  const bool wasLoaded = IsLoaded();
  Stage = Stages::Showing;
  Services::Answer(Service::Adverts, [self = Share(), wasLoaded](bool reached) {
    if (reached && wasLoaded) return self->End(true, Settings::Number("Services.Adverts.Length"));
    self->Stage = Stages::Idle;
    self->OnFailedToShow();
  });
}

void Advert::Dismiss() { End(false, 0); }

void Advert::End(bool isRewarded, double delay) {
  const auto end = [self = Share(), isRewarded](bool) {
    // Dismiss can come while the rewarded end is still waiting. Whichever runs first sets Idle,
    // and the other stops here, so one showing sends OnClosed once and gives no reward after an
    // early exit.
    if (self->Stage != Stages::Showing) return;
    self->Stage = Stages::Idle;
    if (isRewarded) self->OnRewarded();
    self->OnClosed();
  };
  Services::Answer(Service::Adverts, end, delay);
}
