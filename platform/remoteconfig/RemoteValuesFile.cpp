/*
 * Turns a JSON object on disk into a flat map from key to text. Load looks for the file, reads its
 * text under a size limit and passes it to Parse, which hands its reason back through a string
 * that Load then logs. An empty map is a valid answer, while nullopt means the content was
 * refused.
 */
#include "platform/remoteconfig/RemoteValuesFile.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/FileText.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "platform/core/LogFile.h"

namespace Platform {

std::string RemoteValuesFile::Path() {
  return (std::filesystem::path(PlatformDataFolder()) / "remoteconfig.json").string();
}

std::optional<std::map<std::string, std::string>> RemoteValuesFile::Parse(const std::string& text, std::string& error) {
  const nlohmann::json json = Engine::ParseJson(text, &error);
  if (json.is_discarded()) return std::nullopt;
  if (!json.is_object()) {
    error = "expected an object of keys and values";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_null()) continue;
    // A string is stored without its JSON quotes, which dump() would keep: "on" gives on, while
    // true gives true and [1, 2] gives [1,2].
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

std::optional<std::map<std::string, std::string>> RemoteValuesFile::Load(const std::string& path) {
  std::error_code ec;
  // With the error_code overload a failed lookup does not throw; it counts as no file.
  if (!std::filesystem::exists(path, ec)) return std::map<std::string, std::string>{};
  std::string error;
  const std::optional<std::string> text = Engine::ReadFileText(path, MaxFileBytes, &error);
  if (!text) {
    Engine::Debug::LogWarning("Remote values file cannot be read: " + path + ": " + error);
    return std::nullopt;
  }
  auto values = Parse(*text, error);
  if (!values) Engine::Debug::LogWarning("Remote values file is not valid: " + path + ": " + error);
  return values;
}

}  // namespace Platform
