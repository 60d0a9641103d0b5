#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/io/Application.h"

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  void Set(const std::string& name, const char* value) {
    if (!_saved.count(name)) {
      const char* old = std::getenv(name.c_str());
      _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) ::setenv(name.c_str(), value, 1);
    else ::unsetenv(name.c_str());
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : _saved) Set(name, value ? value->c_str() : nullptr);
  }

 private:
  std::map<std::string, std::optional<std::string>> _saved;
};

// The desktop folders are named after what the app passes in; the engine reads no variable of its own.
TEST(Application, DefaultFoldersFollowTheNamesTheAppPasses) {
  ScopedEnv env;
  env.Set("HOME", "/home/player");
  env.Set("XDG_DATA_HOME", "/xdg");
  env.Set("APP_TEST_DATA_DIR", nullptr);
  env.Set("APP_TEST_CONTENT_DIR", nullptr);
  Engine::ApplicationNames names;
  names.dataFolder = "some-game";
  names.dataDirVariable = "APP_TEST_DATA_DIR";
  names.contentDirVariable = "APP_TEST_CONTENT_DIR";

  auto s = Engine::Application::DefaultSettings(names);
  EXPECT_EQ(s.persistentDataPath, "/xdg/some-game");
  EXPECT_EQ(s.contentPath, std::string(MF_SOURCE_DIR) + "/content");

  env.Set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(Engine::Application::DefaultSettings(names).persistentDataPath, "/home/player/.local/share/some-game");

  env.Set("APP_TEST_DATA_DIR", "/saves");
  env.Set("APP_TEST_CONTENT_DIR", "/shipped");
  s = Engine::Application::DefaultSettings(names);
  EXPECT_EQ(s.persistentDataPath, "/saves");
  EXPECT_EQ(s.contentPath, "/shipped");
  EXPECT_EQ(s.streamingAssetsPath, "/shipped/StreamingAssets");
  EXPECT_EQ(s.resourcesPath, "/shipped/Resources");

  // Without variable names nothing is read from the environment but the per-user folders.
  names.dataDirVariable.clear();
  names.contentDirVariable.clear();
  s = Engine::Application::DefaultSettings(names);
  EXPECT_EQ(s.persistentDataPath, "/home/player/.local/share/some-game");
  EXPECT_EQ(s.contentPath, std::string(MF_SOURCE_DIR) + "/content");
}

}  // namespace
