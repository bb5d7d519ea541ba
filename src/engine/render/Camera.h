#pragma once

#include "engine/Core.h"
#include "engine/render/DrawList.h"

class RenderTexture;

// An orthographic view along +z from its node. Enabled cameras draw every frame: first those with a target texture,
// then those of the screen, each kind by rising Depth. Screen points are pixels of the target from its bottom left.
class Camera : public Component {
 public:
  // Templates give "Layers" and "HiddenLayers" as lists of layer names.
  static void Describe(Schema<Camera>& schema);
  // The enabled camera whose node is tagged "MainCamera", else the first that draws to the screen.
  static Ref<Camera> Main();

  Vec2 PixelSize() const;
  float Aspect() const;
  // The upright rectangle around what it sees.
  Rect2 WorldView() const;
  Vec3 WorldToScreen(Vec3 point) const;  // z becomes the distance in front of the camera
  Vec3 ScreenToWorld(Vec3 point) const;
  // From (-1, -1) at the bottom left of the target and (1, 1) at its top right to the world.
  Affine ViewPlacement() const;

  // Draws into the target texture now, even while disabled.
  void Render();
  // For the renderer: whether a camera with a target texture draws into it this frame, counted as drawn when it does.
  bool TakeTargetFrame();

  float OrthographicSize = 3.6f;  // half the height of the view, in world units
  float NearClip = -100;          // drawables whose node lies outside these distances are not seen
  float FarClip = 100;
  Layers::Mask LayerMask = Layers::All;  // a bit for each node layer that it sees
  int Depth = 0;
  bool Clears = true;  // otherwise it draws over what earlier cameras drew
  Rgba Background{0, 0, 0, 1};
  Shared<RenderTexture> Target;  // empty: the screen
  // A camera with a target texture draws into it once in this many frames: a small picture of a slow scene costs
  // less, and looks the same, when it is not drawn at the screen's rate.
  int DrawInterval = 1;
  // Where something that this camera draws paints opaquely over every sorting layer below CoverLayer: given a
  // rectangle of the world, whether all of it is painted over. A sprite that sorts below the cover and lies wholly
  // under it is not drawn while its page is still only a file, so that no page is loaded for what cannot be seen.
  // Empty: nothing is covered.
  std::function<bool(const Rect2&)> Covers;
  int CoverLayer = 0;

  bool Blur = false;            // blurs the picture of a screen camera; overlays stay sharp
  float VignetteIntensity = 0;  // 0 is off; at 1 the corners are multiplied by the full colour
  Rgba VignetteColor{0, 0, 0, 1};

  void WhenLoaded() override;
  void WhenCopied(const Component& source) override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  std::vector<std::string> layerNames;
  std::vector<std::string> hiddenLayerNames;
  int lastTargetFrame = -1;  // none yet
  ActiveSlot listSlot;
};
