#include "ui/MasteryUpDialog.h"

#include "combat/BaseChar.h"
#include "data/items/ItemInfo.h"
#include "data/texts/TextData.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Text.h"
#include "monsters/NPC.h"
#include "ui/ChatDialog.h"
#include "ui/DropItemDialog.h"
#include "ui/HudCover.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(MasteryUpDialog);

void MasteryUpDialog::Describe(Schema<MasteryUpDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Msg, Group, MoveTween);
}

Ref<MasteryUpDialog> MasteryUpDialog::Create(Ref<BaseChar> c, const std::string& weaponID) {
  const Ref<MasteryUpDialog> dialog = SpawnDialog<MasteryUpDialog>();
  if (dialog) dialog->Set(c, weaponID);
  return dialog;
}

void MasteryUpDialog::Set(Ref<BaseChar> c, const std::string& weaponID) {
  constexpr float FadeTime = 0.3f, StayTime = 2;
  Init();
  SetDialog(c ? c->NodeRef() : nullptr, {}, {});
  Msg->Text = STRING::GetFormat(
      "TXT_MASTERY_UP", Extension::GetColorText(ITEM_INFO::GetName(weaponID, 0, false), std::string_view("#FFF26B")));
  if (MoveTween && !MoveTween->Clips.empty()) MoveTween->Play(MoveTween->Clips.front().Name);
  FadeIn.Kill();
  FadeOut.Kill();
  Group->Alpha = 0;
  FadeIn = Tween::Alpha(Group, 1, FadeTime);
  // Cleared with the dialog layer meanwhile, it is back in the pool already.
  FadeOut = Tween::Alpha(Group, 0, FadeTime).Delay(StayTime).Then({this, [this] {
                                                                     if (!Removed) RemovePooly();
                                                                   }});
}

void MasteryUpDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer || !Owner || !Msg) return;
  std::vector<Rect2> obstacles = SquadPlates();
  for (const Ref<ChatDialog>& bubble : OnLayer<ChatDialog>(*layer)) {
    if (bubble && !bubble->Removed && bubble->GetNode().IsActiveInTree()) obstacles.push_back(bubble->Outline());
  }
  // And over the names of the boxes on the ground and of the map's people and things, which are drawn over it.
  for (const Ref<DropItemDialog>& name : OnLayer<DropItemDialog>(*layer)) {
    if (name && !name->Removed && name->GetNode().IsActiveInTree()) obstacles.push_back(name->MyRect()->ScreenBounds());
  }
  if (BgManager::IsValid()) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (const auto name = npc ? npc->NameOnScreen() : std::nullopt) obstacles.push_back(*name);
    }
  }
  const float rise = RiseClearOf(Msg->Rect()->ScreenBounds(), obstacles, 2);
  if (rise > 0) GetNode().SetPosition(GetNode().Position() + Vec3(0, rise, 0));
  // Its group fades it in and out, so it gives way to the HUD through its own colour.
  Msg->Color.a = HudCover::Covers(Msg->Rect()->ScreenBounds()) ? 0.f : 1.f;
}
