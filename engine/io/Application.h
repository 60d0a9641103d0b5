#pragma once
// The app's folders, version, language, quitting and opening web addresses.
// Folders are settings: on desktop the persistent-data folder is a per-user folder and the
// streaming-assets and resources folders lie under the project's content/ folder.
#include <string>

namespace Engine {

// The languages the game tells apart; others read as Unknown.
enum class SystemLanguage { English, Turkish, Spanish, Russian, German, French, Portuguese, Italian, Unknown };

// What the app's desktop folders are named after; the app passes its own to DefaultSettings.
struct ApplicationNames {
  // Name of the per-user data folder under $XDG_DATA_HOME (or ~/.local/share).
  std::string dataFolder = "app-data";
  // Environment variables that, when set, replace the data folder and the content folder
  // (none is read when a name is empty).
  std::string dataDirVariable;
  std::string contentDirVariable;
  // The content folder when the variable is unset; empty means the process-wide default
  // (Application::SetDefaultContentFolder).
  std::string contentFolder;
};

// Where the app keeps and finds its files.
struct ApplicationSettings {
  std::string persistentDataPath;   // the app's private, writable folder
  std::string streamingAssetsPath;  // shipped files read as they are (levels)
  std::string resourcesPath;        // shipped text resources (translation tables)
  std::string contentPath;          // the content/ folder (config, sprites, audio...)
};

class Application {
 public:
  // The desktop defaults: the data folder from $<dataDirVariable>, else
  // $XDG_DATA_HOME/<dataFolder>, else ~/.local/share/<dataFolder>; content from
  // $<contentDirVariable>, else names.contentFolder, else the process-wide default content folder.
  static ApplicationSettings DefaultSettings(const ApplicationNames& names = {});
  // The content folder that DefaultSettings falls back to ("content" beside the working folder
  // until set). The engine knows no project folder: the app and the test support set it.
  static void SetDefaultContentFolder(std::string folder);
  // Replaces the folder settings.
  static void Configure(const ApplicationSettings& settings);
  static const ApplicationSettings& Settings();

  static const std::string& persistentDataPath();
  static const std::string& streamingAssetsPath();
  static const std::string& resourcesPath();
  static const std::string& contentPath();

  // The build's version text.
  static std::string version();
  // The user's language, from the environment on desktop; tests may set it.
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);

  // Opens a web address in the browser; on desktop it is only logged. Only http and https are
  // accepted; anything else is refused with a warning and false.
  static bool OpenURL(const std::string& url);
  // The last address accepted by OpenURL (for tests and the log).
  static const std::string& LastOpenedURL();

  // Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuitRequest();

  // Requested frame rate (-1: the platform default) and screen sleep setting; kept for the window.
  static int targetFrameRate;
  static int sleepTimeout;
};

}  // namespace Engine
