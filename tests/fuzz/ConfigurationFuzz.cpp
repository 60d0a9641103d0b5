// libFuzzer target for the configuration assets and the translation tables, read through the
// game's own mapping: the first byte picks the asset (or a translation table), the rest is that
// file's text (the map pages are checked against the shipped misc asset). Any text must load or be refused with
// a ConfigurationError (never a crash, a hang or an escaped exception of another kind); a table
// must be read or refused, and every text it holds must survive the casing of each culture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/Localization/SerializationHandler.h"
#include "Scripts/Utilities/Localization/TextInfo.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace {

constexpr const char* Assets[] = {
    "MiscConfiguration",        "VazuvadavorConfiguration", "SceneConfiguration",          "HeroConfiguration",
    "DailyRewardConfiguration", "FeatureConfiguration",     "CriticalDamageConfiguration", "MapConfiguration",
    "ChestRewardConfiguration", "ArenaConfiguration",       "AnimationsConfiguration",     "ShopConfiguration",
};
constexpr std::size_t AssetCount = std::size(Assets);
const std::string ConfigDir = MF_SOURCE_DIR "/content/Config";

// The shipped texts, read once.
const std::map<std::string, std::string>& Shipped() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> read;
    for (const char* asset : Assets) {
      const std::string file = ConfigDir + "/" + asset + ".json";
      const std::optional<std::string> text = Engine::ReadFileText(file);
      if (!text) std::abort();
      read[file] = *text;
    }
    return read;
  }();
  return texts;
}

void FuzzAsset(std::size_t asset, const std::string& text) {
  const std::string fuzzed = ConfigDir + "/" + Assets[asset] + ".json";
  try {
    MF::Configuration::ConfigurationAssets::LoadAsset(
        ConfigDir, Assets[asset], [&](const std::string& file) -> std::optional<std::string> {
          if (file == fuzzed) return text;
          const auto it = Shipped().find(file);
          return it == Shipped().end() ? std::nullopt : std::optional<std::string>(it->second);
        });
  } catch (const MF::Configuration::ConfigurationError& error) {
    if (error.file().empty()) std::abort();  // every refusal names its file
  }
}

void FuzzTable(const std::string& text) {
  using MF::Localization::LocalizationManager;
  using MF::Localization::TextInfo;
  const auto table = MF::SerializationHandler::DeserializeObject<LocalizationManager::LocalizationData>(text);
  if (!table) return;
  for (const TextInfo::Culture culture : {TextInfo::Culture::EnUS, TextInfo::Culture::TrTR, TextInfo::Culture::RuRU}) {
    const TextInfo info(culture);
    for (const auto& [key, value] : table->items) {
      info.ToUpper(value);
      info.ToLower(value);
      info.ToTitleCase(value);
      if (table->GetText(key) != value) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Engine::Debug::SetConsoleOutput(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::size_t choice = data[0] % (AssetCount + 1);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (choice == AssetCount) FuzzTable(text);
  else FuzzAsset(choice, text);
  return 0;
}
