#include "ui/ChatDialog.h"

#include "combat/TeamChar.h"
#include "engine/anim/KeyframePlayer.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/GuiToggle.h"
#include "monsters/EnemyChar.h"
#include "world/DropItemBox.h"

ChatDialogData ChatDialogData::Create(eChatDialogType, std::string, float, std::optional<Rgba>) {
  NotBuilt();
  return {};
}
std::vector<ChatDialogData> ChatDialogData::CreateTextList(const std::vector<std::string>&) {
  NotBuilt();
  return {};
}
void ChatDialog::Play(Ref<BaseChar>, ChatDialogData, Vec3) { NotBuilt(); }
void ChatDialog::Play(Ref<BaseChar>, std::vector<ChatDialogData>, Vec3) { NotBuilt(); }
Ref<ChatDialog> ChatDialog::Create(Ref<SceneNode>, std::vector<ChatDialogData>, Vec3) {
  NotBuilt();
  return {};
}
void ChatDialog::Play(std::vector<ChatDialogData>) { NotBuilt(); }
void ChatDialog::Adjust() { NotBuilt(); }
void ChatDialog::Init() { NotBuilt(); }
void ChatDialog::Show(Vec2, float) { NotBuilt(); }
void ChatDialog::Close(float, ::Callback<>) { NotBuilt(); }
void ChatDialog::OnNext() { NotBuilt(); }
void ChatDialog::CloseForce() { NotBuilt(); }
void ChatDialog::OnUpdate() { NotBuilt(); }
void ChatDialog::RemovePooly() { NotBuilt(); }
bool ChatDialog::IsLeft() const {
  NotBuilt();
  return {};
}
bool ChatDialog::IsTop() const {
  NotBuilt();
  return {};
}
void ChatDialog::Build() { NotBuilt(); }
void ChatDialog::StopTweens() { NotBuilt(); }

REGISTER_COMPONENT(ChatDialog);

void ChatDialog::Describe(Schema<ChatDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Bg, ContentsText, ContentsImage, Layout, Tail_TL, Tail_TR, Tail_BL, Tail_BR, IsBuild, Duration);
}
