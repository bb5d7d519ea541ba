#include "engine/text/LineBreaks.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

bool IsThai(uint32_t code) { return code >= 0x0E01 && code <= 0x0E5B; }
bool IsThaiConsonant(uint32_t code) { return code >= 0x0E01 && code <= 0x0E2E; }
// เ แ โ ใ ไ, written before the consonant that begins their syllable.
bool IsThaiLeadingVowel(uint32_t code) { return code >= 0x0E40 && code <= 0x0E44; }
bool IsHangul(uint32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
bool IsBlank(uint32_t code) { return code <= ' ' || code == 0x3000; }
// Katakana, with its long vowel mark and the half-width forms; not the middle dot, which stands between words.
bool IsKatakana(uint32_t code) {
  return (code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC || (code >= 0x31F0 && code <= 0x31FF) ||
         (code >= 0xFF66 && code <= 0xFF9F);
}

void AllowBetweenThaiWords(std::span<const uint32_t> text, std::vector<bool>& breaks) {
  static const std::unique_ptr<ThBrk, void (*)(ThBrk*)> dictionary(th_brk_new(nullptr), th_brk_delete);
  const std::wstring wide(text.begin(), text.end());
  std::vector<int> starts(text.size());
  starts.resize(th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), starts.data(), starts.size()));
  for (const int start : starts) {
    // A consonant just before a leading vowel cannot begin that vowel's syllable, and so mostly ends the one before:
    // the dictionary, not knowing a borrowed name, may still cut there (ไว|ลเดอร์ for ไวลเดอร์), splitting a
    // syllable across the lines. A word that begins with such a consonant (ขโมย) only loses a break before it.
    const bool splitsSyllable =
        start + 1 < std::ssize(text) && IsThaiConsonant(text[start]) && IsThaiLeadingVowel(text[start + 1]);
    if (start > 0 && start < std::ssize(text) && IsThai(text[start - 1]) && IsThai(text[start]) && !splitsSyllable) {
      breaks[start - 1] = true;
    }
  }
}

}  // namespace

std::vector<bool> FindLineBreaks(std::span<const uint32_t> text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<bool> breaks(text.size());
  if (text.empty()) return breaks;

  std::vector<char> rules(text.size());
  set_linebreaks_utf32(text.data(), text.size(), nullptr, rules.data());
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    // Korean parts words at blanks only: a particle stays with the number, Latin name or bracket it follows.
    const bool insideKoreanWord =
        (IsHangul(text[i]) || IsHangul(text[i + 1])) && !IsBlank(text[i]) && !IsBlank(text[i + 1]);
    // A word written in katakana, as a borrowed word is, is kept whole as a Latin one is.
    const bool insideKatakanaWord = IsKatakana(text[i]) && IsKatakana(text[i + 1]);
    breaks[i] = rules[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord && !insideKatakanaWord;
  }
  if (std::any_of(text.begin(), text.end(), IsThai)) AllowBetweenThaiWords(text, breaks);
  return breaks;
}
