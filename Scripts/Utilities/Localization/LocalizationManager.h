#pragma once
// Shown words come from translation tables by key. The language is picked from the device once,
// at the first use; the chosen table and the English one are loaded then.
//
// A table that is missing or broken never makes a lookup fail: the chosen language falls back
// to the "en-US" table, and with no table at all a lookup answers the key itself.
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Utilities/Localization/TextInfo.h"

namespace MF::Localization {

class LocalizationManager {
 public:
  // How a looked-up text is cased.
  enum class TextType { NORMAL = 0, UPPER = 1, LOWER = 2, TITLE = 3 };

  // One translation table: {"items": {key: text}}.
  struct LocalizationData {
    std::unordered_map<std::string, std::string> items;
    // The key's text, else the table's "missingTextString" text, else "".
    std::string GetText(const std::string& key) const;
  };

  // The text of a key in the chosen language, cased as asked.
  static std::string GetLocalizedText(const std::string& key, TextType textType);
  // The culture name of the chosen language ("en-US", "tr-TR", "es-ES" or "ru-RU").
  static const std::string& CurrentCulture();
  // The culture name for the device's system language.
  static std::string CultureForSystemLanguage();
  // Forgets the loaded tables; the next use picks the language and loads them again.
  static void Reset();

 private:
  static void EnsureLoaded();
  static std::optional<LocalizationData> LoadTable(const std::string& culture);

  static inline bool s_loaded = false;
  static inline std::string s_culture = "en-US";
  static inline std::optional<LocalizationData> s_localizationData;
  static inline std::optional<LocalizationData> s_defaultLocalizationData;
  static inline TextInfo s_currentTextInfo{};
};

// The shown text of a key, cased as asked (as written unless told otherwise).
std::string Text(const std::string& key, LocalizationManager::TextType type = LocalizationManager::TextType::NORMAL);
// The shown text of a key in capitals, as titles and buttons show it.
std::string Upper(const std::string& key);

// Reads a table's JSON form; "items" must be an object of texts.
void from_json(const nlohmann::json& j, LocalizationManager::LocalizationData& data);

}  // namespace MF::Localization
