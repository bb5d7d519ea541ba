#include "monsters/NPC.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/TeamChar.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Templates.h"
#include "engine/text/WorldText.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Drawing.h"
#include "foundation/Util.Screen.h"
#include "monsters/Monster_PC_Aircraft.h"
#include "monsters/NPCAnim.h"
#include "monsters/NPCPrefab.h"
#include "monsters/NPCTeam.h"
#include "player/USER.h"
#include "player/UserNPC.h"
#include "player/squad/UserChar.h"
#include "presentation/FontManager.h"
#include "ui/BaseDialog.h"
#include "ui/FieldPlates.h"
#include "ui/HudCover.h"
#include "ui/InteractionDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/InteractionObj.h"

REGISTER_COMPONENT(NPC);

namespace {

constexpr float kTalkRadius = 1.5f;
// The name stands over the body, and the talk marker over the name: a squad member come to talk stands south of it,
// where a name on the ground would lie over the member's plate.
constexpr float kNameRise = 0.34f;   // from the top of the body to the middle of the name
constexpr float kMarkerLift = 44.f;  // reference pixels from the top of the body to the talk marker, at first
constexpr float kMarkerGap = 4.f;    // reference pixels from the name to the talk marker above it
// Reference pixels that a thing's name may rise clear of the squad: over one member and her plate, not over a whole
// file of them, where it would float apart and be read as no one's.
constexpr float kFarthestRise = 128.f;
constexpr float kCraftReturnTime = 0.8f;  // seconds a landing pad's craft takes to fade back in

Ref<UIMinimapIconNode> Minimap() {
  const auto overlay = UIWindowWorldMain::Inst();
  return overlay ? overlay->Minimap : nullptr;
}

}  // namespace

void NPC::Describe(Schema<NPC>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(Name, Col, Interaction, Shadow);
}

Ref<NPC> NPC::Create(const std::string& npcID, Vec3 pos, bool flip) {
  const Ref<NPC> npc = ObjectPool::Spawn<NPC>(pos, ObjectManager::Node(), true);
  if (npc) npc->Set(npcID, flip);
  return npc;
}

void NPC::Init() {
  BaseObject::Init();
  if (Interaction) Interaction->GetNode().SetLocalPosition({});
  Data = nullptr;
  IsFlip = false;
  CalledCraft = nullptr;
  if (Name) {
    if (FontManager::IsValid()) Name->Font = FontManager::CurFont();
    Name->GetNode().SetActive(false);
  }
}

void NPC::Set(const std::string& npcID, bool flip) {
  Init();
  Data = NPC_INFO::Get(npcID);
  if (!Data) {
    if (Col) Col->GetNode().SetActive(false);
    if (Interaction) Interaction->GetNode().SetActive(false);
    if (Shadow) Shadow->GetNode().SetActive(false);
    return;
  }
  IsFlip = flip;
  LocalTop = {0, Data->Height, 0};
  UpdateResource();
  UpdateName();
  UpdateMoveCol();
  SetScale(Data->Scale);
  if (Interaction) {
    Interaction->GetNode().SetActive(Data->IsInteraction);
    if (Data->IsInteraction) Interaction->Init(this, eInteractionType::NPC, kTalkRadius);
  }
}

void NPC::UpdateName() {
  if (!Name) return;
  const bool show = Data && Data->ShowName;
  if (show) {
    Name->Text = STRING::Get(Data->NPCName);
    Name->GetNode().SetLocalPosition({0, Data->Height + kNameRise, 0});
  }
  Name->GetNode().SetActive(show);
}

void NPC::PrefetchHook() const {
  Name.Prefetch();
  __builtin_prefetch(Data.Get());
}

void NPC::AfterFrame() {
  if (!Name || !Name->GetNode().IsActiveInTree() || !Data) return;
  // A workbench or a kit by which the leader stands would lay its name over hers, and one she stands behind over her:
  // either way it would be read as hers, so the name rises clear. A person's name lifted over a bunched squad would
  // float over someone else: where the squad's plates or figures take the place over their head, it goes under their
  // feet; so does a thing's, where it would rise further than over one member, or past the top of the screen, where
  // it would be cut.
  // By the screen's side it is moved in first, so that it rises clear of what stands where it is read.
  const Vec2 screen = Screen::Size();
  const float pixelsAcross = Util::WorldToScreenPoint(Vec3(1, 0, 0)).x - Util::WorldToScreenPoint(Vec3()).x;
  float inward = 0;  // world units
  const auto place = [&](float height) {
    Name->GetNode().SetLocalPosition({0, height, 0});
    if (inward != 0) Name->GetNode().Move(Vec3(inward, 0, 0));
  };
  place(Data->Height + kNameRise);
  if (const auto first = NameOnScreen(); first && screen.x > 0 && screen.y > 0 && pixelsAcross > 0) {
    const Vec2 feet = Util::WorldToScreenPoint(GetNode().Position());
    const Vec2 middle = (feet + Vec2(first->Center().x, first->y)) / 2.f;
    if (middle.x >= 0 && middle.y >= 0 && middle.x <= screen.x && middle.y <= screen.y) {
      inward = (std::max(0.f, -first->x) - std::max(0.f, first->Right() - screen.x)) / pixelsAcross;
      place(Data->Height + kNameRise);
    }
  }
  const auto shown = NameOnScreen();
  // The squad's figures and its plates as they are laid out this frame, wherever they were drawn in the last.
  const std::vector<Rect2> squad = shown ? FieldPlates::Squad() : std::vector<Rect2>();
  const bool person =
      Data->NPCResourceType == eNPCResourceType::Anim || Data->NPCResourceType == eNPCResourceType::Char;
  float rise = shown ? BaseDialog::RiseClearOf(*shown, squad, 2) : 0;
  // Past the top of the screen, risen there or standing there over a head just under it, the name would be cut.
  const float feetY = Util::WorldToScreenPoint(GetNode().Position()).y;
  const bool pastTop = shown && shown->Top() + rise > screen.y && (rise > 0 || (feetY >= 0 && feetY <= screen.y));
  const bool underFeet = (rise > 0 && (person || rise > kFarthestRise * GuiCanvas::ScreenScale())) || pastTop;
  const Ref<InteractionDialog> marker = Interaction ? Interaction->MyDialog.Lock() : nullptr;
  const bool marked = marker && marker->Owner && marker->GetNode().IsActiveInTree();
  // Under the feet the talk marker stands beside the name, centred on it: the one and the other, side by side.
  const auto withMarker = [&](const Rect2& name) {
    if (!marked || screen.x <= 0 || screen.y <= 0) return name;
    const Rect2 mark = marker->MyRect()->ScreenBounds();
    const Vec2 min(name.x, std::min(name.y, name.Center().y - mark.height / 2));
    const Vec2 max(name.Right() + kMarkerGap * screen.x / Util::DesignSize.x + mark.width,
                   std::max(name.Top(), name.Center().y + mark.height / 2));
    return Rect2::Between(min, max);
  };
  // Under the feet it still keeps off a plate that went under its owner's feet there, below it, and so does the
  // marker beside it, which is taller than the name and would reach up over that plate.
  if (underFeet) {
    rise = feetY - kMarkerGap - shown->Top();
    rise -= BaseDialog::SinkClearOf(withMarker(shown->Moved({0, rise})), squad, 2);
  }
  if (rise != 0) {
    const float pixelsPerUnit = Util::WorldToScreenPoint(Vec3(0, 1, 0)).y - Util::WorldToScreenPoint(Vec3()).y;
    const float scale = std::abs(GetNode().WorldScale().y);
    if (pixelsPerUnit > 0 && scale > 0) place(Data->Height + kNameRise + rise / pixelsPerUnit / scale);
  }
  std::optional<Rect2> now = NameOnScreen();
  // A thing that stands mostly below or beside the screen shows no name either: at the screen's edge, by the stick or a
  // button, a name with nothing under it to be seen is read as the HUD's. One that stands on the screen near its side
  // keeps its whole name on the screen, moved in from the side it would be cut by.
  bool offScreen = false;
  if (now && screen.x > 0 && screen.y > 0) {
    const Vec2 feet = Util::WorldToScreenPoint(GetNode().Position());
    const Vec2 middle = (feet + Vec2(now->Center().x, now->y)) / 2.f;
    offScreen = middle.x < 0 || middle.y < 0 || middle.x > screen.x || middle.y > screen.y;
    const float in = std::max(0.f, -now->x) - std::max(0.f, now->Right() - screen.x);
    const float pixelsPerUnit = Util::WorldToScreenPoint(Vec3(1, 0, 0)).x - Util::WorldToScreenPoint(Vec3()).x;
    if (!offScreen && in != 0 && pixelsPerUnit > 0) {
      Name->GetNode().Move(Vec3(in / pixelsPerUnit, 0, 0));
      now = NameOnScreen();
    }
  }
  // Its talk marker stands just over the name, wherever that has risen to and however near the view is. Under the
  // feet it stands beside the name, and stays there: over her head it would rise clear of the squad's plates and
  // float over the topmost of them, apart from her name.
  if (marker && marker->Owner && now && screen.x > 0 && screen.y > 0) {
    const Vec2 base = Util::WorldToScreenPoint(marker->Owner->Position() + marker->Offset);
    const Vec2 toReference = Util::DesignSize / screen;  // the inverse of Extension::GetSizeByScreen
    if (underFeet) {
      const Rect2 mark = marker->MyRect()->ScreenBounds();
      const Vec2 at(now->Right() + kMarkerGap / toReference.x + mark.width / 2, now->Center().y - mark.height / 2);
      marker->UIOffset = ToVec3((at - base) * toReference);
    } else {
      marker->UIOffset = Vec3(0, std::max(0.f, now->Top() - base.y) * toReference.y + kMarkerGap, 0);
    }
    marker->KeepsPlace = underFeet;
  }
  Name->Color.a = offScreen || (now && HudCover::Covers(*now)) ? 0.f : 1.f;
}

std::optional<Rect2> NPC::NameOnScreen() const {
  if (!Name || !Name->GetNode().IsActiveInTree()) return std::nullopt;
  const Rect2 bounds = Name->WorldBounds();
  const Vec2 a(Util::WorldToScreenPoint(Vec3(bounds.Min(), 0))), b(Util::WorldToScreenPoint(Vec3(bounds.Max(), 0)));
  return Rect2::Between(glm::min(a, b), glm::max(a, b));
}

void NPC::UpdateMoveCol() {
  if (!Col) return;
  const bool blocks = Data && Data->MoveRadius > 0;
  Col->GetNode().SetActive(blocks);
  if (!blocks) return;
  Col->SetRadius(Data->MoveRadius);
  Col->SetOffset(Data->MoveCenter);
}

void NPC::ResetResource() {
  if (Prefab) Prefab->GetNode().Destroy();
  Prefab = nullptr;
  // The crew body is not one of the fighting characters, so it goes straight back to its pool.
  if (const Ref<NPCTeam> body = std::exchange(Char, {})) body->Remove();
  if (const Ref<NPCAnim> body = std::exchange(Anim, {})) body->Remove();
}

void NPC::UpdateResource() {
  ResetResource();
  if (!Data) return;
  const Shared<UserNPC> saved = USER::GetNPC(Data->NPCID, true);
  const int grade = saved ? saved->Grade : Data->StartGrade;
  const std::string resource = NPC_INFO::GetResource(Data, grade);
  if (Shadow) Shadow->GetNode().SetActive(false);
  ShadowSize = 0;

  switch (Data->NPCResourceType) {
    case eNPCResourceType::Prefab: {
      const std::string path = "NPC/" + resource;
      const Ref<SceneNode> body = Templates::Exists(path) ? Templates::Instantiate(path, NodeRef()) : nullptr;
      Prefab = body ? body->Get<NPCPrefab>() : nullptr;
      if (!body) break;
      body->SetActive(true);
      body->SetLocalPosition({});
      if (!Prefab) break;
      if (Prefab->InteractionPos && Interaction) {
        Interaction->GetNode().SetPosition(Prefab->InteractionPos->Position());
      }
      Prefab->SetFlip(IsFlip);
      Prefab->UpdateSorting();
      Prefab->UpdateAlphaObj();
      break;
    }
    case eNPCResourceType::Anim:
      Anim = ObjectPool::Spawn<NPCAnim>(NodeRef());
      if (!Anim) break;
      Anim->GetNode().SetLocalPosition({});
      Anim->Set(Data, grade, IsFlip);
      ShadowSize = Anim->UseAnimShadow ? 0 : Anim->ShadowSize;
      break;
    case eNPCResourceType::Char:
      if (const Shared<UserChar> owned = USER::GetChar(Data->NPCID); owned && owned->IsUnlock()) {
        Char = ObjectPool::Spawn<NPCTeam>(NodeRef());
        if (!Char) break;
        Char->GetNode().SetLocalPosition({});
        Char->SetByData(owned);
        Char->SetFlip(IsFlip);
        Char->IsUpdate = true;
        Char->PlayRandIdle();
        ShadowSize = Char->Radius() * Char->ShadowScale();
      }
      break;
    default:
      break;
  }
  if (ShadowSize > 0 && Shadow) {
    Shadow->GetNode().SetActive(true);
    Shadow->GetNode().SetLocalScale(Vec3(ShadowSize));
  }
  UpdateParkedCraft();
}

Ref<SceneNode> NPC::ParkedCraft() const {
  return Prefab && IsHeliport() ? Prefab->GetNode().FindChild("Craft") : nullptr;
}

void NPC::GiveWayTo(Ref<Monster_PC_Aircraft> aircraft) {
  CalledCraft = aircraft;
  UpdateParkedCraft();
  WaitForCalledCraft.Stop();
  if (CalledCraft) WaitForCalledCraft = StartRoutine(_ReturnParkedCraft());
}

void NPC::UpdateParkedCraft() {
  const Ref<SceneNode> craft = ParkedCraft();
  if (!craft) return;
  craft->SetActive(!CalledCraft);
  if (const Ref<SpriteView> sprite = craft->Get<SpriteView>()) sprite->Color.a = 1;
}

bool NPC::HasFlownOutOfSight(const Monster_PC_Aircraft& aircraft) const {
  const Ref<SceneNode> craft = ParkedCraft();
  const Ref<Camera> camera = Camera::Main();
  if (!craft || !camera || !aircraft.IsFoceMove) return false;
  // Aircraft leave a pad to the right; one still to its left is coming in.
  const float x = aircraft.GetNode().Position().x;
  if (x <= GetNode().Position().x) return false;
  const float halfWidth = Util::GetSpriteSize(craft->Get<SpriteView>()).x / 2;
  return x - halfWidth > Util::GetCameraBounds(camera).Max().x;
}

// The called aircraft is gone once it has been cleared away with its zone, and, for the eye, once it has flown out of
// sight: it still flies on to where it is deleted, and the pad would stand bare all that while, so the parked craft
// comes back then, fading in as one that has taxied back would be seen to.
Routine NPC::_ReturnParkedCraft() {
  co_await Until{[this] { return !CalledCraft || HasFlownOutOfSight(*CalledCraft); }};
  const bool flownOff = static_cast<bool>(CalledCraft);
  CalledCraft = nullptr;
  UpdateParkedCraft();
  const Ref<SceneNode> craft = ParkedCraft();
  const Ref<SpriteView> sprite = craft ? craft->Get<SpriteView>() : nullptr;
  if (!flownOff || !sprite) co_return;
  for (float t = 0; t < kCraftReturnTime && sprite; t += Clock::Delta()) {
    sprite->Color.a = t / kCraftReturnTime;
    co_await NextFrame{};
  }
  if (sprite) sprite->Color.a = 1;
}

std::string NPC::GetNPCID() const { return Data ? Data->NPCID : ""; }

Shared<const NPCActionInfo> NPC::GetNPCActionData() const { return NPC_ACTION_INFO::Get(GetNPCID()); }

Vec3 NPC::InteractionUIOffset() const { return Data && Data->ShowName ? Vec3(0, kMarkerLift, 0) : Vec3(); }

std::string NPC::GetName() const { return Data ? STRING::Get(Data->NPCName) : ""; }

void NPC::SetMission(bool isMission) {
  if (Interaction) Interaction->SetMission(isMission);
}

bool NPC::IsFishing() const {
  const Shared<const NPCActionInfo> action = GetNPCActionData();
  return action && action->IsFunction && action->Function == eFunction::Fishing;
}

bool NPC::IsHeliport() const { return Data && Data->NPCResource1.find("HeliLanding") != std::string::npos; }

void NPC::SetEnable(bool enabled) {
  if (Shadow) Shadow->GetNode().SetActive(enabled && ShadowSize > 0);
  if (Char) Char->GetNode().SetActive(enabled);
  if (Anim) Anim->GetNode().SetActive(enabled);
  if (Interaction) Interaction->GetNode().SetActive(enabled && Data && Data->IsInteraction);
  if (Name) Name->GetNode().SetActive(enabled && Data && Data->ShowName);
}

void NPC::Remove() {
  ResetResource();
  if (Interaction) Interaction->Remove();
  BaseObject::Remove();
  if (const auto minimap = Minimap()) minimap->DelIcon(this, true);
}
