/*
 * Checks how LocalizationManager picks a table for the system language, what it answers for
 * missing or empty texts, and how it changes case. SetUp writes four small JSON tables, and a test
 * that needs a damaged or absent one overwrites or removes it before calling UseLanguage. The
 * error cases also read _logs, so a fallback has to leave a trace as well as a usable text.
 */
#include <gtest/gtest.h>

#include "tests/Scripts/Utilities/Localization/LocalizationFixture.h"

namespace MF::Test {
namespace {

using Localization::LocalizationManager;
using TT = LocalizationManager::TextType;
using Engine::SystemLanguage;

std::string Get(const std::string& key, TT type = TT::NORMAL) {
  return LocalizationManager::GetLocalizedText(key, type);
}

class LocalizationManagerTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // Each table has its own placeholder under missingTextString, so an answer shows which table
    // it came from. The keys "only" and "icon" stand in English alone.
    WriteTable("en-US",
               R"({"items": {"missingTextString": "???", "play": "play NOW", "hero": "Hero", "only": "English only",
                          "icon": "Big Icon"}})");
    WriteTable("tr-TR", R"({"items": {"missingTextString": "Yok", "play": "şimdi oyna", "hero": "kahraman iyi"}})");
    // The empty "play" is a key that exists without a text, which is a different case from an
    // absent key.
    WriteTable("es-ES", R"({"items": {"missingTextString": "Falta", "play": "", "hero": "héroe"}})");
    WriteTable("ru-RU", R"({"items": {"missingTextString": "Нет", "play": "играть", "hero": "Герой"}})");
  }
};

TEST_F(LocalizationManagerTest, PicksTheTableOfTheSystemLanguage) {
  struct Case {
    SystemLanguage language;
    const char* culture;
    const char* hero;
  };
  // German has no table here, so it has to end up with the culture en-US and the English texts.
  const Case cases[] = {
      {SystemLanguage::Turkish, "tr-TR", "kahraman iyi"}, {SystemLanguage::Spanish, "es-ES", "héroe"},
      {SystemLanguage::Russian, "ru-RU", "Герой"},        {SystemLanguage::German, "en-US", "Hero"},
      {SystemLanguage::English, "en-US", "Hero"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    EXPECT_EQ(LocalizationManager::CurrentCulture(), c.culture);
    EXPECT_EQ(Get("hero"), c.hero);
  }
}

TEST_F(LocalizationManagerTest, MissingKeyGivesTheTablesOwnMissingTextAndEmptyTextFallsBackToEnglish) {
  UseLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(Get("nothing"), "Falta");
  EXPECT_EQ(Get("only"), "Falta");     // missing from the chosen table: its own placeholder
  EXPECT_EQ(Get("play"), "play NOW");  // empty in the chosen table: English
}

TEST_F(LocalizationManagerTest, CasesFollowTheCulture) {
  struct Case {
    SystemLanguage language;
    const char* key;
    TT type;
    const char* expected;
  };
  // TITLE raises the first letter of a word and leaves the rest: "play NOW" becomes "Play NOW",
  // not "Play Now". The Turkish rows need i to become İ, and the Spanish and Russian rows fail if
  // casing handles just ASCII letters.
  const Case cases[] = {
      {SystemLanguage::English, "play", TT::TITLE, "Play NOW"},
      {SystemLanguage::English, "play", TT::UPPER, "PLAY NOW"},
      {SystemLanguage::English, "play", TT::LOWER, "play now"},
      {SystemLanguage::English, "play", TT::NORMAL, "play NOW"},
      {SystemLanguage::Turkish, "hero", TT::UPPER, "KAHRAMAN İYİ"},
      {SystemLanguage::Turkish, "play", TT::TITLE, "Şimdi Oyna"},
      {SystemLanguage::Turkish, "hero", TT::TITLE, "Kahraman İyi"},
      {SystemLanguage::Spanish, "hero", TT::UPPER, "HÉROE"},
      {SystemLanguage::Russian, "hero", TT::UPPER, "ГЕРОЙ"},
      {SystemLanguage::Russian, "hero", TT::LOWER, "герой"},
      {SystemLanguage::Russian, "play", TT::TITLE, "Играть"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.language);
    EXPECT_EQ(Get(c.key, c.type), c.expected) << c.key << " " << static_cast<int>(c.type);
  }
}

TEST_F(LocalizationManagerTest, TheShortFormsAnswerAsTheManagerDoes) {
  UseLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Localization::Text("hero"), "kahraman iyi");
  EXPECT_EQ(Localization::Upper("hero"), "KAHRAMAN İYİ");  // the culture's capitals, not ASCII's
  EXPECT_EQ(Localization::Text("hero", TT::TITLE), "Kahraman İyi");
  EXPECT_EQ(Localization::Upper("nothing"), "YOK");  // the table's own placeholder, cased
}

TEST_F(LocalizationManagerTest, MissingOrBrokenTableFallsBackToEnglishThenToTheKey) {
  std::filesystem::remove(_dir / "Localization" / "tr-TR.json");
  UseLanguage(SystemLanguage::Turkish);
  EXPECT_EQ(Get("hero"), "Hero");
  // The English text is cased by Turkish rules: i rises to the dotted capital, I falls to dotless ı.
  EXPECT_EQ(Get("icon", TT::UPPER), "BİG ICON");
  EXPECT_EQ(Get("icon", TT::LOWER), "big ıcon");
  EXPECT_TRUE(_logs.Contains("Localization/tr-TR", Engine::LogType::Error));

  // Valid JSON of the wrong shape: items is an array instead of an object, and it has to lead to
  // English just as an absent file does.
  WriteTable("ru-RU", R"({"items": [1, 2]})");
  UseLanguage(SystemLanguage::Russian);
  EXPECT_EQ(Get("hero"), "Hero");

  // With the English table gone too, the key itself is the answer, and it is still cased: "hero"
  // gives "HERO" for UPPER.
  std::filesystem::remove(_dir / "Localization" / "en-US.json");
  UseLanguage(SystemLanguage::German);
  EXPECT_EQ(Get("hero"), "hero");
  EXPECT_EQ(Get("hero", TT::UPPER), "HERO");
}

TEST_F(LocalizationManagerTest, TableWithoutPlaceholderAnswersTheKeyForWhatNobodyKnows) {
  WriteTable("en-US", R"({"items": {"hero": "Hero"}})");
  UseLanguage(SystemLanguage::English);
  EXPECT_EQ(Get("unknownKey"), "unknownKey");
}

// A table that cannot be read says why and where, and the game falls back to English.
TEST_F(LocalizationManagerTest, ADamagedTableNamesItsFaultAndFallsBack) {
  // Pairs a bad table with a piece of the error it must log. In the first pair "hero" is a good
  // text, yet the English one is expected, so a single bad entry rejects the whole table. The
  // second holds a number too large for a double.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"items": {"hero": "Kahraman", "play": 7}})", "items.play: expected a text"},
      {R"({"items": {"hero": 1e400}})", "1e400"},
      {R"({"items": {"hero": "Kahraman")", "parse error"},
      {R"({"words": {}})", "no \"items\""},
  };
  for (const auto& [table, reason] : cases) {
    SCOPED_TRACE(table);
    // The closing message is the same for the four tables, so a line left from an earlier turn
    // would satisfy the check.
    _logs.Clear();
    WriteTable("tr-TR", table);
    UseLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(Get("hero"), "Hero");
    EXPECT_TRUE(_logs.Contains(reason, Engine::LogType::Error));
    EXPECT_TRUE(_logs.Contains("Translation table \"Localization/tr-TR\" could not be read.", Engine::LogType::Error));
  }
}

}  // namespace
}  // namespace MF::Test
