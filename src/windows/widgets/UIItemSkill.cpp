/*
 * Draws a skill either as a tree node, with level and dimming, or as an active skill, with its
 * name. Both Set overloads begin with ResetUI and record the kind in IsActiveSkill, which
 * UpdateColor later consults. A click selects the widget itself and then runs the stored callback.
 * The setters return the widget so that calls can be chained.
 */
#include "windows/widgets/UIItemSkill.h"

#include "data/common/SpriteInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/SkillInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Widgets.h"
#include "presentation/sound/SoundManager.h"

REGISTER_COMPONENT(UIItemSkill);

void UIItemSkill::Describe(Schema<UIItemSkill>& schema) {
  FIELDS(Frame, Active, Line, Icon, Info, Btn);
  OPERATIONS(OnClick);
}

Ref<GuiButton> UIItemSkill::Button() {
  if (!Btn) Btn = GetNode().Get<GuiButton>();
  return Btn;
}

// Clears what an earlier Set or selection left on the widget, because the same one may switch
// between the two kinds. Selected has to be false before UpdateColor runs, or a fresh node would
// get the selected brightness.
void UIItemSkill::ResetUI() {
  Util::SetActive(Frame, false);
  Util::SetActive(Active, false);
  Util::SetAlpha(Icon, 1);
  Selected = false;
  if (Info) Info->Color = Rgba::FromHex(0xF2F2F2);
}

UIItemSkill& UIItemSkill::Set(Shared<const ActiveSkillInfo> data) {
  ResetUI();
  IsActiveSkill = true;
  if (!data) return *this;
  SPRITE_INFO::SetSprite(Icon, data->ActiveSkillIcon);
  if (Info) Info->Text = STRING::Get(data->ActiveSkillName);
  Util::SetActive(Frame, true);
  return *this;
}

UIItemSkill& UIItemSkill::Set(Shared<const SkillTreeInfo> data, int skillLevel, bool checkLv, bool /*checkSkill*/) {
  ResetUI();
  IsActiveSkill = false;
  Level = skillLevel;
  if (!data) return *this;
  const auto skill = SKILL_INFO::Get(data->SkillID);
  if (skill) SPRITE_INFO::SetSprite(Icon, skill->SkillIcon);
  Util::SetActive(Frame, Level > 0);
  if (Info) {
    // A node at level 2 of 5 reads "2/5" when checkLv is true; otherwise the text gives the
    // character level that the node requires.
    Info->Text = checkLv ? Format("{0}/{1}", Level, skill ? skill->SkillMaxLv : 0)
                         : STRING::GetFormat("TXT_LV", data->RequireLv);
  }
  Util::SetActive(Line, data->IsConnect);
  UpdateColor();
  return *this;
}

// Active skills keep the full alpha from ResetUI. For nodes, selection affects just an unlearnt
// icon: 0.8 selected, 0.6 not, and 1 once Level is above 0.
void UIItemSkill::UpdateColor() {
  if (IsActiveSkill) return;
  const bool learnt = Level > 0;
  Util::SetAlpha(Icon, learnt ? 1 : Selected ? 0.8f : 0.6f);
  Util::SetAlpha(Line, learnt ? 1 : 0.6f);
  Util::SetAlpha(Info, learnt ? 1 : 0.6f);
}

UIItemSkill& UIItemSkill::SetAction(::Callback<> callback) {
  Callback = std::move(callback);
  return *this;
}

// Selected is stored before UpdateColor because the icon's alpha depends on it. The button is
// disabled while selected, so a second click cannot run the callback again.
UIItemSkill& UIItemSkill::SetSelect(bool selected) {
  Selected = selected;
  Util::SetActive(Active, selected);
  UpdateColor();
  Util::SetEnable(Button(), !selected);
  return *this;
}

void UIItemSkill::OnClick() {
  SoundManager::PlaySound("S_UI_BT_TAB", 1);
  SetSelect(true);
  Callback();
}
