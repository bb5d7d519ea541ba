#pragma once

#include "engine/text/Font.h"
#include "foundation/DontDestroy.h"

enum class eLanguage;

// Picks the font for a language.
class FontManager : public DontDestroy<FontManager> {
 public:
  static void Describe(Schema<FontManager>& schema);
  static Font CurFont() { return Inst()->GetCurFont(); }

  Font GetFont(eLanguage language) const;
  // For the language of the options.
  Font GetCurFont() const;

 private:
  Font Font_Def{}, Font_Kor{}, Font_Chs{}, Font_Cht{}, Font_Jpn{}, Font_Tha{};
};
