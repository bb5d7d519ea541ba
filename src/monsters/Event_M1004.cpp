/*
 * Plays the closing scene as several coroutines on one component. Play hides the UI, disables the
 * teams and looks for the aircraft, then _Play starts the blasts and waits for the camera before
 * it starts the run. Only the fade is awaited after that, so its length decides when OnEnd moves
 * the squad and hands the cameras back to the leader. With no aircraft the camera and run steps
 * return at once, and the blasts and the fade still play.
 */
#include "monsters/Event_M1004.h"

#include "combat/AnimObject.h"
#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/TeamChar.h"
#include "engine/render/Camera.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Scene.h"
#include "monsters/NPC.h"
#include "monsters/NPCAnim.h"
#include "presentation/effects/PlayEffect.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/widgets/UIFade.h"
#include "windows/story/UIWindowEnding.h"
#include "world/BgManager.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"
#include "world/MinimapCamera.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(Event_M1004);

namespace {

constexpr const char* kAircraftNPC = "3006";
constexpr const char* kEscapeMap = "Zone_X11Y15";
const Vec3 kEscapePos{0, -4, 0};  // below the zone's centre, clear of its gates
const Vec3 kAircraftRun{25, 0, 0};
const Vec3 kAircraftCamOffset{2, 5, 0};
const Vec3 kLeaderCamOffset{0, 0.5f, 0};
constexpr float kFarthestRange = 800;
constexpr float kMinimapSize = 20;
constexpr float kFadeTime = 0.5f;
constexpr const char* kClosingDialogue = "SP1010-01";

// Gives null when the NPC is gone or has no NPCAnim below it, so callers test the result before
// playing a clip.
Ref<SkeletonView> BodyOf(const Ref<NPC>& npc) {
  const auto body = npc ? npc->GetNode().GetBelow<NPCAnim>() : nullptr;
  return body ? body->Anim : nullptr;
}

void FollowEverywhere(Ref<SceneNode> node, bool force) {
  if (MinimapCamera::IsValid()) MinimapCamera::Inst()->SetPlayer(node, force);
  if (CameraFollow::IsValid()) CameraFollow::Inst()->SetPlayer(node, force);
}

}  // namespace

void Event_M1004::Describe(Schema<Event_M1004>& schema) {
  schema.Inherit<Component>();
  FIELDS(MoveCurve, MoveTime, BombWaitTime, BombDelayTime);
}

// Creating the template is enough to run the scene, since WhenStarted calls Play.
void Event_M1004::Create() { Templates::Instantiate("Event/Event_M1004"); }

void Event_M1004::Play() {
  if (WorldMain::IsValid()) {
    WorldMain::Inst()->SetActiveUI(false);
    WorldMain::Inst()->IsEvent = true;
  }
  BgManager::UpdateDayNight();
  if (CharManager::IsValid()) CharManager::Inst()->SetEnableTeams(false);
  if (BgManager::IsValid()) {
    // The first NPC with the matching ID is taken. If none matches, Aircraft stays null, which the
    // camera and run steps check for.
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (npc && npc->GetNPCID() == kAircraftNPC) {
        Aircraft = npc;
        break;
      }
    }
  }
  StartRoutine(_Play());
}

// The event object goes with its last step, which stops the small blasts too.
Routine Event_M1004::_Play() {
  // The blasts are not awaited, so their waits count from the start of the scene, alongside the
  // camera's two seconds.
  StartRoutine(_Bomb());
  StartRoutine(_RandBomb());
  // Awaited, so that the aircraft sets off only after the camera has been on it for two seconds.
  co_await _MoveCam();
  // These two and the fade start together, and all three take their timing from MoveTime.
  StartRoutine(_MoveAircraft());
  StartRoutine(_MoveEndAircraft());
  co_await _FadeOut();
  OnEnd();
  Util::Destroy(NodeRef());
}

Routine Event_M1004::_MoveCam() {
  if (!Aircraft) co_return;
  if (MinimapCamera::IsValid()) {
    MinimapCamera::Inst()->SetPlayer(Aircraft->NodeRef(), false);
    if (const auto cam = MinimapCamera::Inst()->Cam) cam->OrthographicSize = kMinimapSize;
  }
  if (CameraFollow::IsValid()) {
    CameraFollow::Inst()->SetPlayer(Aircraft->NodeRef(), false);
    CameraFollow::Inst()->Offset = kAircraftCamOffset;
  }
  if (ObjectManager::IsValid()) ObjectManager::Inst()->OnChangeRange(kFarthestRange);
  co_await Seconds{2};
}

Routine Event_M1004::_MoveAircraft() {
  if (!Aircraft) co_return;
  const Vec3 from = Aircraft->GetNode().Position();
  const Vec3 to = from + kAircraftRun;
  if (const auto body = BodyOf(Aircraft)) AnimObject::PlayForce(body, "Run", 0, true, 0.2f);
  // Aircraft is tested again after each frame's wait, as it may be destroyed during the run.
  // Halfway through, at 3.75 of 7.5 seconds, the curve is read at 0.5; a value of 0.5 there puts
  // the aircraft 12.5 units to the right of its start.
  for (float elapsed = 0; elapsed <= MoveTime && Aircraft; elapsed += Clock::Delta()) {
    Aircraft->GetNode().SetPosition(ToVec3(from + (to - from) * Math::Clamp01(MoveCurve.Evaluate(elapsed / MoveTime))));
    co_await NextFrame{};
  }
}

Routine Event_M1004::_MoveEndAircraft() {
  if (!Aircraft) co_return;
  // With the default 7.5 seconds the stopping clip begins at 6.2, over the last 1.3 seconds of the
  // run.
  co_await Seconds{MoveTime - 1.3f};
  if (const auto body = BodyOf(Aircraft)) AnimObject::PlayOnce(body, "Run_end", 0, 0.2f, 0);
}

Routine Event_M1004::_Bomb() {
  co_await Seconds{BombWaitTime};
  // _PlayBomb waits before it explodes, so with the defaults the three blasts come 6, 7 and 8
  // seconds into the scene, from left to right.
  for (const float x : {-8.11f, 1.94f, 11.74f}) co_await _PlayBomb("EXPLOSION_HG", {x, 7.45f, 0}, 7, BombDelayTime);
}

Routine Event_M1004::_RandBomb() {
  co_await Seconds{BombWaitTime + BombDelayTime};
  // Has no end of its own: it runs until the event object is destroyed.
  while (true) {
    const Vec3 pos{Rng::Float(-10, 14), Rng::Float(8, 15), 0};
    co_await _PlayBomb(Util::RandParams<std::string>("EXPLOSION_BIG", "EXPLOSION_FIRE"), pos, 1, 0.2f);
  }
}

// The name is taken by value so that it lives in the coroutine's own frame through the wait.
Routine Event_M1004::_PlayBomb(std::string effName, Vec3 pos, float scale, float delay) {
  co_await Seconds{delay};
  PlayEffect::Create(effName, 2, pos, scale);
  CameraEffector::Play(eCameraEffectType::Shake, 5, 0.1f);
}

Routine Event_M1004::_FadeOut() {
  // The half second taken off is the length of the fade, so the screen is dark just as the run's
  // time is up.
  co_await Seconds{MoveTime - 0.5f};
  UIFade::Set(eFadeType::Out, kFadeTime);
  co_await Seconds{kFadeTime + 1};
  // Opened while the screen is dark, then revealed by the fade in. Without a window the dialogue
  // is skipped, but the fades and waits still run.
  const Ref<UIWindowEnding> ending = UIWindowManager::Show<UIWindowEnding>();
  UIFade::Set(eFadeType::In, kFadeTime);
  co_await Seconds{1};
  if (ending) co_await ending->_WaitDialogue(kClosingDialogue);
  UIFade::Set(eFadeType::Out, kFadeTime);
  co_await Seconds{kFadeTime + 1};
  // Closed after the second fade out, and OnEnd follows at once, so the map change happens behind
  // the dark screen too.
  if (ending) ending->Close();
}

void Event_M1004::OnEnd() {
  if (CharManager::IsValid()) CharManager::Inst()->SetEnableTeams(true);
  if (WorldMain::IsValid()) {
    WorldMain::Inst()->IsEvent = false;
    WorldMain::Inst()->MoveMap(kEscapeMap, kEscapePos);
  }
  // The cameras were left on the aircraft by _MoveCam, so they are turned to the leader once the
  // map move has been asked for.
  if (const auto leader = CharManager::LeaderInst()) FollowEverywhere(leader->NodeRef(), true);
  if (CameraFollow::IsValid()) CameraFollow::Inst()->Offset = kLeaderCamOffset;
}
