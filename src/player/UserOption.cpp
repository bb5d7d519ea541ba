/*
 * Names the options that are saved, sets the language from the device's locale and builds the text
 * key for the language in use.
 */
#include "player/UserOption.h"

#include "data/texts/TextData.h"
#include "engine/system/Device.h"
#include "foundation/Util.Text.h"

void UserOption::Describe(Schema<UserOption>& schema) {
  FIELDS(Language, Spec, ChooseSpec, IsFixJoystick, IsDmgDisplay, IsSleep, ShowHelmet, ShowSkin, IsAuto, SoundScale,
         MusicScale, ShowLackMaterial_Production, ShowLackMaterial_Cooking, InventorySorting, StorageSorting,
         WorldMapMoreInfoType);
}

void UserOption::Awake() {
  using enum eLanguage;
  // A Vietnamese machine starts in English, like any locale not listed here; Vietnamese is chosen in the language
  // window.
  static constexpr std::pair<std::string_view, eLanguage> kByLocale[] = {
      {"ko", KOR}, {"ja", JPN}, {"zh", CHT}, {"id", IDN}, {"fr", FRC},
      {"de", DEU}, {"ru", RUS}, {"th", THA}, {"es", ESP}, {"pt", PRT}};
  const std::string locale = Device::Language();
  Language = ENG;
  for (const auto& [code, language] : kByLocale) {
    // Only the part before the first underscore counts: "pt_BR" is cut to "pt" and gives PRT.
    // Without an underscore, find returns npos and substr keeps the whole string.
    if (locale.substr(0, locale.find('_')) == code) Language = language;
  }
}

std::string UserOption::CurLanguageString() const {
  return STRING::Get("TXT_" + Strings::Upper(Util::GetLanguageFlag(Language)));
}
