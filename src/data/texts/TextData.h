#pragma once

#include "data/TableAccessor.h"

// One text in each of the twelve languages.
struct TextData {
  std::string Index;  // the text key
  std::string Kor, Eng, Jpn, Cht, Idn, Frc, Deu, Rus, Tha, Esp, Prt, Vnm;
};

using TextDataTable = DataParser<std::string, TextData>;

// Everything the player reads, by text key, in the language of the options.
struct STRING {
  // Language codes, for resources that differ by language.
  static constexpr const char *KOR = "kor", *ENG = "eng", *JPN = "jpn", *CHT = "cht", *CHS = "chs", *IDN = "idn",
                              *FRC = "frc", *DEU = "deu", *RUS = "rus", *THA = "tha", *ESP = "esp", *PRT = "prt",
                              *VNM = "vnm";

  static const TextDataTable* GetTable();

  // A key without a row gives the key itself, so that it stays recognisable; an empty translation gives no text.
  static std::string Get(std::string_view key);
  static std::string ToStringData(std::string_view key) { return Get(key); }

  // The text with {0}, {1}... filled in.
  template <class... Args>
  static std::string GetFormat(std::string_view key, const Args&... args) {
    return Format(Get(key), args...);
  }
};
