/*
 * Moves the minimap's camera after the player and gives it a small texture, made on first request.
 * UpdateMinMax sets the zoom and works out the limits that keep the view on the map; AfterFrame
 * then eases towards the player within them. The limits are kept between calls, so a new map or
 * view size needs UpdateMinMax again.
 */
#include "world/MinimapCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "player/GameUtil.Camp.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/CameraUtil.h"

REGISTER_COMPONENT(MinimapCamera);

namespace {

constexpr int kTexturePixels = 256;
constexpr int kDepthBits = 16;
constexpr float kRadarSize = 25, kDroneSize = 18, kPlainSize = 12;

}  // namespace

void MinimapCamera::Describe(Schema<MinimapCamera>& schema) {
  schema.Inherit<Component>();
  FIELDS(Cam, Offset, xSmooth);
}

void MinimapCamera::SetPlayer(Ref<SceneNode> player, bool force) {
  Player = player;
  if (force) ForceUpdate();
}

void MinimapCamera::ForceUpdate() {
  if (!IsValid() || !Inst()->Player) return;
  const Vec3 pos = Inst()->Player->Position() + Inst()->Offset;
  Inst()->GetNode().SetPosition({pos.x, pos.y, 0});
}

// The radar outranks the drone skill: 25 when it is on, otherwise 18 with the skill and 12
// without.
float MinimapCamera::GetOrthographicSize() {
  if (const auto world = UIWindowWorldMain::Inst(); world && world->IsRadar()) return kRadarSize;
  return GameUtil::HasDroneSkill(eDroneSkill::Minimap) ? kDroneSize : kPlainSize;
}

void MinimapCamera::UpdateMinMax() { UpdateMinMax(BgManager::RECT_CAM(), GetOrthographicSize()); }

Shared<RenderTexture> MinimapCamera::GetRT() {
  if (!RT) RT = MakeShared<RenderTexture>("MinimapRT", kTexturePixels, kTexturePixels, kDepthBits);
  return RT;
}

void MinimapCamera::UpdateMinMax(Rect2 rect, float orthographicSize) {
  if (!IsValid()) return;
  const Ref<MinimapCamera> self = Inst();
  const Ref<Camera> cam = self->Cam;
  if (!cam) return;
  cam->Target = self->GetRT();
  cam->OrthographicSize = orthographicSize;
  Vec2 view = CameraUtil::ViewSize(cam->OrthographicSize, cam->Aspect());
  // A small map is seen whole, from its middle.
  if (view.x > rect.width || view.y > rect.height) {
    // Half the shorter side. A view of 24 by 24 does not fit a map 30 wide and 20 high, so the
    // size becomes 10.
    cam->OrthographicSize = std::min(rect.width, rect.height) * 0.5f;
    view = CameraUtil::ViewSize(cam->OrthographicSize, cam->Aspect());
  }
  // The limits are for the camera's centre, half a view in from the edges. With x from -15 to 15
  // and a view 20 wide, the centre may move from -5 to 5.
  self->Max = {rect.Right() - view.x / 2, rect.Top() - view.y / 2, 0};
  self->Min = {rect.x + view.x / 2, rect.y + view.y / 2, 0};
  // This jump ignores the limits just set; the next AfterFrame pulls the camera back inside them.
  ForceUpdate();
}

void MinimapCamera::AfterFrame() {
  if (!Player) return;
  const Vec3 current = GetNode().Position();
  const Vec3 target = Player->Position() + Offset;
  // The share of the remaining way covered in this frame: at 5 and a frame of 0.02 seconds, a
  // tenth.
  const float t = xSmooth * Clock::Delta();
  float x = current.x + (target.x - current.x) * t;
  float y = current.y + (target.y - current.y) * t;
  // The upper limit wins when the two cross.
  x = std::min(Max.x, std::max(Min.x, x));
  y = std::min(Max.y, std::max(Min.y, y));
  GetNode().SetPosition({x, y, 0});
}

void MinimapCamera::OnDestroyed() {
  // The camera lets go of the texture before this object gives up its own hold on it.
  if (Cam) Cam->Target = nullptr;
  RT = nullptr;
  Singleton::OnDestroyed();
}
