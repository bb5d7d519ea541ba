#pragma once

#include <cstdint>
#include <span>
#include <vector>

// For each character, whether a line may end after it: by the Unicode rules, by dictionary for Thai (which has no
// blanks between words), at blanks only for Korean, and never inside a run of katakana.
std::vector<bool> FindLineBreaks(std::span<const uint32_t> text);
