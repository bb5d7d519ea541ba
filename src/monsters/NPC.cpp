/*
 * Builds an NPC from its data row and keeps its name, collider, shadow, marks and body in step
 * with that row. Set calls Init, looks up the row and then builds the parts; Data stays null for
 * an unknown id, and the code that reads it allows for that. UpdateResource gives up the old body
 * before it makes one of three kinds. On a landing pad, GiveWayTo hides the parked craft and
 * starts a routine that brings it back, and CalledCraft tells the other methods which of the two
 * states holds.
 */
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
#include "monsters/FieldName.h"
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
  // UpdateResource may have moved the interaction point to a spot on a sprite body, so a reused
  // NPC starts again from the origin.
  if (Interaction) Interaction->GetNode().SetLocalPosition({});
  Data = nullptr;
  IsFlip = false;
  CalledCraft = nullptr;
  MissionMark = WayMark = false;
  if (Name) {
    if (FontManager::IsValid()) Name->Font = FontManager::CurFont();
    Name->GetNode().SetActive(false);
  }
}

void NPC::Set(const std::string& npcID, bool flip) {
  Init();
  Data = NPC_INFO::Get(npcID);
  // An unknown id still leaves a spawned object, which Create returns, with its parts switched
  // off. Init has already hidden the name.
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
    Name->GetNode().SetLocalPosition({0, Data->Height + FieldName::kNameRise, 0});
  }
  Name->GetNode().SetActive(show);
}

void NPC::PrefetchHook() const {
  Name.Prefetch();
  // This is only a hint to the processor and does not fault on a null address, so Data needs no
  // test.
  __builtin_prefetch(Data.Get());
}

void NPC::AfterFrame() {
  if (!Name || !Name->GetNode().IsActiveInTree() || !Data) return;
  const bool person =
      Data->NPCResourceType == eNPCResourceType::Anim || Data->NPCResourceType == eNPCResourceType::Char;
  FieldName::Place(Name, GetNode(), Data->Height, person, Interaction ? Interaction->MyDialog.Lock() : nullptr);
}

std::optional<Rect2> NPC::NameOnScreen() const { return FieldName::OnScreen(Name); }

void NPC::UpdateMoveCol() {
  if (!Col) return;
  // A MoveRadius of 0 means that the NPC blocks nobody, and its collider is switched off instead
  // of being given no size.
  const bool blocks = Data && Data->MoveRadius > 0;
  Col->GetNode().SetActive(blocks);
  if (!blocks) return;
  Col->SetRadius(Data->MoveRadius);
  Col->SetOffset(Data->MoveCenter);
}

void NPC::ResetResource() {
  // Each reference is emptied as its body goes, so a second call finds nothing left to remove.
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
  // The saved grade chooses the look; without a record the row's StartGrade does.
  const int grade = saved ? saved->Grade : Data->StartGrade;
  const std::string resource = NPC_INFO::GetResource(Data, grade);
  // The flat shadow is cleared first, so a kind that sets no size, or a body that could not be
  // made, leaves none behind.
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
        // The world position is copied, as the two nodes hang under different parents. The body
        // must already be at its local origin, or the point would land off the mark.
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
      // A skeleton that brings its own shadow gets size 0, so that two are not drawn.
      ShadowSize = Anim->UseAnimShadow ? 0 : Anim->ShadowSize;
      break;
    case eNPCResourceType::Char:
      // If the player lacks this character or has not unlocked it, no body is made and no flat
      // shadow is shown.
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
  // A rebuilt pad has a new craft node, which must be hidden again if a called aircraft still
  // holds the pad.
  UpdateParkedCraft();
}

Ref<SceneNode> NPC::ParkedCraft() const {
  return Prefab && IsHeliport() ? Prefab->GetNode().FindChild("Craft") : nullptr;
}

void NPC::GiveWayTo(Ref<Monster_PC_Aircraft> aircraft) {
  CalledCraft = aircraft;
  UpdateParkedCraft();
  // The routine of an earlier call is stopped before a new one starts, so two never wait for or
  // fade the same craft. With a null aircraft none is started, and the parked craft is back at
  // once.
  WaitForCalledCraft.Stop();
  if (CalledCraft) WaitForCalledCraft = StartRoutine(_ReturnParkedCraft());
}

void NPC::UpdateParkedCraft() {
  const Ref<SceneNode> craft = ParkedCraft();
  if (!craft) return;
  craft->SetActive(!CalledCraft);
  // A new call can cut a fade short, so full alpha is restored here, or the craft would stay half
  // clear.
  if (const Ref<SpriteView> sprite = craft->Get<SpriteView>()) sprite->Color.a = 1;
  // The pad's name and its mark are its craft's, which go with it: left over the pad, they would name and offer the
  // empty ground while the called aircraft comes in or flies off, and a helicopter standing there.
  if (Name && Data && Data->ShowName) Name->GetNode().SetActive(!CalledCraft);
  if (Interaction) Interaction->ShowDialog(!CalledCraft);
}

bool NPC::HasFlownOutOfSight(const Monster_PC_Aircraft& aircraft) const {
  const Ref<SceneNode> craft = ParkedCraft();
  const Ref<Camera> camera = Camera::Main();
  if (!craft || !camera || !aircraft.IsFoceMove) return false;
  // Aircraft leave a pad to the right; one still to its left is coming in.
  const float x = aircraft.GetNode().Position().x;
  if (x <= GetNode().Position().x) return false;
  const float halfWidth = Util::GetSpriteSize(craft->Get<SpriteView>()).x / 2;
  // The parked craft's width stands for that of the aircraft. With the right edge of the view at
  // 20 and a craft 6 wide, the aircraft counts as gone once its x passes 23.
  return x - halfWidth > Util::GetCameraBounds(camera).Max().x;
}

// The called aircraft is gone once it has been cleared away with its zone, and, for the eye, once it has flown out of
// sight: it still flies on to where it is deleted, and the pad would stand bare all that while, so the parked craft
// comes back then, fading in as one that has taxied back would be seen to.
Routine NPC::_ReturnParkedCraft() {
  // The empty reference is tested first, as the second test dereferences it.
  co_await Until{[this] { return !CalledCraft || HasFlownOutOfSight(*CalledCraft); }};
  // Read before the reference is cleared, since it tells the two endings apart: an aircraft that
  // flew off brings a fade, one that was deleted brings the craft back at once.
  const bool flownOff = static_cast<bool>(CalledCraft);
  // Must be empty before the update below, which shows the craft, the name and the dialog only
  // when no aircraft is called.
  CalledCraft = nullptr;
  UpdateParkedCraft();
  const Ref<SceneNode> craft = ParkedCraft();
  const Ref<SpriteView> sprite = craft ? craft->Get<SpriteView>() : nullptr;
  if (!flownOff || !sprite) co_return;
  // The first pass sets alpha to 0 before the routine first waits, so the craft just shown does
  // not flash at full strength. After 0.2 seconds alpha is 0.25. The sprite is tested on each
  // pass, as UpdateResource can destroy the body during a wait.
  for (float t = 0; t < kCraftReturnTime && sprite; t += Clock::Delta()) {
    sprite->Color.a = t / kCraftReturnTime;
    co_await NextFrame{};
  }
  // The loop ends without setting the full value, so it is set here.
  if (sprite) sprite->Color.a = 1;
}

std::string NPC::GetNPCID() const { return Data ? Data->NPCID : ""; }

Shared<const NPCActionInfo> NPC::GetNPCActionData() const { return NPC_ACTION_INFO::Get(GetNPCID()); }

Vec3 NPC::InteractionUIOffset() const { return Data && Data->ShowName ? Vec3(0, FieldName::kMarkerLift, 0) : Vec3(); }

std::string NPC::GetName() const { return Data ? STRING::Get(Data->NPCName) : ""; }

void NPC::SetMission(bool isMission) {
  MissionMark = isMission;
  ShowMark();
}

void NPC::SetWayMark(bool marked) {
  WayMark = marked;
  ShowMark();
}

void NPC::ShowMark() {
  // Both marks share one sign, so it goes out only when neither is set.
  if (Interaction) Interaction->SetMission(MissionMark || WayMark);
}

bool NPC::IsFishing() const {
  const Shared<const NPCActionInfo> action = GetNPCActionData();
  return action && action->IsFunction && action->Function == eFunction::Fishing;
}

bool NPC::IsHeliport() const { return Data && Data->NPCResource1.find("HeliLanding") != std::string::npos; }

void NPC::SetEnable(bool enabled) {
  // Enabling brings back only what would be shown anyway: no shadow of size 0, no interaction the
  // row does not allow, and no name while a called aircraft has the pad.
  if (Shadow) Shadow->GetNode().SetActive(enabled && ShadowSize > 0);
  if (Char) Char->GetNode().SetActive(enabled);
  if (Anim) Anim->GetNode().SetActive(enabled);
  if (Interaction) Interaction->GetNode().SetActive(enabled && Data && Data->IsInteraction);
  if (Name) Name->GetNode().SetActive(enabled && Data && Data->ShowName && !CalledCraft);
}

void NPC::Remove() {
  // The body hangs under this node, so it is given up before the base class removes the NPC
  // itself.
  ResetResource();
  if (Interaction) Interaction->Remove();
  BaseObject::Remove();
  if (const auto minimap = Minimap()) minimap->DelIcon(this, true);
}
