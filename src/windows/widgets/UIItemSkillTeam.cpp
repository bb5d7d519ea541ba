/*
 * Shows a squad member on a tab with its unspent skill points. Set stores the character and fills
 * in the portrait and name; UpdateName can then be called alone once points have been spent.
 */
#include "windows/widgets/UIItemSkillTeam.h"

#include "combat/TeamChar.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "foundation/Extension.Text.h"
#include "player/squad/UserChar.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemSkillTeam);

void UIItemSkillTeam::Describe(Schema<UIItemSkillTeam>& schema) { FIELDS(Char, Name, MyToggle); }

void UIItemSkillTeam::Set(Ref<TeamChar> c) {
  if (!MyToggle) MyToggle = GetNode().Get<GuiToggle>();
  GetNode().SetActive(true);
  MyChar = c;
  if (!c) return;
  if (Char) Char->SetPublic(c->CharID(), false);
  UpdateName();
}

void UIItemSkillTeam::UpdateName() {
  if (!MyChar || !Name) return;
  // A character without UserCharData counts as having 0 points. Just the number is coloured, so 3
  // points give "Name (3)" with the 3 highlighted.
  const int points = MyChar->UserCharData ? MyChar->UserCharData->RemainSkillPoint() : 0;
  const std::string_view color = points > 0 ? "#FFF26B" : "#FFFFFF";
  Name->Text = Format("{0} ({1})", MyChar->GetName(), Extension::GetColorText(std::to_string(points), color));
}
