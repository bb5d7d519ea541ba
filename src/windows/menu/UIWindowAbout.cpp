/*
 * Fills the credits lines with icons and texts, stamps them down one after another, and keeps a
 * title object up while the window is open. OnShow numbers the UIItemAbout nodes from zero, and
 * that number picks the icon, both text keys and the delay. Close drops the title before the base
 * class closes.
 */
#include "windows/menu/UIWindowAbout.h"

#include "data/common/SpriteInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Util.Tweens.h"
#include "foundation/startup/TitleBG.h"

REGISTER_COMPONENT(UIItemAbout);
REGISTER_COMPONENT(UIWindowAbout);

namespace {

constexpr float Step = 0.15f;
// Matched to the lines by position; at() throws for a sixth line.
constexpr std::array Icons = {"UI_Icon_W_PD", "UI_Icon_W_Program", "UI_Icon_W_Art", "UI_Icon_W_Animation",
                              "UI_Icon_W_Desgin"};

}  // namespace

void UIItemAbout::Describe(Schema<UIItemAbout>& schema) { FIELDS(Icon, Title, Name, Group); }

void UIItemAbout::Set(std::string_view icon, const std::string& title, const std::string& name) {
  SPRITE_INFO::SetSprite(Icon, icon);
  Title->Text = title;
  Name->Text = name;
}

void UIItemAbout::Play(float delay) {
  Extension::DOFade(Group, 0, 1, Step, true).Delay(delay);
  Util::PlayTweenScale(this, Vec3(2), Vec3(1), Step, delay).Unscaled();
}

void UIWindowAbout::Describe(Schema<UIWindowAbout>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Group, TouchBtn);
  OPERATIONS(OnTouch);
}

void UIWindowAbout::OnShow() {
  UIWindow::OnShow();
  Group->Alpha = 1;  // A fade-out may have left it clear.
  for (int i = 0; const auto& item : GetNode().GetAllBelow<UIItemAbout>(Among::All)) {
    item->Set(Icons.at(i), STRING::Get(Format("TXT_ABOUT_DESC_{0}", i + 1)),
              STRING::Get(Format("TXT_ABOUT_NAME_{0}", i + 1)));
    // Each line starts as the one before it ends: 0, 0.15, 0.3 seconds and so on. The increment
    // stands here, after Set has used the old value.
    item->Play(Step * static_cast<float>(i++));
  }
  MyTitle = Templates::Instantiate("Title/TitleBG")->Get<TitleBG>();
  MyTitle->Play(false);
}

void UIWindowAbout::Close() {
  Util::Destroy(std::exchange(MyTitle, {}));
  UIWindow::Close();
}

Routine UIWindowAbout::_EnableTouch() {
  co_await RealSeconds{1};
  TouchBtn->Interactable = true;
}

Routine UIWindowAbout::_PlayClose() {
  constexpr float Fade = 0.4f;
  // Starting from the present alpha avoids a jump if the group is already partly clear.
  Extension::DOFade(Group, Group->Alpha, 0, Fade, true);
  co_await RealSeconds{Fade};
  Close();
}
