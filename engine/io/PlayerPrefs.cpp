#include "engine/io/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/Application.h"
#include "engine/log/Debug.h"

namespace Engine {
namespace {
struct PrefsState {
  std::optional<nlohmann::json> data;
  std::string path;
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
  std::ifstream in(path);
  if (in) {
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_object())
      s.data = std::move(parsed);
    else
      Debug::LogWarning("PlayerPrefs: the preference file is damaged and is ignored");
  }
  return *s.data;
}
}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
  auto& d = Data();
  auto it = d.find(key);
  return it != d.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
  auto& d = Data();
  auto it = d.find(key);
  return it != d.end() && it->is_number_float() ? it->get<float>() : fallback;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  auto& d = Data();
  auto it = d.find(key);
  return it != d.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Data()[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Data()[key] = static_cast<double>(value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Data()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return Data().contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Data().erase(key); }
void PlayerPrefs::DeleteAll() { Data() = nlohmann::json::object(); }

bool PlayerPrefs::Save() {
  namespace fs = std::filesystem;
  std::string path = FilePath();
  std::string text = Data().dump(1);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      Debug::LogError("PlayerPrefs: could not write " + tmp);
      return false;
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: could not replace " + path + ": " + ec.message());
    return false;
  }
  return true;
}

void PlayerPrefs::Reload() { State().data.reset(); }

}  // namespace Engine
