#pragma once

#include "combat/BaseChar.h"
#include "combat/previews/ICharRT.h"
#include "engine/render/Camera.h"
#include "foundation/Extension.Skeleton.h"

// Turns a fighting character into a preview: it keeps the looks, and never thinks, fights or shows in the world.
template <std::derived_from<BaseChar> Char>
class CharPreview : public Char, public ICharRT {
 public:
  static void Describe(Schema<CharPreview>& schema) {
    schema.template Inherit<Char>();
    schema.Field("Node", &CharPreview::Node);
    schema.Field("Cam", &CharPreview::Cam);
  }

  Ref<SceneNode> GetSceneObject() const override { return this->NodeRef(); }
  std::string GetCharID() const override { return this->CharID(); }
  using Char::PlayOnce;
  float PlayOnce(std::string_view clip) override {
    BaseChar::PlayOnce(clip, 1, 0, 0);
    return this->GetClipLength(clip);
  }
  void Remove() override {
    ReleaseRT();
    Char::Remove();
  }
  void EachFrame() override { IgnorePause(this->Anim); }

  void LoadDialog() override {}
  void LoadShadow() override {}
  void LoadCollider() override {}
  void LoadAimAxis(float) override {}
  void OnCameraIn() override {}
  void ReloadAI(bool) override {}
  void SetTarget(Ref<BaseObject>) override {}
  void OnDamage(Ref<Projectile>, int, eHitType) override {}
  bool OnDamage(Ref<BaseObject>, Ref<Projectile>, int, eHitType) override { return false; }
  void OnDie(Ref<BaseObject>, eHitType, float) override {}
  void UpdateAnimBase() override {}
  void UpdateStat(bool, bool) override {}

 protected:
  // The last step of loading. Each begins at a time of its own, so that a row of them does not breathe as one.
  void StandAtEase(int index) {
    ICharRT::Park(this->Anim, index);
    this->StopAll(0);
    Extension::PlayRand(this->Anim, this->GetAnimClip(eAnimClipType::Idle_NC), this->AnimTrackBase(), true);
  }
};
