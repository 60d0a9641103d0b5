/*
 * Turns text keys into cased words for the device's language. Each lookup passes through
 * EnsureLoaded, which on first use picks the culture, loads its table and the English one, and
 * sets the casing rules. Tables travel from resource text through SerializationHandler to
 * from_json, whose exceptions end there as an empty result. The loaded state is static and shared
 * by all callers until Reset drops it.
 */
#include "Scripts/Utilities/Localization/LocalizationManager.h"

#include <stdexcept>

#include "Scripts/Utilities/Localization/SerializationHandler.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace MF::Localization {

namespace {
constexpr const char* kDefaultCulture = "en-US";
constexpr const char* kMissingTextKey = "missingTextString";

// The names must match those CultureForSystemLanguage returns; any other name gets the English
// casing rules.
TextInfo::Culture CultureOf(const std::string& name) {
  if (name == "tr-TR") return TextInfo::Culture::TrTR;
  if (name == "es-ES") return TextInfo::Culture::EsES;
  if (name == "ru-RU") return TextInfo::Culture::RuRU;
  return TextInfo::Culture::EnUS;
}
}  // namespace

// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of LocalizationData.
void from_json(const nlohmann::json& j, LocalizationManager::LocalizationData& data) {
  // The failure names the key at fault, so that a translator can find it.
  if (!j.is_object() || !j.contains("items")) throw std::invalid_argument("the table has no \"items\"");
  const nlohmann::json& items = j["items"];
  if (!items.is_object()) throw std::invalid_argument("\"items\" is not an object of texts");
  data.items.clear();
  for (const auto& item : items.items()) {
    // One entry that is not a text rejects the whole table, since the exception discards the
    // result.
    if (!item.value().is_string())
      throw std::invalid_argument("items." + item.key() + ": expected a text, found " + item.value().type_name());
    data.items.emplace(item.key(), item.value().get<std::string>());
  }
}

// A key that is present with an empty text returns that empty text; the missing-text entry serves
// only absent keys.
std::string LocalizationManager::LocalizationData::GetText(const std::string& key) const {
  if (auto it = items.find(key); it != items.end()) return it->second;
  if (auto it = items.find(kMissingTextKey); it != items.end()) return it->second;
  return {};
}

std::string LocalizationManager::CultureForSystemLanguage() {
  switch (Engine::Application::systemLanguage()) {
    case Engine::SystemLanguage::Turkish: return "tr-TR";
    case Engine::SystemLanguage::Spanish: return "es-ES";
    case Engine::SystemLanguage::Russian: return "ru-RU";
    default: return kDefaultCulture;
  }
}

std::optional<LocalizationManager::LocalizationData> LocalizationManager::LoadTable(const std::string& culture) {
  const std::string path = std::string("Localization/") + culture;
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Debug::LogError("Translation table \"" + path + "\" is missing.");
    return std::nullopt;
  }
  auto table = SerializationHandler::DeserializeObject<LocalizationData>(*text);
  // The handler has already logged the cause; this line adds which table it was.
  if (!table) Engine::Debug::LogError("Translation table \"" + path + "\" could not be read.");
  return table;
}

void LocalizationManager::EnsureLoaded() {
  if (s_loaded) return;
  // Set before loading, so a missing or broken table is logged once and not tried again at every
  // lookup until Reset.
  s_loaded = true;
  s_culture = CultureForSystemLanguage();
  s_localizationData = LoadTable(s_culture);
  s_currentTextInfo = TextInfo(CultureOf(s_culture));
  // With an English device the table is copied instead of being loaded, and its errors logged, a
  // second time.
  s_defaultLocalizationData = s_culture == kDefaultCulture ? s_localizationData : LoadTable(kDefaultCulture);
}

// The reference is to the static string, so a kept one shows the new name after a Reset and
// reload.
const std::string& LocalizationManager::CurrentCulture() {
  EnsureLoaded();
  return s_culture;
}

// s_culture keeps its old value here; EnsureLoaded overwrites it before CurrentCulture returns it.
void LocalizationManager::Reset() {
  s_loaded = false;
  s_localizationData.reset();
  s_defaultLocalizationData.reset();
  s_currentTextInfo = TextInfo{};
}

std::string LocalizationManager::GetLocalizedText(const std::string& key, TextType textType) {
  EnsureLoaded();
  // If the chosen table lacks the key but has a non-empty missing-text entry, that entry is the
  // answer and English is not asked.
  std::string text = s_localizationData ? s_localizationData->GetText(key) : std::string();
  // An empty text (or a missing table) falls back to English; when no table can answer, the key.
  if (text.empty() && s_defaultLocalizationData) text = s_defaultLocalizationData->GetText(key);
  // Tells a deliberately empty text from an unknown key. If "tut0_1" is stored as "" in both
  // tables, the result stays empty; if neither table has it or a missing text, the result is
  // "tut0_1".
  if (text.empty()) {
    const bool known = (s_localizationData && s_localizationData->items.count(key)) ||
                       (s_defaultLocalizationData && s_defaultLocalizationData->items.count(key));
    if (!known) text = key;
  }
  // Casing follows the chosen culture even for English fallback text, and applies to a returned
  // key too: "tut0_1" in UPPER becomes "TUT0_1".
  switch (textType) {
    case TextType::UPPER: return s_currentTextInfo.ToUpper(text);
    case TextType::LOWER: return s_currentTextInfo.ToLower(text);
    case TextType::TITLE: return s_currentTextInfo.ToTitleCase(text);
    case TextType::NORMAL: break;
  }
  return text;
}

std::string Text(const std::string& key, LocalizationManager::TextType type) {
  return LocalizationManager::GetLocalizedText(key, type);
}

std::string Upper(const std::string& key) { return Text(key, LocalizationManager::TextType::UPPER); }

}  // namespace MF::Localization
