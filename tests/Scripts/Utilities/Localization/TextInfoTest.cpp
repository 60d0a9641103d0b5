/*
 * Checks the upper, lower and title casing of TextInfo for its four cultures on UTF-8 text. Tables
 * of input and expected output cover letters outside ASCII, word boundaries, markup tags and
 * malformed bytes.
 */
#include <gtest/gtest.h>

#include "Scripts/Utilities/Localization/TextInfo.h"

namespace MF::Localization {
namespace {

using C = TextInfo::Culture;

TEST(TextInfo, FourCulturesUpperAndLowerTheirOwnLetters) {
  struct Case {
    C culture;
    const char* text;
    const char* upper;
    const char* lower;
  };
  // Turkish has two separate pairs, i with İ and ı with I, so "Işık" lowers to "ışık" while the
  // English "Iris" lowers to "iris".
  const Case cases[] = {
      {C::EnUS, "Fix it, Iris!", "FIX IT, IRIS!", "fix it, iris!"},
      {C::TrTR, "Işık ve İz, istanbul", "IŞIK VE İZ, İSTANBUL", "ışık ve iz, istanbul"},
      {C::EsES, "¡Señor Ñandú, acción!", "¡SEÑOR ÑANDÚ, ACCIÓN!", "¡señor ñandú, acción!"},
      {C::RuRU, "Ёжик в Тумане", "ЁЖИК В ТУМАНЕ", "ёжик в тумане"},
  };
  for (const Case& c : cases) {
    const TextInfo info(c.culture);
    EXPECT_EQ(info.ToUpper(c.text), c.upper);
    EXPECT_EQ(info.ToLower(c.text), c.lower);
  }
}

TEST(TextInfo, TitleCaseKeepsWordsWrittenInCapitals) {
  struct Case {
    C culture;
    const char* text;
    const char* title;
  };
  // A word all in capitals is kept, but a mixed one is lowered first: "mEGA" gives "Mega". A
  // hyphen starts a new word and an apostrophe does not, and a leading "¡" is passed over to reach
  // the first letter.
  const Case cases[] = {
      {C::EnUS, "play NOW", "Play NOW"},         {C::EnUS, "mEGA combo-time x2", "Mega Combo-Time X2"},
      {C::EnUS, "don't stop", "Don't Stop"},     {C::TrTR, "iyi ılık", "İyi Ilık"},
      {C::EsES, "¡gran éxito!", "¡Gran Éxito!"}, {C::RuRU, "новый УРОВЕНЬ", "Новый УРОВЕНЬ"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextInfo(c.culture).ToTitleCase(c.text), c.title);
}

TEST(TextInfo, RichTextTagsAndBrokenBytesSurviveCasing) {
  const TextInfo info(C::TrTR);
  // Tag names and colour values must stay as they are, or the markup would stop working. The "<"
  // in "a<b" has no closing bracket, so it counts as text and both letters are raised.
  EXPECT_EQ(info.ToUpper("<size=27>bölge</size> <color=#ffaa00>iz</color> a<b"),
            "<size=27>BÖLGE</size> <color=#ffaa00>İZ</color> A<B");
  // 0xC3 opens a two-byte UTF-8 character, but "c" cannot continue it. The lone byte must pass
  // through unchanged and the "c" after it must still be cased. It is added as a char because
  // "\xC3c" would read the c as another hex digit.
  const std::string broken = std::string("ab") + char(0xC3) + "c";
  EXPECT_EQ(info.ToUpper(broken), std::string("AB") + char(0xC3) + "C");
}

}  // namespace
}  // namespace MF::Localization
