#pragma once
// The app's folders, version, language, quitting and opening web addresses.
// Folders are settings: on desktop the persistent-data folder is a per-user folder and the
// streaming-assets and resources folders lie under the project's content/ folder.
#include <string>

namespace Engine {

// The languages the game tells apart; others read as Unknown.
enum class SystemLanguage { English, Turkish, Spanish, Russian, German, French, Portuguese, Italian, Unknown };

// Where the app keeps and finds its files.
struct ApplicationSettings {
  std::string persistentDataPath;   // the app's private, writable folder
  std::string streamingAssetsPath;  // shipped files read as they are (levels)
  std::string resourcesPath;        // shipped text resources (translation tables)
  std::string contentPath;          // the content/ folder (config, sprites, audio...)
};

class Application {
 public:
  // The desktop defaults: $MF_DATA_DIR, else $XDG_DATA_HOME/mf-game, else ~/.local/share/mf-game;
  // content from $MF_CONTENT_DIR, else the project's content/ folder.
  static ApplicationSettings DefaultSettings();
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
