/*
 * Keeps enabled cameras in the renderer's list and converts between the world and target pixels.
 * Both conversions and WorldView go through ViewPlacement, which maps the square from -1 to 1 onto
 * the view, so they change together.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Inherit<Component>();
  schema.Field("Layers", &Camera::layerNames);
  schema.Field("HiddenLayers", &Camera::hiddenLayerNames);
  FIELDS(OrthographicSize, NearClip, FarClip, Depth, Clears, Background, Blur, VignetteIntensity, VignetteColor,
         DrawInterval);
}

void Camera::WhenLoaded() {
  LayerMask = layerNames.empty() ? Layers::All : 0;
  for (const std::string& name : layerNames) LayerMask |= Layers::MaskOf(name);
  // Hidden names are taken off last, so a layer in both lists stays hidden.
  for (const std::string& name : hiddenLayerNames) LayerMask &= ~Layers::MaskOf(name);
}

// The mask is not a described field and may have been set since loading, so the copy takes it
// here.
void Camera::WhenCopied(const Component& source) { LayerMask = static_cast<const Camera&>(source).LayerMask; }

void Camera::WhenEnabled() { Renderer::Cameras().Add(*this, listSlot); }

void Camera::WhenDisabled() { Renderer::Cameras().Remove(listSlot); }

Ref<Camera> Camera::Main() {
  Camera *tagged = nullptr, *first = nullptr;
  Renderer::Cameras().ForEach([&](Camera& camera) {
    if (!tagged && camera.GetNode().Tag == "MainCamera") tagged = &camera;
    if (!first && !camera.Target) first = &camera;
  });
  return tagged ? tagged : first;
}

Vec2 Camera::PixelSize() const { return Target ? Target->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Affine Camera::ViewPlacement() const {
  const Quat turn = GetNode().Rotation();
  // A size of 3.6 on a target of 1920 by 1080 gives half axes of 6.4 and 3.6.
  return {turn * Vec3(OrthographicSize * Aspect(), 0, 0), turn * Vec3(0, OrthographicSize, 0), GetNode().Position()};
}

Rect2 Camera::WorldView() const { return ViewPlacement().Around({-1, -1, 2, 2}); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  return ToVec3((ViewPlacement().Inverse()(point) + 1.0f) / 2.0f * PixelSize(), point.z - GetNode().Position().z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ToVec3(ViewPlacement()(Vec2(point) / PixelSize() * 2.0f - 1.0f), point.z + GetNode().Position().z);
}

void Camera::Render() {
  if (Target) Renderer::DrawToTarget(*this);
}

bool Camera::TakeTargetFrame() {
  const int frame = Clock::Frame();
  // With an interval of 3, a draw in frame 10 refuses 11 and 12 and allows 13. A frame number
  // below the last one draws at once.
  if (lastTargetFrame >= 0 && frame >= lastTargetFrame && frame - lastTargetFrame < DrawInterval) return false;
  lastTargetFrame = frame;
  return true;
}
