/*
 * Builds the service keys in two layers, the JSON file first and the environment second. Load
 * starts from empty keys, takes FromJsonText's result when the file can be read, and calls
 * ApplyEnvironment last, since whichever layer writes later wins. That last step also runs when
 * the file is absent or not valid, so the variables alone can supply the keys.
 */
#include "platform/services/PlatformSettings.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/io/FileText.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace Platform {
namespace {

// A missing section, a section that is not an object, a missing key and a value that is not a
// string all give an empty string. A number is not converted: 12 reads as empty.
std::string StringAt(const nlohmann::json& j, const char* section, const char* key) {
  auto s = j.find(section);
  if (s == j.end() || !s->is_object()) return {};
  auto v = s->find(key);
  return v != s->end() && v->is_string() ? v->get<std::string>() : std::string();
}

void OverrideFromEnv(std::string& target, const char* variable) {
  const char* value = std::getenv(variable);
  // getenv gives null for an unset variable, so the pointer is tested before its first character.
  if (value && *value) target = value;
}

}  // namespace

std::string PlatformSettings::FilePath() {
  return (std::filesystem::path(Engine::Application::contentPath()) / "Config" / "platform.json").string();
}

PlatformSettings PlatformSettings::FromJsonText(const std::string& text, const std::string& sourceName) {
  PlatformSettings settings;
  nlohmann::json j = Engine::ParseJson(text);
  if (j.is_discarded() || !j.is_object()) {
    // The parser's message quotes the text near the fault, which may be a key: keep it out.
    Engine::Debug::LogWarning("Platform settings are not valid JSON: " + sourceName);
    return settings;
  }
  settings.gameAnalytics.gameKey = StringAt(j, "gameAnalytics", "gameKey");
  settings.gameAnalytics.secretKey = StringAt(j, "gameAnalytics", "secretKey");
  settings.mobileAnalyticsApiKey = StringAt(j, "mobileAnalytics", "apiKey");
  return settings;
}

void PlatformSettings::ApplyEnvironment() {
  OverrideFromEnv(gameAnalytics.gameKey, "MF_GAMEANALYTICS_GAME_KEY");
  OverrideFromEnv(gameAnalytics.secretKey, "MF_GAMEANALYTICS_SECRET_KEY");
  OverrideFromEnv(mobileAnalyticsApiKey, "MF_MOBILEANALYTICS_API_KEY");
}

PlatformSettings PlatformSettings::Load() {
  PlatformSettings settings;
  const std::string path = FilePath();
  if (const std::optional<std::string> text = Engine::ReadFileText(path)) settings = FromJsonText(*text, path);
  settings.ApplyEnvironment();
  return settings;
}

}  // namespace Platform
