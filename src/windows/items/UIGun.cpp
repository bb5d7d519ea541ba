#include "windows/items/UIGun.h"

#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "foundation/Util.Drawing.h"
#include "presentation/sprites/GunSprite.h"

REGISTER_COMPONENT(UIGun);

void UIGun::Describe(Schema<UIGun>& schema) { FIELDS(Gun, Img, Cam); }

void UIGun::Set(const std::string& itemID, const std::vector<std::string>& parts) {
  constexpr int TextureSize = 512;
  InitRT(TextureSize);
  if (Gun) {
    Gun->Set(itemID, parts, true);
    Gun->GetNode().SetLocalPosition({-0.5f, 0, 0});
  }
  const auto weapon = WEAPON_INFO::Get(itemID);
  GetNode().SetLocalPosition(weapon ? Vec3(weapon->UIPos.x + 20, weapon->UIPos.y, 0) : Vec3(20, 0, 0));
}

void UIGun::InitRT(int texSize) {
  if (RT) return;
  RT = Util::CreateRenderTexture("CharRT", texSize, texSize, 0);
  if (Cam) Cam->Target = RT;
  FollowScreen();
  if (Img) Img->Texture = RT;
}

// The stage hangs under the canvas and grows with it, so the camera's view grows as much: the gun keeps its place in
// its picture at any size of the screen.
void UIGun::FollowScreen() {
  if (Cam) Cam->OrthographicSize = kViewHalfHeight * GuiCanvas::ScreenScale();
}

void UIGun::ResetRT() {
  if (Cam && Cam->Target == RT) Cam->Target = nullptr;
  if (Img && Img->Texture == RT) Img->Texture = nullptr;
  RT = nullptr;
}
