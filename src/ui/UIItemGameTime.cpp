/*
 * Draws the field's clock from the user's game time. The time left is written again each frame,
 * while the icon changes only through UpdateDay, which leaves it as it was when there is no game
 * time.
 */
#include "ui/UIItemGameTime.h"

#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Time.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/story/UserTutorial.h"

REGISTER_COMPONENT(UIItemGameTime);

void UIItemGameTime::Describe(Schema<UIItemGameTime>& schema) { FIELDS(DayIcon, TimeText); }

void UIItemGameTime::UpdateDay() {
  const auto time = USER::Data()->GameTime;
  if (!time) return;
  switch (time->Type) {
    case eDayType::Day:
      SPRITE_INFO::SetSprite(DayIcon, "UI_Icon_W_Sun");
      break;
    case eDayType::Night:
      SPRITE_INFO::SetSprite(DayIcon, "UI_Icon_W_MoonStar");
      break;
  }
}

void UIItemGameTime::EachFrame() {
  // The lost map is asked first and shows a fixed text, whatever time is running.
  if (USER::Tutorial()->IsLostMap()) {
    TimeText->Text = "0-:-5";
  } else if (const auto time = USER::Data()->GameTime) {
    TimeText->Text = Util::GetTimeText_MS(time->RemainTime);
  }
}
