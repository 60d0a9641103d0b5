/*
 * Holds the process-wide folder settings, language override, last accepted address and quit flag
 * behind static functions. The folder getters go through Settings, which fills in the defaults on
 * first read unless Configure came before. The default content folder therefore has to be set
 * ahead of that first read to affect it.
 */
#include "engine/io/Application.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/log/LogText.h"

#ifndef MF_BUILD_VERSION
#define MF_BUILD_VERSION "0.0.0"
#endif

namespace Engine {

int Application::targetFrameRate = -1;
int Application::sleepTimeout = 0;

namespace {
struct AppState {
  std::optional<ApplicationSettings> settings;
  std::optional<SystemLanguage> language;
  std::string lastUrl;
  // Atomic, so a quit can be requested from a thread other than the one that polls it.
  std::atomic<bool> quit{false};
};
// A function-local static is built on first use, so static initialisers in other files can already
// call in.
AppState& State() {
  static AppState s;
  return s;
}

std::string& DefaultContentFolder() {
  static std::string folder = "content";
  return folder;
}

// A variable set to nothing reads the same as an unset one, so callers test only for empty.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Only the first two characters count, in lower case: "pt_BR.UTF-8" gives Portuguese,
// "ja_JP.UTF-8" gives Unknown.
SystemLanguage LanguageFromLocale(const std::string& locale) {
  std::string code = locale.substr(0, 2);
  if (code == "en") return SystemLanguage::English;
  if (code == "tr") return SystemLanguage::Turkish;
  if (code == "es") return SystemLanguage::Spanish;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "de") return SystemLanguage::German;
  if (code == "fr") return SystemLanguage::French;
  if (code == "pt") return SystemLanguage::Portuguese;
  if (code == "it") return SystemLanguage::Italian;
  return SystemLanguage::Unknown;
}
}  // namespace

ApplicationSettings Application::DefaultSettings(const ApplicationNames& names) {
  ApplicationSettings s;
  std::string data = names.dataDirVariable.empty() ? std::string() : Env(names.dataDirVariable.c_str());
  if (data.empty()) {
    // With dataFolder "app-data", XDG_DATA_HOME=/data gives /data/app-data; without it,
    // HOME=/home/u gives /home/u/.local/share/app-data; with neither, ./app-data. A folder from
    // dataDirVariable is used as it is, with no dataFolder added.
    std::string xdg = Env("XDG_DATA_HOME");
    std::string home = Env("HOME");
    data = !xdg.empty() ? xdg + "/" + names.dataFolder
                        : (!home.empty() ? home + "/.local/share/" + names.dataFolder : "./" + names.dataFolder);
  }
  std::string content = names.contentDirVariable.empty() ? std::string() : Env(names.contentDirVariable.c_str());
  if (content.empty()) content = !names.contentFolder.empty() ? names.contentFolder : DefaultContentFolder();
  s.persistentDataPath = data;
  s.contentPath = content;
  s.streamingAssetsPath = content + "/StreamingAssets";
  s.resourcesPath = content + "/Resources";
  return s;
}

void Application::SetDefaultContentFolder(std::string folder) { DefaultContentFolder() = std::move(folder); }

// Takes the struct as given: nothing is derived from contentPath, so a resourcesPath left empty
// stays empty.
void Application::Configure(const ApplicationSettings& settings) { State().settings = settings; }

const ApplicationSettings& Application::Settings() {
  auto& s = State();
  if (!s.settings) s.settings = DefaultSettings();
  return *s.settings;
}

const std::string& Application::persistentDataPath() { return Settings().persistentDataPath; }
const std::string& Application::streamingAssetsPath() { return Settings().streamingAssetsPath; }
const std::string& Application::resourcesPath() { return Settings().resourcesPath; }
const std::string& Application::contentPath() { return Settings().contentPath; }

std::string Application::version() { return MF_BUILD_VERSION; }

SystemLanguage Application::systemLanguage() {
  auto& s = State();
  if (s.language) return *s.language;
  // The first usable variable decides, even when its language is Unknown. With LC_ALL=C,
  // LC_MESSAGES unset and LANG=de_DE.UTF-8, C is passed over and the result is German.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = Env(var);
    if (!v.empty() && v != "C" && v != "POSIX") return LanguageFromLocale(v);
  }
  return SystemLanguage::English;
}

void Application::SetSystemLanguage(SystemLanguage language) { State().language = language; }

bool Application::OpenURL(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://")) || url.find_first_of(" \t\r\n\"'`") != std::string::npos) {
    Debug::LogWarning("OpenURL refused an address that is not http or https");
    return false;
  }
  State().lastUrl = url;
  Debug::Log("OpenURL: " + LogText::Escape(url));
  return true;
}

const std::string& Application::LastOpenedURL() { return State().lastUrl; }

// The flag stays set until ClearQuitRequest, so a request made between two polls is not lost.
void Application::Quit() { State().quit = true; }
bool Application::IsQuitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

}  // namespace Engine
