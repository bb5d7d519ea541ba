// The colour markup of shown texts.

#include "engine/text/RichText.h"

#include <cstdlib>

#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzGame::Text(data, size);
  const int length = RichText::Length(text);
  if (length != std::ssize(RichText::Parse(text))) std::abort();
  if (RichText::Strip(RichText::Reveal(text, length)) != RichText::Strip(text)) std::abort();
  for (const int count : {0, 1, length / 2, length - 1}) {
    // A step of the typewriter reads back as that many characters.
    if (RichText::Length(RichText::Reveal(text, count)) != std::clamp(count, 0, length)) std::abort();
  }
  return 0;
}
