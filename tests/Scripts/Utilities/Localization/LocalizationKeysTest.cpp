// Every translation key the game uses, in code and in content, must exist in all four tables.
// Code keys are found by scanning the sources for key lookups with a literal key: calls of any
// function whose name ends in "LocalizedText" (GetLocalizedText and its wrappers) and literal
// assignments to a text component's textName. Comments are stripped first, so commented-out
// lookups do not count, and a call split over lines is still found.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Scripts/Configuration/ConfigurationAssets.h"

namespace MF {
namespace {

namespace fs = std::filesystem;
// An absolute root from the build, so the scan does not depend on the working directory.
const fs::path kRoot = MF_SOURCE_DIR;
const char* const kCultures[] = {"en-US", "tr-TR", "es-ES", "ru-RU"};

// The source with comments blanked out; string and character literals are kept whole.
std::string StripComments(const std::string& src) {
  // Each pass of the loop consumes one whole comment, one whole literal or one plain character. A
  // comment mark inside a string is therefore never taken for a comment, and a quote inside a
  // comment never opens a string.
  std::string out;
  out.reserve(src.size());
  size_t i = 0;
  while (i < src.size()) {
    const char c = src[i];
    const char next = i + 1 < src.size() ? src[i + 1] : '\0';
    if (c == '/' && next == '/') {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      // A block comment that is never closed takes the rest of the text with it.
      const size_t end = src.find("*/", i + 2);
      i = end == std::string::npos ? src.size() : end + 2;
      out += ' ';
    } else if (c == 'R' && next == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_'))) {
      // In a raw string a backslash escapes nothing, so its end is found by its own delimiter:
      // text opened with R"x( ends at the first )x" after it. The check on the preceding character
      // keeps an identifier that ends in R from counting as a prefix.
      const size_t open = src.find('(', i + 2);
      const std::string delim = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(delim, open);
      const size_t stop = end == std::string::npos ? src.size() : end + delim.size();
      out.append(src, i, stop - i);
      i = stop;
    } else if (c == '"' || c == '\'') {
      // A backslash skips the character after it too, so an escaped quote does not end the
      // literal.
      size_t j = i + 1;
      while (j < src.size() && src[j] != c) j += src[j] == '\\' ? 2 : 1;
      // A literal cut off by the end of the text can leave j past the end, and the copy must stop
      // at the last character.
      j = std::min(j + 1, src.size());
      out.append(src, i, j - i);
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// The literal keys looked up in one source text.
std::set<std::string> KeysInSource(const std::string& source) {
  // The leading \w* admits wrappers with a longer name. Group 1 is the key as spelled in the
  // source, escapes included; a key passed as a variable has no quote after the parenthesis and
  // does not match.
  static const std::regex lookup(R"re(\w*LocalizedText\s*\(\s*"((?:[^"\\]|\\.)*)")re");
  // A comparison with == does not match, because a quote must follow the single equals sign.
  static const std::regex assignment(R"re(\btextName\s*=\s*"((?:[^"\\]|\\.)*)")re");
  const std::string code = StripComments(source);
  std::set<std::string> keys;
  // Empty keys are dropped, since a component with an empty textName looks nothing up and needs no
  // table entry.
  for (const std::regex* re : {&lookup, &assignment})
    for (std::sregex_iterator it(code.begin(), code.end(), *re), end; it != end; ++it)
      if (!(*it)[1].str().empty()) keys.insert((*it)[1].str());
  return keys;
}

// Gives an empty string for a file that cannot be opened.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Key -> the first file that uses it.
std::map<std::string, std::string> KeysUsedInCode() {
  std::map<std::string, std::string> keys;
  for (const char* folder : {"Scripts", "Scenes", "GrimletLevels"}) {
    // The directory iterator throws on a missing folder, so a folder that does not exist is passed
    // over.
    if (!fs::exists(kRoot / folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / folder)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) continue;
      for (const std::string& key : KeysInSource(ReadAll(e.path())))
        keys.emplace(key, fs::relative(e.path(), kRoot).string());
    }
  }
  return keys;
}

// These keys are data, not literals in code, so the source scan cannot see them. Each maps to the
// configuration that holds it, for the failure message; emplace keeps the first place found for a
// repeated key.
std::map<std::string, std::string> KeysUsedInContent() {
  using namespace Configuration;
  const ConfigurationSet set = ConfigurationAssets::LoadAll((kRoot / "content" / "Config").string());
  std::map<std::string, std::string> keys;
  for (const auto& item : set.Vazuvadavor->Items) {
    keys.emplace(item.NameKey, "VazuvadavorConfiguration Items");
    keys.emplace(item.ExplanationKey, "VazuvadavorConfiguration Items");
  }
  for (const auto& boost : set.Vazuvadavor->Boosts) {
    keys.emplace(boost.NameKey, "VazuvadavorConfiguration Boosts");
    keys.emplace(boost.ExplanationKey, "VazuvadavorConfiguration Boosts");
  }
  for (const auto& map : set.Map->Maps) keys.emplace(map.MapName, "MapConfiguration");
  for (const auto& key : set.Arena->PraiseTextKeys) keys.emplace(key, "ArenaConfiguration");
  for (const auto& bundle : set.Shop->BundleItems) {
    keys.emplace(bundle.BundleName, "ShopConfiguration");
    // A bundle with the value None contributes only its name.
    if (bundle.BundleValue != BundleValue::None) keys.emplace(BundleValueKey(bundle.BundleValue), "ShopConfiguration");
  }
  return keys;
}

// Culture to its "items" object. A missing file reads as empty text, which the parser rejects, and
// at() throws when "items" is absent, so a broken table fails the test and cannot pass for an
// empty one.
std::map<std::string, nlohmann::json> ShippedTables() {
  std::map<std::string, nlohmann::json> tables;
  for (const char* culture : kCultures)
    tables[culture] = nlohmann::json::parse(
                          ReadAll(kRoot / "content" / "Resources" / "Localization" / (std::string(culture) + ".json")))
                          .at("items");
  return tables;
}

TEST(LocalizationKeys, ScannerFindsLiteralLookupsAndIgnoresComments) {
  const std::string source = R"src(
    auto a = LocalizationManager::GetLocalizedText("first", TextType::UPPER);
    auto b = MF::Localization::LocalizationManager::GetLocalizedText(
        "split\"Key", TextType::NORMAL);
    // auto c = GetLocalizedText("commentedOut", TextType::NORMAL);
    /* GetLocalizedText("blockComment", x); */
    label->textName = "fromComponent";
    auto d = GetLocalizedText(conf.NameKey, TextType::NORMAL);
    const char* e = "// not a comment"; auto f = GetLocalizedText("afterString", t);
  )src";
  // The escaped quote stays as two characters, since keys are taken in their source spelling. The
  // lookup through conf.NameKey adds nothing, and the "//" inside a string does not hide the call
  // after it.
  EXPECT_EQ(KeysInSource(source), (std::set<std::string>{"first", "split\\\"Key", "fromComponent", "afterString"}));
}

TEST(LocalizationKeys, EveryUsedKeyExistsInAllFourTables) {
  const auto tables = ShippedTables();
  auto used = KeysUsedInCode();
  // Only keys not yet present move over, so a key used in both code and content is reported with
  // its source file.
  used.merge(KeysUsedInContent());
  // Required in each table even if neither scan comes across it, because it is the text shown for
  // unknown keys.
  used.emplace("missingTextString", "every table");
  for (const auto& [key, where] : used)
    for (const auto& [culture, items] : tables) {
      // A missing key ends the test here, since the at() below would throw on it. An empty text is
      // only recorded, and the loop goes on.
      ASSERT_TRUE(items.contains(key)) << "key \"" << key << "\" (used in " << where << ") is missing from " << culture;
      EXPECT_FALSE(items.at(key).get<std::string>().empty()) << key << " is empty in " << culture;
    }
}

TEST(LocalizationKeys, TablesHoldTheSameKeys) {
  const auto tables = ShippedTables();
  const auto& english = tables.at("en-US");
  for (const auto& [culture, items] : tables) {
    // Equal sizes together with every English key being present prove that the key sets are equal.
    // A surplus key in a translation shows up only through the size.
    EXPECT_EQ(items.size(), english.size()) << culture;
    for (const auto& item : english.items())
      EXPECT_TRUE(items.contains(item.key())) << item.key() << " missing from " << culture;
  }
}

}  // namespace
}  // namespace MF
