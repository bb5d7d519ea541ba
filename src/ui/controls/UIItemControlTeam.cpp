/*
 * Binds a card to one squad member and keeps its display in step with that member. Bullet, shield
 * and HP are read every frame, while portrait, skill, buffs and injury change only when their
 * update methods are called. Cards share a static list, through which selecting one clears the
 * others. Presses go out through the OnSelect callback for the item panel, or start the member's
 * active skill and its cool-down.
 */
#include "ui/controls/UIItemControlTeam.h"

#include "combat/GameUtil.Feedback.h"
#include "combat/TeamChar.h"
#include "data/chars/CharInfo.h"
#include "data/common/SpriteInfo.h"
#include "data/items/ItemData.h"
#include "data/items/ItemInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/BuffInfo.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Extension.Parse.h"
#include "foundation/GameColor.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/squad/UserBuff.h"
#include "player/squad/UserChar.h"
#include "player/squad/UserSkill.h"
#include "player/story/MissionManager.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/UIFillButton.h"
#include "windows/items/UIItemBuff.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIItemControlTeam);

namespace {

constexpr float kFade = 0.5f, kLevelUpHold = 2.5f;

double TotalTime() { return USER::Data()->GameTime->TotalTime; }

}  // namespace

void UIItemControlTeam::Describe(Schema<UIItemControlTeam>& schema) {
  FIELDS(Main, Highlight, Char, BulletImg, Shield, HP, Arrow, ActiveSkillBtn, Injury, LevelUpEffects, RectShield,
         Buffs);
  OPERATIONS(OnOpenTeamInventory, OnActiveSkill);
}

void UIItemControlTeam::Select(Ref<UIItemControlTeam> item) {
  // Walks a copy, so the list may change during the loop. A null argument equals no card here,
  // which is how everything gets deselected.
  for (const Ref<UIItemControlTeam>& card : std::vector(List)) {
    if (card) card->SetSelect(card == item);
  }
}

void UIItemControlTeam::Set(Ref<TeamChar> c, ::Callback<bool, bool, Ref<TeamChar>> onSelect) {
  GetNode().SetActive(true);
  SetSelect(false);
  SetHighlight(false);
  OnSelect = std::move(onSelect);
  // Must be set before UpdateInfo(), which reads everything from the bound member.
  MyChar = c;
  UpdateInfo();
  const Ref<UIItemControlTeam> self = Ref<UIItemControlTeam>(this);
  // A card is bound again whenever its member changes, so it is looked up first and listed only
  // once.
  if (std::find(List.begin(), List.end(), self) == List.end()) List.push_back(self);
  for (const Ref<GuiGroup>& effect : LevelUpEffects) {
    if (effect) effect->GetNode().SetActive(false);
  }
}

// The card stays in the shared list, so Select() still reaches it while it is hidden.
void UIItemControlTeam::Deactive() {
  GetNode().SetActive(false);
  SetSelect(false);
  MyChar = nullptr;
  // Forgotten so that the next member's bullet is compared afresh and its icon set.
  CachedBulletID.clear();
}

void UIItemControlTeam::SetSelect(bool selected) {
  Selected = selected;
  if (Main) Main->Get<GuiRect>()->SetAnchoredPosition(selected ? Vec2(0, 15) : Vec2(0, 0));
  if (!Arrow) return;
  Arrow->Rect()->SetSize(selected ? Vec2(25) : Vec2(20));
  Arrow->Color = Extension::ToColor(selected ? "#FFF26B" : "#BCFF90");
  const Vec3 scale = Arrow->GetNode().LocalScale();
  // The sign is set from the absolute value rather than flipped, so selecting twice in a row does
  // not turn the arrow back.
  Arrow->GetNode().SetLocalScale({scale.x, selected ? -std::abs(scale.y) : std::abs(scale.y), scale.z});
}

void UIItemControlTeam::SetHighlight(bool active) {
  if (Highlight) Highlight->SetActive(active);
}

bool UIItemControlTeam::IsEqual(const std::string& charID) const { return MyChar && MyChar->CharID() == charID; }

void UIItemControlTeam::UpdateInfo() {
  if (MyChar) {
    if (Char) Char->SetPublic(MyChar->CharID(), false);
    if (RectShield) RectShield->SetActive(MyChar->IsEquiped(eItemType::Shield, 0));
    const Shared<UserChar> saved = MyChar->UserCharData;
    const auto& skill = saved ? saved->ActiveSkill : nullptr;
    if (ActiveSkillBtn) {
      // A skill never used yet has no saved row: its icon comes from the character's own.
      const auto shown =
          skill && skill->Data
              ? skill->Data
              : ACTIVE_SKILL_INFO::Get(MyChar->CharData ? MyChar->CharData->ActiveSkillID : std::string());
      if (ActiveSkillBtn->ImgIcon && shown) SPRITE_INFO::SetSprite(ActiveSkillBtn->ImgIcon, shown->ActiveSkillIcon);
      if (skill && skill->Data) {
        // The cool-down is stored as an end time and turned into time already run. With a CoolTime
        // of 30, an end at 100 and a clock at 80, that is 80 - 100 + 30 = 10, which leaves 20
        // seconds.
        const float max = static_cast<float>(skill->Data->CoolTime);
        // A cool-down that ended long ago thereby ends on the next frame.
        ActiveSkillBtn->StartFill(static_cast<float>(TotalTime() - skill->EndTime) + max, max);
      } else {
        // Clears what an earlier member may have left on the button: the reset ends the fill, and
        // the timer update then finds no time left and blanks the label.
        ActiveSkillBtn->ResetFill();
        ActiveSkillBtn->UpdateTimer();
      }
    }
  }
  UpdateBullet();
  UpdateShield();
  UpdateHP();
  UpdateBuff();
  UpdateInjury();
}

void UIItemControlTeam::EachFrame() {
  UpdateBullet();
  UpdateShield();
  UpdateHP();
}

void UIItemControlTeam::UpdateBullet() {
  if (!MyChar || !BulletImg) return;
  const Shared<ItemData> weapon = MyChar->GetItem(eItemType::Weapon, MyChar->CurWeaponSlot());
  const std::string bulletID = weapon ? weapon->BulletID() : std::string();
  // This runs every frame, so the item lookup and the sprite change are done only when the bullet
  // differs from the last one.
  if (bulletID == CachedBulletID) return;
  CachedBulletID = bulletID;
  if (const auto row = ITEM_INFO::Get(bulletID)) SPRITE_INFO::SetSprite(BulletImg, row->Icon);
}

void UIItemControlTeam::UpdateShield() {
  if (MyChar && Shield) Shield->SetFillAmount(MyChar->ShieldRate());
}

void UIItemControlTeam::UpdateHP() {
  if (MyChar && HP) HP->SetFillAmount(MyChar->HPRate());
}

void UIItemControlTeam::UpdateBuff() {
  for (const Ref<UIItemBuff>& icon : Buffs) {
    if (icon) icon->GetNode().SetActive(false);
  }
  if (!MyChar) return;
  const auto buffs = USER::GetBuffs(MyChar->CharID());
  // When there are more buffs than icons, the last ones in the list are shown: 5 buffs on 3 icons
  // start at index 2. The test also keeps the unsigned subtraction from wrapping when there are
  // fewer.
  const size_t n = Buffs.size(), b = buffs.size(), first = b > n ? b - n : 0;
  for (size_t i = 0; i < std::min(n, b); ++i) {
    if (Buffs[i] && buffs[first + i]) Buffs[i]->Set(BUFF_INFO::Get(buffs[first + i]->ID));
  }
}

void UIItemControlTeam::UpdateInjury() {
  if (!MyChar || !Injury) return;
  Injury->GetNode().SetActive(MyChar->IsInjury());
  if (MyChar->IsInjury()) Injury->Color = GameColor::GetInjury(MyChar->InjuryType);
}

void UIItemControlTeam::PlayLevelUp() {
  // Fades from an earlier level-up are killed first, or their delayed ending would hide the effect
  // in the middle of the new one.
  for (const Tween& tween : LevelUpTweens) tween.Kill();
  LevelUpTweens.clear();
  for (const Ref<GuiGroup>& effect : LevelUpEffects) {
    if (!effect) continue;
    effect->GetNode().SetActive(true);
    for (const Ref<TweenPlayer>& player : effect->GetNode().GetAllBelow<TweenPlayer>(Among::All)) player->Restart();
    LevelUpTweens.push_back(Extension::DOFade(effect, 0, 1, kFade, true));
    const Ref<SceneNode> node = effect->NodeRef();
    // Both fades are created at once, so the delay sets the hold: fully in at 0.5 seconds, fading
    // from 2.5 and hidden at 3. The callback holds the node rather than the card and tests it, as
    // the node may be gone by then.
    LevelUpTweens.push_back(Extension::DOFade(effect, 1, 0, kFade, true,
                                              {Unowned,
                                               [node] {
                                                 if (node) node->SetActive(false);
                                               }})
                                .Delay(kLevelUpHold));
  }
}

void UIItemControlTeam::PlayActiveSkillCooltime(float cur, float max) {
  if (ActiveSkillBtn) ActiveSkillBtn->StartFill(cur, max);
}

void UIItemControlTeam::OnOpenTeamInventory() {
  // Copied: the panel's callback may rebind this card.
  const auto onSelect = OnSelect;
  if (Selected) {
    // The card's own state changes before the callback in both branches, so the receiver already
    // sees the new selection.
    SetSelect(false);
    onSelect(false, true, nullptr);
  } else {
    Select(Ref<UIItemControlTeam>(this));
    onSelect(true, true, MyChar);
  }
}

void UIItemControlTeam::OnActiveSkill() {
  if (!MyChar || !MyChar->IsLive() || MyChar->IsSturn() || !ActiveSkillBtn) return;
  // A press during the cool-down only shows the time left and does not reach the skill.
  if (ActiveSkillBtn->IsFilling()) return GameUtil::NoticeCoolTime(ActiveSkillBtn->RemainTime());
  // Held locally, so the steps below concern the member who used the skill even if the card is
  // bound to another meanwhile.
  const Ref<TeamChar> c = MyChar;
  // A skill that did not start counts for no mission and starts no cool-down.
  if (!c->PlayActiveSkill()) return;
  MissionManager::Inst()->RecordMissionCount(eMissionType::ActiveSkill, {}, 1);
  const auto& row = c->UserCharData ? c->UserCharData->ActiveSkill->Data : nullptr;
  if (row) ActiveSkillBtn->StartFill(0, static_cast<float>(row->CoolTime));
  if (const Ref<UIWindowControl> controls = UIWindowControl::This) controls->PlayWorldCooltime();
  if (const Ref<UIWindowWorldMain> main = UIWindowWorldMain::Inst()) main->PlayActiveSkill(c, row);
}
