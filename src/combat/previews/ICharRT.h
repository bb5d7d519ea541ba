#pragma once

#include "engine/Core.h"

class Camera;
class RenderTexture;
class SkeletonView;

// A character as windows show it: parked far outside the world, with a camera of its own that draws into a texture.
// Every preview is also a component, so a Ref<ICharRT> is a weak handle like any other.
class ICharRT {
 public:
  static constexpr int TextureSize = 1024;

  virtual Ref<SceneNode> GetSceneObject() const = 0;
  Shared<RenderTexture> GetTexture() const;
  virtual void Remove() = 0;
  virtual std::string GetCharID() const = 0;
  // Gives the clip's length in seconds; 0 for one that it cannot play.
  virtual float PlayOnce(std::string_view clip) = 0;
  // Dresses it again, after a change of equipment.
  virtual void Reload() {}
  // False when it has nobody to draw, as for an NPC the squad has not met: a look comes with its first grade.
  virtual bool HasFigure() const { return true; }

  Ref<SceneNode> Node;  // The skeleton hangs here.
  Ref<Camera> Cam;

 protected:
  ~ICharRT() = default;

  void InitRT(int texSize);
  void ReleaseRT();
  // Stands the skeleton before the camera, alone at that depth.
  void Park(Ref<SkeletonView> anim, int index);
  // Moves it, with whatever it has put on since, to the layer that only preview cameras see.
  void ShowToCamera();
  // Each frame: it keeps moving in the windows that pause the game.
  static void IgnorePause(Ref<SkeletonView> anim);
};
