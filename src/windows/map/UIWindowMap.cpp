/*
 * Shows a picture of the zone with icons over it and lets the player set and delete pins. Show
 * hides the body and asks BgManager for a screenshot; OnScreenShot receives it, fits the body to
 * it and puts the icon update off to the end of the frame. Adding a pin turns the pointer's place
 * on the picture into a world position, while deleting one takes the map and index from the
 * pressed icon. Both change the user's world data and, where that succeeds, end in AfterPinChange.
 */
#include "windows/map/UIWindowMap.h"

#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "ui/NOTICE.h"
#include "ui/UIItemMinimapIcon.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/widgets/UIString.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(UIWindowMap);

namespace {

constexpr Vec2 Reference{1280, 720};
constexpr Vec2 PictureRoom{1100, 630};
constexpr float NoticeSeconds = 4;

// The pins changed: the picture, the overlay's arrows and the minimap follow at once.
void AfterPinChange(UIMinimapIconNode& icons, std::string_view noticeKey) {
  icons.UpdatePins();
  if (BgManager::IsValid()) icons.UpdataIconPos(BgManager::Inst()->ScreenShotCam);
  if (const auto overlay = UIWindowWorldMain::Inst()) overlay->UpdatePin();
  NOTICE::Show(STRING::Get(noticeKey), 0, 0, NoticeSeconds);
}

}  // namespace

void UIWindowMap::Describe(Schema<UIWindowMap>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Body, Tex, PinDescRect, AddPinBtn, IconNode, Title);
  OPERATIONS(OnAddPin);
}

void UIWindowMap::Show() {
  UIWindow::Show();
  IconNode->SetClickCallback({this, &UIWindowMap::OnIconClick});
  // Hidden until OnScreenShot turns it on, so a picture from an earlier opening does not show
  // meanwhile. Without a BgManager no picture is asked for and the body stays hidden.
  Util::SetActive(Body, false);
  if (BgManager::IsValid()) BgManager::Inst()->MakeScreenShot(true, {this, &UIWindowMap::OnScreenShot});
  const bool outdoors = !BgManager::IsInside();
  // Which zone this is: nothing else on the screen says so once the squad has come through a few gates.
  if (Title) {
    const Shared<const ZoneInfo> zone = BgManager::IsValid() ? BgManager::Inst()->ZoneData : nullptr;
    Title->key = outdoors && zone && !zone->ZoneName.empty() ? zone->ZoneName : "TXT_MAP_TITLE";
    Title->UpdateText();
  }
  Util::SetActive(PinDescRect, outdoors);
  AddPinBtn->Interactable = outdoors;
}

void UIWindowMap::OnScreenShot(Shared<Texture> picture) {
  if (!picture) return;
  Tex->Texture = picture;
  Util::SetActive(Body, true);
  UpdateSize();
  StartRoutine(_UpdateIcon());
}

Routine UIWindowMap::_UpdateIcon() {
  co_await EndOfFrame{};
  UpdateIcon();
}

void UIWindowMap::UpdateSize() {
  if (!Tex->Texture || Tex->Texture->Width() <= 0 || Tex->Texture->Height() <= 0) return;
  const Vec2 size = Tex->Texture->Size();
  // The smaller ratio keeps both sides within the room: 1920 x 1080 gives min(0.573, 0.583), so
  // about 1100 x 619. A smaller picture is scaled up, as 550 x 315 doubles.
  const float s = std::min(PictureRoom.x / size.x, PictureRoom.y / size.y);
  Body->SetSize(size * s);
}

void UIWindowMap::UpdateIcon() {
  IconNode->UpdateMaterial();
  IconNode->Refresh();
  if (BgManager::IsValid()) IconNode->UpdataIconPos(BgManager::Inst()->ScreenShotCam);
  Tex->Material = IconNode->Mat;
}

Vec2 UIWindowMap::ToScreenSize(Vec2 source) {
  return {source.x / static_cast<float>(Screen::Width()) * Reference.x,
          source.y / static_cast<float>(Screen::Height()) * Reference.y};
}

void UIWindowMap::OnAddPin() {
  // The touch is read against where the picture really is on the screen, so that a canvas wider than the reference
  // (a long phone) puts the pin under the finger too.
  const Rect2 picture = Body->ScreenBounds();
  if (picture.width <= 0 || picture.height <= 0) return;
  // Measured from the centre, so it runs from -0.5 to 0.5 across the picture. A press a quarter of
  // the width right of centre gives 0.25; with a camera rectangle 40 wide centred on 10, that is x
  // = 20.
  const Vec2 fraction = (Input::PointerPosition() - picture.Center()) / picture.Size();
  const Rect2 cam = BgManager::RECT_CAM();
  const Vec2 pos = cam.Center() + fraction * cam.Size();
  const auto world = USER::Data()->World;
  if (!world || !world->AddPin(BgManager::CurMapID(), pos)) return;
  AfterPinChange(*IconNode, "TXT_UI_MSG_MAPTARGET_ADD");
}

void UIWindowMap::OnIconClick(Ref<UIItemMinimapIcon> item) {
  const auto pin = item.As<UIItemPinMinimapIcon>();
  // An icon that is no pin fails the cast, and its press does nothing here.
  if (!pin || !pin->Data()) return;
  const auto world = USER::Data()->World;
  if (!world || !world->DelPin(pin->Data()->MapID, pin->Data()->Index)) return;
  AfterPinChange(*IconNode, "TXT_UI_MSG_MAPTARGET_DELETE");
}
