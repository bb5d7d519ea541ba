/*
 * Changes how the GuiImage on the same node looks or takes hits, and builds a shared material for
 * disabled items. The gray, colour and language components act only when their update method is
 * called, while AlphaHitImage applies its setting once, at start.
 */
#include "ui/widgets/ImageLooks.h"

#include "data/common/SpriteInfo.h"
#include "engine/render/Material.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Text.h"
#include "foundation/Util.Widgets.h"
#include "player/USER.h"
#include "player/UserOption.h"

REGISTER_COMPONENT(UIGrayScale);
REGISTER_COMPONENT(UIOnlyColor);
REGISTER_COMPONENT(UILanguageSprite);
REGISTER_COMPONENT(AlphaHitImage);
REGISTER_COMPONENT(UIMaterialUtil);

void UIGrayScale::Describe(Schema<UIGrayScale>& schema) { FIELDS(Value); }
// Value is assigned within the call, so the field keeps the last amount applied.
void UIGrayScale::UpdateGrayScale(float value) { Util::SetGrayScale(GetNode().Get<GuiImage>(), Value = value); }

void UIOnlyColor::Describe(Schema<UIOnlyColor>& schema) { FIELDS(Value); }
void UIOnlyColor::UpdateOnlyColor() { Util::SetOnlyColor(GetNode().Get<GuiImage>(), Value); }

void UILanguageSprite::Describe(Schema<UILanguageSprite>& schema) { FIELDS(Key, DefLanguage); }

void UILanguageSprite::UpdateSprite() {
  // A Key of logo with a flag of en would give logo_en.
  const auto nameIn = [this](eLanguage language) { return Format("{0}_{1}", Key, Util::GetLanguageFlag(language)); };
  const std::string own = nameIn(USER::Option()->Language);
  // Only the player's own language is checked; the DefLanguage sprite is the last resort and must
  // exist for the Key. The language is read at each call, so a change of it needs another call.
  SPRITE_INFO::SetSprite(GetNode().Get<GuiImage>(), SPRITE_INFO::Valid(own) ? own : nameIn(DefLanguage), true);
}

void AlphaHitImage::Describe(Schema<AlphaHitImage>& schema) { FIELDS(AlphaHitTestMinimumThreshold); }

void AlphaHitImage::WhenStarted() {
  // Copied once, so a later change of the field does not reach the image.
  if (const auto image = GetNode().Get<GuiImage>()) image->AlphaThreshold = AlphaHitTestMinimumThreshold;
}

void UIMaterialUtil::CreateUIColor() {
  // The local and the map's entry point to one material, so the colour set next is in the stored
  // one too. Another call replaces the entry with a new material.
  const auto material = Materials[UIMaterialType::DisableColor] = MakeShared<Material>("UI/Color");
  material->SetColor("_Color", GameColor::DisableItem);
}
