/*
 * Gives each localization test its own resources folder under the system's temporary directory and
 * points the application settings at it. SetUp saves the settings and the device language, and
 * TearDown puts both back before it deletes the folder. LocalizationManager is reset after each of
 * these changes, so a table loaded for one test cannot answer in the next. A test writes or
 * removes its tables first and then calls UseLanguage.
 */
#pragma once
// Translation tables written into a fresh resources folder, and the device language to pick.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _saved = Engine::Application::Settings();
    _savedLanguage = Engine::Application::systemLanguage();
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's folders.
    _dir = std::filesystem::temp_directory_path() / ("mf-loc-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "Localization");
    Engine::ApplicationSettings s = _saved;
    s.resourcesPath = _dir.string();
    Engine::Application::Configure(s);
    Localization::LocalizationManager::Reset();
  }
  void TearDown() override {
    Engine::Application::Configure(_saved);
    Engine::Application::SetSystemLanguage(_savedLanguage);
    Localization::LocalizationManager::Reset();
    std::filesystem::remove_all(_dir);
  }

  // Writes Localization/<culture>.json with the given JSON text.
  void WriteTable(const std::string& culture, const std::string& json) {
    // The unnamed stream is destroyed at the end of the statement, which closes the file before a
    // lookup can read it.
    std::ofstream(_dir / "Localization" / (culture + ".json")) << json;
  }
  void UseLanguage(Engine::SystemLanguage language) {
    Engine::Application::SetSystemLanguage(language);
    Localization::LocalizationManager::Reset();
  }

  std::filesystem::path _dir;
  Engine::ApplicationSettings _saved;
  Engine::SystemLanguage _savedLanguage = Engine::SystemLanguage::English;
  LogCapture _logs;
};

}  // namespace MF::Test
