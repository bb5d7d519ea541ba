// The cloud copy: the input is the backend's database file, from which the signed-in player's copy is fetched and then
// loaded in place of the local save, as after a restore from the cloud. "@me" in the input stands for the player's id,
// which changes with the clock.

#include "engine/storage/Profile.h"
#include "fuzz/FuzzGame.h"
#include "player/online/CloudManager.h"
#include "player/online/SocialServiceManager.h"

namespace {

bool Ask(const std::function<void(Callback<bool>)>& request) {
  auto answer = std::make_shared<std::optional<bool>>();
  request({Unowned, [answer](bool ok) { *answer = ok; }});
  if (!FuzzGame::StepUntil([&] { return answer->has_value(); })) std::abort();
  return **answer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzGame::Start();
  // The backend's user follows the games service's sign-in a few frames later.
  if (!Ask([](auto done) { CloudManager::Inst()->Init(done); }) ||
      !Ask([](auto done) { SocialServiceManager::Inst()->Login(done); }) ||
      !FuzzGame::StepUntil([] { return CloudManager::Inst()->IsValidUser(); })) {
    std::fprintf(stderr, "cannot sign in to the stand-in backend\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(FuzzGame::Text(data, size));
  const std::string id = CloudManager::Inst()->UserId();
  for (size_t at = text.find("@me"); at != text.npos; at = text.find("@me", at + id.size())) text.replace(at, 3, id);
  if (!Profile::Write("services/cloud.json", text)) std::abort();
  Ask([](auto done) { CloudManager::Inst()->GetAsync(done); });
  FuzzGame::LoadPlayer();
  return 0;
}
