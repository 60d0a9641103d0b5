// libFuzzer target for the preference file: any prefs.json must be read (or be ignored as
// damaged) without a crash or an escaped exception; every getter answers a value of its type or
// the fallback; and a store that is changed and saved reads back with the change and, when the
// file could be read, with every other key it held.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/io/JsonText.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using MF::Fuzz::Check;

// A folder of its own in memory, as each run writes the file twice.
void UseOwnFolder() {
  const std::string& folder = MF::Fuzz::RunFolder("/dev/shm", "mf-prefs-fuzz-");
  Engine::ApplicationSettings settings = Engine::Application::DefaultSettings();
  settings.persistentDataPath = folder;
  Engine::Application::Configure(settings);
  Engine::Debug::SetConsoleOutput(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Engine::PlayerPrefs;
  static const bool ready = (UseOwnFolder(), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(PlayerPrefs::FilePath(), std::ios::binary | std::ios::trunc) << text;
  PlayerPrefs::Reload();

  // Readable as the game reads every JSON file: text nested too deep is damaged like any other.
  const nlohmann::json original = Engine::ParseJson(text);
  const bool readable = original.is_object();
  for (const char* key : {"FirstTime", "max_level", "coins", "music_vol"}) {
    PlayerPrefs::GetInt(key, -7);
    PlayerPrefs::GetFloat(key, -7.0f);
    PlayerPrefs::GetString(key, "fallback");
    Check(PlayerPrefs::HasKey(key) == (readable && original.contains(key)));
  }
  if (!readable) Check(PlayerPrefs::IsDamaged());

  PlayerPrefs::SetInt("FirstTime", 1);
  Check(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  Check(PlayerPrefs::GetInt("FirstTime", 0) == 1);
  Check(!PlayerPrefs::IsDamaged());
  if (readable) {
    nlohmann::json expected = original;
    expected["FirstTime"] = 1;
    std::ifstream in(PlayerPrefs::FilePath(), std::ios::binary);
    Check(nlohmann::json::parse(in, nullptr, false) == expected);
  }
  return 0;
}
