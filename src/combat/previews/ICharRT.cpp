/*
 * Handles what the previews share: the texture that the camera draws into, the place where the
 * figure stands, and its clock. InitRT and ReleaseRT form a pair round the life of the texture.
 */
#include "combat/previews/ICharRT.h"

#include "engine/anim/SkeletonView.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/Extension.Scene.h"

Shared<RenderTexture> ICharRT::GetTexture() const { return Cam->Target; }

void ICharRT::InitRT(int texSize) {
  // A texture that is still there is kept, whatever `texSize` says.
  if (!Cam->Target) Cam->Target = MakeShared<RenderTexture>("CharRT", texSize, texSize);
  Cam->SetComponentEnabled(true);
}

void ICharRT::ReleaseRT() {
  Cam->SetComponentEnabled(false);  // Without a target it would draw to the screen.
  // The camera lets go of the texture before it is unloaded.
  if (const auto texture = std::exchange(Cam->Target, {})) texture->Unload();
}

void ICharRT::Park(Ref<SkeletonView> anim, int index) {
  if (anim) {
    anim->GetNode().SetParent(Node);
    Extension::ResetLocal(anim);
  }
  Extension::ResetLocal(GetSceneObject());
  GetSceneObject()->SetPosition({-1000, -1000, index});
  ShowToCamera();
}

void ICharRT::ShowToCamera() { Extension::SetLayer(GetSceneObject(), Layers::Id("CharUI"), true); }

void ICharRT::IgnorePause(Ref<SkeletonView> anim) {
  // Only a full stop counts: at a scale of 0.5 the preview slows down with the game.
  if (anim) anim->Unscaled = Clock::Scale() == 0;
}
