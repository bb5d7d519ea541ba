#include "ui/ChatDialog.h"

#include "combat/BaseChar.h"
#include "data/common/SpriteInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Camera.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "monsters/NPC.h"
#include "ui/DropItemDialog.h"
#include "ui/EnemyDialog.h"
#include "ui/InjuryDialog.h"
#include "ui/TeamDialog.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(ChatDialog);

PerRun<std::vector<Ref<ChatDialog>>> ChatDialog::List;

ChatDialogData ChatDialogData::Create(eChatDialogType type, std::string value, float scale, std::optional<Rgba> color) {
  return {type, std::move(value), scale, color.value_or(Rgba::White)};
}

std::vector<ChatDialogData> ChatDialogData::CreateTextList(const std::vector<std::string>& values) {
  std::vector<ChatDialogData> pages;
  for (const std::string& value : values) pages.push_back(CreateText(value));
  return pages;
}

void ChatDialog::Describe(Schema<ChatDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Bg, ContentsText, ContentsImage, Layout, Tail_TL, Tail_TR, Tail_BL, Tail_BR, Duration);
}

void ChatDialog::Play(Ref<BaseChar> c, ChatDialogData buildData, Vec3 offset) {
  Play(c, std::vector{std::move(buildData)}, offset);
}

void ChatDialog::Play(Ref<BaseChar> c, std::vector<ChatDialogData> buildDatas, Vec3 offset) {
  if (!c) return;
  const Ref<SceneNode> owner = c->NodeRef();
  const auto create = [c, owner, buildDatas = std::move(buildDatas), offset] {
    // The old bubble takes a moment to shrink, and the speaker may have gone meanwhile.
    if (c && c->IsValid()) Create(owner, buildDatas, c->LocalCenter + offset);
  };
  std::erase(*List, nullptr);
  for (const Ref<ChatDialog>& bubble : *List) {
    if (bubble->Owner != owner) continue;
    bubble->Close(0, {bubble, [bubble, create] {
                        bubble->RemovePooly();
                        create();
                      }});
    return;
  }
  create();
}

Ref<ChatDialog> ChatDialog::Create(Ref<SceneNode> owner, std::vector<ChatDialogData> buildDatas, Vec3 offset) {
  const Ref<ChatDialog> bubble = SpawnDialog<ChatDialog>();
  if (!bubble) return nullptr;
  bubble->SetDialog(owner, offset, {});
  bubble->Play(std::move(buildDatas));
  List->push_back(bubble);
  return bubble;
}

void ChatDialog::Play(std::vector<ChatDialogData> buildDatas) {
  UpdatePos();
  if (!buildDatas.empty())
    Datas.assign(std::make_move_iterator(buildDatas.begin()), std::make_move_iterator(buildDatas.end()));
  IsBuild = !Datas.empty();
  Adjust();
}

void ChatDialog::Adjust() {
  MyRect()->SetPivot(Vec2(0, 0));
  const Vec3 scale = Owner ? Owner->LocalScale() : Vec3(1);
  Offset.x += 0.5f * scale.x;
  Offset.y += 0.4f * scale.y;
}

void ChatDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  RiseOverPlates();
}

// Beside the head it would cover its speaker's plate, and its neighbours' in a file or a ring: it rises over every
// squad member's plate that it meets, every monster's, every call for help and every older bubble, each rise perhaps
// onto a higher one. An older bubble's place never depends on a younger one's, so a crowd of them settles into a
// stair. Where it reaches only under the end of its speaker's own plate, it steps out from under that end instead:
// risen over the plate it would meet the names of things that stand just over the plates, and climb over those too,
// far above her head.
void ChatDialog::RiseOverPlates() {
  constexpr float kPlateGap = 2;  // screen pixels
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer) return;
  Rect2 outline = Outline();
  float aside = 0;
  std::vector<Rect2> obstacles;
  for (const Ref<TeamDialog>& plate : OnLayer<TeamDialog>(*layer)) {
    if (!plate || plate->Removed || !plate->GetNode().IsActiveInTree()) continue;
    const Rect2 box = plate->MyRect()->ScreenBounds();
    if (Owner && plate->Owner == Owner && box.Overlaps(outline)) {
      const float right = box.Right() + kPlateGap - outline.x, up = box.Top() + kPlateGap - outline.y;
      if (right < up) aside = right;
    }
    obstacles.push_back(box);
  }
  outline.x += aside;
  // And over the monsters' plates about her in a fight, which it would hide in part.
  for (const Ref<EnemyDialog>& plate : OnLayer<EnemyDialog>(*layer)) {
    if (plate && !plate->Removed && plate->Owner && plate->GetNode().IsActiveInTree())
      obstacles.push_back(plate->MyRect()->ScreenBounds());
  }
  // And over the call for help of one downed beside her, which would be read through it.
  for (const Ref<InjuryDialog>& call : OnLayer<InjuryDialog>(*layer)) {
    if (call && !call->Removed && call->Owner && call->GetNode().IsActiveInTree()) obstacles.push_back(call->Shown());
  }
  for (const Ref<ChatDialog>& older : *List) {
    if (older.Get() == this) break;
    if (older && !older->Removed && older->GetNode().IsActiveInTree()) obstacles.push_back(older->Outline());
  }
  // And over the names of things: a box on the ground, a kit, a workbench.
  for (const Ref<DropItemDialog>& name : OnLayer<DropItemDialog>(*layer)) {
    if (name && !name->Removed && name->GetNode().IsActiveInTree()) obstacles.push_back(name->MyRect()->ScreenBounds());
  }
  if (BgManager::IsValid()) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (const auto name = npc ? npc->NameOnScreen() : std::nullopt) obstacles.push_back(*name);
    }
  }
  const float rise = RiseClearOf(outline, obstacles, kPlateGap);
  if (rise > 0 || aside > 0) GetNode().SetPosition(GetNode().Position() + Vec3(aside, std::max(rise, 0.f), 0));
}

// The bubble with its tail, on the screen.
Rect2 ChatDialog::Outline() const {
  Rect2 bubble = MyRect()->ScreenBounds();
  for (const Ref<SceneNode>& tail : {Tail_TL, Tail_TR, Tail_BL, Tail_BR}) {
    if (!tail || !tail->IsActiveSelf()) continue;
    const Rect2 box = tail->Get<GuiRect>()->ScreenBounds();
    bubble = Rect2::Between(glm::min(bubble.Min(), box.Min()), glm::max(bubble.Max(), box.Max()));
  }
  return bubble;
}

void ChatDialog::Init() {
  BaseDialog::Init();
  StopTweens();
  IsBuild = false;
  Datas.clear();
  Util::SetActive(ContentsText, false);
  Util::SetActive(ContentsImage, false);
}

void ChatDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  if (IsBuild) Build();
}

void ChatDialog::Build() {
  IsBuild = false;
  if (Datas.empty()) return;
  const ChatDialogData page = std::move(Datas.front());
  Datas.pop_front();
  Bg->PixelsPerUnit = 1;
  const auto showImage = [this](std::string_view sprite, float scale, Rgba color) {
    Util::SetActive(ContentsText, false);
    Util::SetActive(ContentsImage, true);
    SPRITE_INFO::SetSprite(ContentsImage, sprite, true);
    Extension::SetSize(ContentsImage, Extension::GetSize(ContentsImage) * scale);
    ContentsImage->Color = color;
  };
  switch (page.Type) {
    case eChatDialogType::Image:
      Duration = 3;
      showImage(page.Value, page.Scale, page.Color);
      Show(Vec2(90, 85), 0.8f);
      break;
    case eChatDialogType::Text:
      Bg->PixelsPerUnit = 2;
      Duration = 1.75f;
      Util::SetActive(ContentsImage, false);
      Util::SetActive(ContentsText, true);
      ContentsText->Text = page.Value;
      Extension::ForceMeshUpdate(ContentsText->Rect());
      Show(Vec2(ContentsText->PreferredWidth() + 25, 40), 1);
      break;
    default:
      Duration = 3;
      showImage("UI_Icon_W_Speech", 0.4f, Rgba::Black);
      Show(Vec2(90, 85), 0.7f);
      break;
  }
}

void ChatDialog::Show(Vec2 size, float toScale) {
  MyRect()->SetSize(size);
  GetNode().SetLocalScale(Vec3(0));
  StopTweens();
  ScaleTween = Tween::Scale(NodeRef(), Vec3(toScale), 0.2f).Then({this, [this] {
                                                                    Close(Duration, {this, &ChatDialog::OnNext});
                                                                  }});
}

void ChatDialog::Close(float delay, ::Callback<> callback) {
  IsBuild = false;
  StopTweens();
  ScaleTween = Tween::Scale(NodeRef(), Vec3(0), 0.1f).Delay(delay).Then(std::move(callback));
}

void ChatDialog::OnNext() {
  if (!Datas.empty()) return Play({});
  Close(Duration, {this, &ChatDialog::RemovePooly});
}

void ChatDialog::CloseForce() {
  IsBuild = false;
  StopTweens();
  RemovePooly();
}

// A pooled bubble keeps its node, so its tweens would go on into its next life.
void ChatDialog::RemovePooly() {
  StopTweens();
  BaseDialog::RemovePooly();
  std::erase(*List, this);
}

void ChatDialog::StopTweens() {
  ScaleTween.Kill();
  Tween::KillAllOf(NodeRef());
}

bool ChatDialog::IsLeft() const {
  if (!Owner) return false;
  const Box3 view = Util::GetCameraBounds(Camera::Main());
  return Owner->Position().x + Offset.x < view.center.x + 0.2f * view.size.x;
}

bool ChatDialog::IsTop() const {
  if (!Owner) return false;
  const Box3 view = Util::GetCameraBounds(Camera::Main());
  return Owner->Position().y + Offset.y > view.center.y + 0.2f * view.size.y;
}
