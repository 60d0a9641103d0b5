#pragma once
// The vendor services' keys, read from settings and never from the source: the settings file
// "<content>/Config/platform.json" (shipped with empty values) and, taking precedence, the
// environment variables MF_GAMEANALYTICS_GAME_KEY, MF_GAMEANALYTICS_SECRET_KEY and
// MF_MOBILEANALYTICS_API_KEY. Keys are handed to the services and never written to any log.
#include <string>

#include "platform/gameanalytics/GameAnalyticsTypes.h"

namespace Platform {

struct PlatformSettings {
  GameAnalyticsKeys gameAnalytics;
  std::string mobileAnalyticsApiKey;

  // The settings file (when present) with the environment's keys over it.
  static PlatformSettings Load();
  // The settings of a settings file's text; a text that is not valid gives empty keys and a
  // warning that names the file but none of its content.
  static PlatformSettings FromJsonText(const std::string& text, const std::string& sourceName);
  // Replaces each key by its environment variable when that is set and not empty.
  void ApplyEnvironment();
  // The settings file's path.
  static std::string FilePath();
};

}  // namespace Platform
