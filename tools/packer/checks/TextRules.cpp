// A translation says what the English says, in the same form: the same places for the game to fill, every number
// that the English writes, and a sentence that ends where the English ends one. Only the form is checked; the words are
// the translator's. A text left to English is not a translation, and is not checked.

#include "packer/checks/ContentCheck.h"

namespace {

// "{0}", "{1:0.0}": the places that the game fills, in the order written. "{{" is a brace.
std::vector<std::string> PlacesOf(std::string_view text) {
  std::vector<std::string> places;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "{{") {
      ++i;
    } else if (text[i] == '{') {
      const size_t end = text.find('}', i);
      if (end == text.npos) break;
      places.emplace_back(text.substr(i, end - i + 1));
      i = end;
    }
  }
  std::ranges::sort(places);
  return places;
}

// The numbers written out, outside the places: "50%" in one language is not "5%" in another.
std::vector<std::string> NumbersOf(std::string_view text) {
  std::vector<std::string> numbers;
  bool inPlace = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '}') inPlace = c == '{';
    if (inPlace || c < '0' || c > '9') continue;
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    numbers.emplace_back(text.substr(i, end - i));
    i = end - 1;
  }
  std::ranges::sort(numbers);
  return numbers;
}

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '"')) text.remove_suffix(1);
  return text;
}

// A sentence's last mark, in any of the scripts of the content. A trailing quotation mark or bracket is looked past.
bool EndsASentence(std::string_view text) {
  text = TrimEnd(text);
  for (const std::string_view closing : {"\u201D", "\u300D", ")", "\u00BB"}) {
    if (EndsWith(text, closing)) text.remove_suffix(closing.size());
  }
  for (const std::string_view mark : {".", "!", "?", "\u3002", "\uFF01", "\uFF1F", "\u2026"}) {
    if (EndsWith(text, mark)) return true;
  }
  return false;
}

// The English ends in a full stop, and not in an ellipsis.
bool EndsInFullStop(std::string_view text) {
  text = TrimEnd(text);
  return EndsWith(text, ".") && !EndsWith(text, "..");
}

bool HasLetters(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

int WordsIn(std::string_view text) { return static_cast<int>(std::ranges::count(TrimEnd(text), ' ')) + 1; }

std::string Joined(const std::vector<std::string>& items) { return items.empty() ? "none" : Strings::Join(items, " "); }

}  // namespace

CONTENT_RULE(TranslationsKeepTheFormOfTheEnglish) {
  for (const SourceRow& text : content.Rows("TextData")) {
    const TableType& type = *text.Type;
    const std::string& english = text.Text("Eng");
    for (size_t i = 1; i < type.Columns.size(); ++i) {
      const std::string& language = type.Columns[i].Name;
      const std::string& translation = text.Text(language);
      if (language == "Eng" || translation.empty() || translation == english) continue;
      if (PlacesOf(translation) != PlacesOf(english)) {
        content.Fault(text, language,
                      Format("has the places {0} where the English has {1}", Joined(PlacesOf(translation)),
                             Joined(PlacesOf(english))));
      }
      // A text without letters, such as the decimal point or "{0} {1}", is no sentence: only its places are checked.
      if (!HasLetters(english)) continue;
      // A number that the English spells out may be written in digits, but none that it writes may be lost.
      std::vector<std::string> lost;
      std::ranges::set_difference(NumbersOf(english), NumbersOf(translation), std::back_inserter(lost));
      if (!lost.empty()) {
        content.Fault(text, language,
                      Format("has the numbers {0} where the English has {1}", Joined(NumbersOf(translation)),
                             Joined(NumbersOf(english))));
      }
      // Thai marks the end of a sentence with a space, not a stop.
      if (language != "Tha" && EndsInFullStop(english) && !EndsASentence(translation)) {
        content.Fault(text, language, "ends without a stop, where the English ends a sentence");
      }
      // A short label may end in an abbreviation's point: "HP máx.".
      if (!EndsASentence(english) && EndsInFullStop(translation) && WordsIn(translation) >= 3) {
        content.Fault(text, language, "ends in a full stop, where the English ends no sentence");
      }
    }
  }
}
