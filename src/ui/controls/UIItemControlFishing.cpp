/*
 * Runs one catch as two routines, one after the other. Play() picks the fish and its random times,
 * and _Play() casts, waits and opens the bite. Enough presses in OnClick(), or the end of the
 * bite, lead to OnResult(), which stops that routine and starts _Result() for the closing
 * animation, the notice and the item. OnExit() then hands control back to the control window.
 * Stop() runs at each of these changes, so that the looping sound, the shown fish and the leader's
 * fishing flag do not carry over.
 */
#include "ui/controls/UIItemControlFishing.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/gathering/FishInfo.h"
#include "data/gathering/FishingPointInfo.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/audio/SoundSource.h"
#include "engine/gui/GuiImage.h"
#include "player/GameUtil.Inventory.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "ui/UIWindowControl.h"
#include "ui/framework/UIWindowManager.h"
#include "world/FishItem.h"
#include "world/GameTimeManager.h"

REGISTER_COMPONENT(UIItemControlFishing);

namespace {

float Now() { return *GameTimeManager::time; }

// After the result the fishing button rests this long, so that taps still meant for the reel do not cast again over
// the notice of what was caught or lost.
constexpr float kResultRestSeconds = 1.5f;

void Show(const Ref<SceneNode>& node, bool shown) {
  if (node) node->SetActive(shown);
}

Vec3 LeaderPos() { return CharManager::LeaderPos(); }

}  // namespace

void UIItemControlFishing::Describe(Schema<UIItemControlFishing>& schema) {
  FIELDS(BtnFishing, BtnClick, RectGage_Timer, GageTimer, RectGage_Click, GageClick);
  OPERATIONS(OnClick);
}

float UIItemControlFishing::RemainTime() const { return EndTime - Now(); }

void UIItemControlFishing::Play(const std::string& fishingPointID) {
  // Cleared first, so that a failed lookup does not leave the previous fish for OnClick() to work
  // on.
  Data = nullptr;
  FPData = FISHING_POINT_INFO::Get(fishingPointID);
  // With no row or no fish the control window has already left the combat panel: hand it back, or the leader stays
  // rooted to the spot.
  const auto endFishing = [] {
    if (const Ref<UIWindowControl> controls = UIWindowControl::This) controls->EndFishing();
  };
  if (!FPData) return endFishing();
  Data = FISH_INFO::Get(FISHING_POINT_INFO::RandSpawnFishID(FPData));
  if (!Data) return endFishing();
  WaitingTime = Rng::Float(Data->WaitingTimeMin, Data->WaitingTimeMax);
  BiteTime = Rng::Float(Data->BiteTimeMin, Data->BiteTimeMax);
  OnPlay();
}

void UIItemControlFishing::OnPlay() {
  ResetUI();
  Stop();
  // The handle is kept because Stop() needs it to end the routine before it has run through.
  CoroutinePlay = UIWindowManager::Inst()->StartRoutine(_Play());
}

void UIItemControlFishing::ResetUI() {
  Show(BtnClick, false);
  Show(BtnFishing, false);
  Show(RectGage_Click, false);
  Show(RectGage_Timer, false);
  if (GageTimer) GageTimer->SetFillAmount(1);
  if (GageClick) GageClick->SetFillAmount(0);
  // Zero tells EachFrame() that no bite is running, so it leaves the timer gauge alone.
  EndTime = 0;
  ClickCount = 0;
}

// Each handle or reference is swapped for an empty one before it is released, so a second call
// finds nothing left to release. That matters because OnResult() and OnExit() both come here
// within one catch. _Play() and _Result() also reach this themselves, so it may stop the routine
// that is running; both make that their last step.
void UIItemControlFishing::Stop() {
  for (RoutineHandle* routine : {&CoroutinePlay, &CoroutineResult}) {
    std::exchange(*routine, {}).Stop();
  }
  if (const Ref<TeamChar> leader = CharManager::LeaderInst()) leader->IsFishing = false;
  if (const Ref<FishItem> item = std::exchange(Item, nullptr)) item->Remove();
  if (const Ref<SoundSource> sound = std::exchange(LoopSound, nullptr)) sound->GetNode().Destroy();
}

Routine UIItemControlFishing::_Play() {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader || !FPData || !Data) co_return;
  Show(BtnFishing, true);
  leader->IsFishing = true;
  leader->SetFlip(FPData->FishingDirection > 0);
  // Standby loops on one track while the cast plays once on another, and the next step waits for
  // the length of the cast clip.
  leader->Play(eAnimClipType::Fishing_StandBy, leader->AnimTrackPlay2(), true, 0.2f);
  PlaySound("S_CHAR_FISHING_START", LeaderPos(), 1.2f);
  PlaySound("S_CHAR_FISHING_START_1", LeaderPos(), 1.65f);
  co_await _PlayOnce_Wait(leader, "Fishing_Start", leader->AnimTrackPlay3(), 0, true);

  LoopSound = SoundManager::PlayLoopSound("S_CHAR_FISHING_ING", LeaderPos(), WaitingTime, 1);
  co_await Seconds{WaitingTime};

  NOTICE::Show(STRING::Get("TXT_FISHING_CLICK"), 0, 0, NOTICE::UsualDuration);
  // The leader is tested again after the waits, since the character may be gone by then.
  if (leader) leader->Play(eAnimClipType::Fishing_Bite, leader->AnimTrackPlay2(), true, 0.2f);
  // The waiting loop is destroyed before the field is reused; otherwise Stop() would have no
  // reference left to end it with.
  if (const Ref<SoundSource> sound = std::exchange(LoopSound, nullptr)) sound->GetNode().Destroy();
  LoopSound = SoundManager::PlayLoopSound("S_CHAR_FISHING_BITTING", LeaderPos(), BiteTime, 0.5f);
  Show(BtnFishing, false);
  Show(BtnClick, true);
  EndTime = Now() + BiteTime;
  Show(RectGage_Timer, true);
  Show(RectGage_Click, true);
  co_await Seconds{BiteTime};
  // Reached only when the bite has run out, because a successful OnClick() stops this routine
  // first.
  OnResult(false);
}

void UIItemControlFishing::EachFrame() {
  // A bite of 4 seconds that starts at 100 on the game clock ends at 104, so at 103 the gauge
  // shows 0.25.
  if (EndTime > 0 && EndTime > Now() && GageTimer && BiteTime > 0) GageTimer->SetFillAmount(RemainTime() / BiteTime);
}

void UIItemControlFishing::OnClick() {
  if (!Data) return;
  const int needed = Data->PushButtonCount;
  // With 5 presses needed, each one adds 0.2 to the gauge and the fifth ends the catch. If none
  // are needed, the first press skips this block, and with it the division by zero, and succeeds
  // at once.
  if (ClickCount < needed) {
    ++ClickCount;
    if (GageClick) GageClick->SetFillAmount(static_cast<float>(ClickCount) / static_cast<float>(needed));
    SoundManager::PlaySound("S_CHAR_FISHING_PUSH", LeaderPos());
  }
  if (ClickCount == needed) OnResult(true);
}

void UIItemControlFishing::OnResult(bool success) {
  // Stop() has to come before the new routine starts, because it also stops whatever
  // CoroutineResult holds.
  Stop();
  ResetUI();
  CoroutineResult = UIWindowManager::Inst()->StartRoutine(_Result(success));
}

Routine UIItemControlFishing::_Result(bool success) {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) co_return;
  co_await _PlayOnce_Wait(leader, "Fishing_Bite_Action", leader->AnimTrackPlay3(), 0.1f, false);
  // Held locally, so the fish shown and the item added come from the same row even if Data is
  // replaced during the waits.
  const Shared<const FishInfo> fish = Data;
  if (success) {
    PlaySound("S_CHAR_FISHING_SUCCESS", LeaderPos(), 0.4f);
    // The fish appears 0.2 seconds into the success clip and is kept in Item, through which Stop()
    // removes it later.
    co_await _PlayOnce_ActionWait(leader, "Fishing_Success", leader->AnimTrackPlay3(), 0.2f,
                                  {this,
                                   [this, leader, fish] {
                                     if (leader)
                                       Item = FishItem::Craete(fish, leader->GetPoint(eCharPointType::Float, true));
                                   }},
                                  0);
  } else {
    PlaySound("S_CHAR_FISHING_FAIL", LeaderPos(), 0.4f);
    co_await _PlayOnce_Wait(leader, "Fishing_Fail", leader->AnimTrackPlay3(), 0.1f, true);
  }
  if (success && fish) {
    NOTICE::Show(STRING::Get("TXT_FISHING_SUCCESS"), 0, 0, NOTICE::UsualDuration);
    NOTICE::Show(ITEM_INFO::GetName(fish->FishItemID, 0, false), 0.5f, 1, 3.5f);
    // The item is given only here, after the success clip, so an OnExit() during the animation
    // ends the catch without it.
    GameUtil::AddItem(fish->FishItemID, 0);
  } else {
    NOTICE::Show(STRING::Get("TXT_FISHING_FAIL"), 0, 0, NOTICE::UsualDuration);
  }
  if (leader) leader->Stop(leader->AnimTrackPlay2(), 0.1f);
  OnExit(kResultRestSeconds);
}

void UIItemControlFishing::OnExit(float restSeconds) {
  Stop();
  if (const Ref<TeamChar> leader = CharManager::LeaderInst()) {
    leader->Stop(leader->AnimTrackPlay2(), 0.1f);
    leader->Stop(leader->AnimTrackPlay3(), 0.1f);
  }
  if (const Ref<UIWindowControl> controls = UIWindowControl::This) controls->EndFishing(restSeconds);
}

// The character and the clip name are taken by value because the routine goes on after the
// caller's own arguments may be gone.
Routine UIItemControlFishing::_PlayOnce_Wait(Ref<BaseChar> character, std::string clip, int track, float mix,
                                             bool once) {
  if (!character) co_return;
  // A name that matches no clip falls back to the enum's zero value, whose length then sets the
  // wait.
  const auto type = EnumFromName<eAnimClipType>(clip).value_or(eAnimClipType{});
  if (once) {
    character->PlayOnce(type, track, mix, 0);
  } else {
    character->Play(type, track, false, mix);
  }
  co_await Seconds{character->GetClipLength(type)};
}

Routine UIItemControlFishing::_PlayOnce_ActionWait(Ref<BaseChar> character, std::string clip, int track,
                                                   float actionDelay, ::Callback<> action, float mix) {
  if (!character) co_return;
  const auto type = EnumFromName<eAnimClipType>(clip).value_or(eAnimClipType{});
  character->PlayOnce(type, track, mix, 0);
  const float length = character->GetClipLength(type);
  co_await Seconds{actionDelay};
  action();
  // Waits out the rest of the clip: with a length of 2 and a delay of 0.2 this is 1.8 seconds, so
  // the whole routine lasts as long as the clip.
  co_await Seconds{length - actionDelay};
}

// The routine for a delayed sound is not among the handles Stop() ends, so the sound is not tied
// to the phase that asked for it.
void UIItemControlFishing::PlaySound(const std::string& clip, Vec3 pos, float delay) {
  if (delay > 0) {
    StartRoutine(_PlaySound(clip, pos, delay));
  } else {
    SoundManager::PlaySound(clip, pos, 1);
  }
}

Routine UIItemControlFishing::_PlaySound(std::string clip, Vec3 pos, float delay) {
  co_await Seconds{delay};
  SoundManager::PlaySound(clip, pos, 1);
}
