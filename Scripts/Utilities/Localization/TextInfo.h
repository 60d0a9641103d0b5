#pragma once
// The casing rules of a culture, on UTF-8 text. Covered: Basic Latin, Latin-1, Latin
// Extended-A and Cyrillic, with the Turkish dotted and dotless i. Text inside rich-text tags
// ("<color=#FFFFFF>", "</size>") is left as it is, so that casing never breaks a tag.
#include <string>
#include <string_view>

namespace MF::Localization {

class TextInfo {
 public:
  // The cultures the game ships tables for.
  enum class Culture { EnUS, TrTR, EsES, RuRU };

  explicit TextInfo(Culture culture = Culture::EnUS) : _culture(culture) {}

  Culture culture() const { return _culture; }
  // Every letter in upper case.
  std::string ToUpper(std::string_view text) const;
  // Every letter in lower case.
  std::string ToLower(std::string_view text) const;
  // The first letter of each word upper case, the rest lower case; words written wholly in
  // capitals are kept as they are.
  std::string ToTitleCase(std::string_view text) const;

  // One code point in upper or lower case under this culture.
  char32_t UpperOf(char32_t c) const;
  char32_t LowerOf(char32_t c) const;

 private:
  Culture _culture;
};

}  // namespace MF::Localization
