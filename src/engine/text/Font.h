#pragma once

#include "engine/core/Enum.h"

class Typeface;

// Every font shows all the game's scripts, by falling back from face to face. They differ in the regional forms they
// give to Chinese characters and in their line height.
NAMED_ENUM(Font, Default, Korean, Japanese, SimplifiedChinese, TraditionalChinese, Thai);

namespace Fonts {

// Whose forms of Chinese characters the fonts with none of their own use. Set it with the player's language.
void SetRegional(Font font);
// The font that decides those forms for `font`.
Font RegionalFor(Font font);

// In ems: what a line spacing of 1 means.
float LineHeight(Font font);

// The first face that has the character; the Latin one, which draws a box, when none has.
Typeface& FaceFor(char32_t code, Font font, bool bold);

}  // namespace Fonts
