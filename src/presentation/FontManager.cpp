/*
 * Chooses among the fonts set through the schema. The language is read from the options at each
 * call, so a change counts from the next call on.
 */
#include "presentation/FontManager.h"

#include "player/USER.h"
#include "player/UserOption.h"

REGISTER_COMPONENT(FontManager);

void FontManager::Describe(Schema<FontManager>& schema) {
  FIELDS(Font_Def, Font_Kor, Font_Chs, Font_Cht, Font_Jpn, Font_Tha);
}

Font FontManager::GetFont(eLanguage language) const {
  switch (language) {
    case eLanguage::KOR:
    // English shares the Korean font.
    case eLanguage::ENG:
      return Font_Kor;
    case eLanguage::JPN:
      return Font_Jpn;
    case eLanguage::CHT:
      return Font_Cht;
    case eLanguage::THA:
      return Font_Tha;
    default:
      return Font_Def;
  }
}

Font FontManager::GetCurFont() const { return GetFont(USER::Option()->Language); }
