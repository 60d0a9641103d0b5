#include "engine/io/PlayerPrefs.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/io/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace Engine {
namespace {
// The preferences are a few short values; a file far larger than that is not the game's.
constexpr std::size_t MaxPrefsFileBytes = 1024 * 1024;

struct PrefsState {
  std::optional<nlohmann::json> data;
  std::string path;
  // Set by an unreadable file or a value of the wrong type. Only a fresh load clears it;
  // overwriting the bad key does not.
  bool damaged = false;
  // Keys already reported as holding another type since the file was read.
  std::set<std::string> wrongTypes;
};

PrefsState& State() {
  static PrefsState s;
  return s;
}

nlohmann::json& Data() {
  auto& s = State();
  std::string path = PlayerPrefs::FilePath();
  if (s.data && s.path == path) return *s.data;
  s.path = path;
  s.data = nlohmann::json::object();
  s.damaged = false;
  s.wrongTypes.clear();
  // A write that was killed before its rename left its temporary file; the file itself is whole.
  AtomicFile::RemoveLeftover(path);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return *s.data;
  auto parsed = ReadJsonFile(path, MaxPrefsFileBytes);
  if (parsed.is_object()) {
    s.data = std::move(parsed);
  } else {
    s.damaged = true;
    Debug::LogWarning("PlayerPrefs: the preference file " + path + " is damaged and cannot be read; it is ignored");
  }
  return *s.data;
}

// The key's value when it has the wanted type; a value of another type is logged and ignored.
template <class Accept>
const nlohmann::json* Typed(const std::string& key, const char* typeName, Accept accept) {
  auto& d = Data();
  auto it = d.find(key);
  if (it == d.end()) return nullptr;
  // The pointer leads into the stored object, so it must be used before the store changes.
  if (accept(*it)) return &*it;
  auto& s = State();
  s.damaged = true;
  if (s.wrongTypes.insert(key).second)
    Debug::LogWarning("PlayerPrefs: the preference \"" + key + "\" in " + s.path + " is not " + typeName +
                      " and is ignored");
  return nullptr;
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  const nlohmann::json* value = Typed(key, "an integer", [](const nlohmann::json& v) {
    // Unsigned values are tested first because is_number_integer accepts them too:
    // 18446744073709551615 read as int64 would become -1 and pass the range check. Here it gives
    // the fallback, as does 3000000000.
    if (v.is_number_unsigned())
      return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  });
  return value ? static_cast<int>(value->get<std::int64_t>()) : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  const nlohmann::json* value = Typed(key, "a float", [](const nlohmann::json& v) { return v.is_number_float(); });
  return value ? value->get<float>() : fallback;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = Typed(key, "a text", [](const nlohmann::json& v) { return v.is_string(); });
  return value ? value->get<std::string>() : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Data()[key] = value; }
// Stored as a double, so that a whole value is written as 1.0 and still counts as a float when
// read back; a plain 1 in the file would give the fallback.
void PlayerPrefs::SetFloat(const std::string& key, float value) { Data()[key] = static_cast<double>(value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Data()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return Data().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Data().erase(key); }
void PlayerPrefs::DeleteAll() { Data() = nlohmann::json::object(); }

bool PlayerPrefs::IsDamaged() {
  // Loads the file if needed, so damage is noticed even before the first get.
  Data();
  return State().damaged;
}

bool PlayerPrefs::Save() {
  const std::string path = FilePath();
  AtomicFile::MakeFolders(std::filesystem::path(path).parent_path().string());
  try {
    // A text set by the game that is not UTF-8 cannot be written as JSON: that throws too.
    AtomicFile::Write(path, Data().dump(1));
  } catch (const std::exception& failure) {
    Debug::LogError(std::string("PlayerPrefs: could not write the preferences: ") + failure.what());
    return false;
  }
  return true;
}

// Unsaved changes are lost; the next load also clears the damaged flag and the reported keys.
void PlayerPrefs::Reload() { State().data.reset(); }

}  // namespace Engine
