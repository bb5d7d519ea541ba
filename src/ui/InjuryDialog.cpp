#include "ui/InjuryDialog.h"

#include "combat/BaseChar.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "world/GameTimeManager.h"

REGISTER_COMPONENT(InjuryDialog);

void InjuryDialog::Describe(Schema<InjuryDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Icon, State, Bar, Fill, Gauge, PlayTime);
}

Ref<InjuryDialog> InjuryDialog::Create(Ref<BaseChar> o) {
  const Ref<InjuryDialog> dialog = SpawnDialog<InjuryDialog>();
  if (dialog) dialog->Set(o);
  return dialog;
}

void InjuryDialog::Set(Ref<BaseChar> o) {
  if (!o) return;
  OwnerChar = o;
  EndTime = *GameTimeManager::time + PlayTime;
  SetDialog(o->NodeRef(), {}, {});
  UpdateInfo();
}

void InjuryDialog::UpdateInfo() {
  if (!OwnerChar) return;
  std::string key;
  switch (OwnerChar->InjuryType) {
    case eInjuryType::Slightly:
      key = "TXT_INJURY_SLIGHTLY";
      break;
    case eInjuryType::Seriously:
      key = "TXT_INJURY_SERIOUSLY";
      break;
    case eInjuryType::Fatally:
      key = "TXT_INJURY_FATALLY";
      break;
    case eInjuryType::Dying:
      key = "TXT_INJURY_DYING";
      break;
    default:
      break;
  }
  const Rgba color = GameColor::GetInjury(OwnerChar->InjuryType);
  Icon->Color = color;
  Gauge->Color = color;
  State->Text = key.empty() ? std::string() : Format("<{0}>", STRING::ToStringData(key));
  Util::SetActive(Bar, EndTime > 0);
}

// The downed character turns to dying when the bar runs out, so this plate has to be shown for that to happen.
void InjuryDialog::UpdateTime() {
  if (EndTime == 0) return;
  const float fill = PlayTime > 0 ? std::max(EndTime - *GameTimeManager::time, 0.0f) / PlayTime : 0;
  Fill->SetFillAmount(fill);
  if (fill > 0) return;
  EndTime = 0;
  if (OwnerChar) OwnerChar->PlayDying();
  UpdateInfo();
}

void InjuryDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  const Ref<SceneNode> layer = GetNode().Parent();
  if (!layer || !Owner) return;
  // Each call rises over those before it in the layer's order, which are placed first.
  std::vector<Rect2> earlier;
  for (const Ref<InjuryDialog>& other : OnLayer<InjuryDialog>(*layer)) {
    if (other.Get() == this) break;
    if (other && !other->Removed && other->Owner && other->GetNode().IsActiveInTree()) {
      earlier.push_back(other->MyRect()->ScreenBounds());
    }
  }
  if (const float rise = RiseClearOf(MyRect()->ScreenBounds(), earlier, 2); rise > 0) {
    GetNode().SetPosition(GetNode().Position() + Vec3(0, rise, 0));
  }
  // A member downed on the screen by its top or its side calls in words read whole: the call is moved in from the
  // edge that would cut it, down over her rather than past the top.
  const Vec2 screen = Screen::Size();
  const Vec2 feet = Util::WorldToScreenPoint(Owner->Position());
  if (feet.x < 0 || feet.y < 0 || feet.x > screen.x || feet.y > screen.y) return;
  const Rect2 box = MyRect()->ScreenBounds();
  const Vec2 in(std::max(0.f, -box.x) - std::max(0.f, box.Right() - screen.x), -std::max(0.f, box.Top() - screen.y));
  if (in != Vec2(0)) GetNode().SetPosition(GetNode().Position() + Vec3(in, 0));
}

void InjuryDialog::OnUpdate() {
  BaseDialog::OnUpdate();
  UpdateTime();
}
