#pragma once
// A world for level-loading tests: the platform fakes with a ready crash reporter (so reports
// land at once), a save game, and a streaming-assets folder of the test's own into which level
// files are written. The generator's memory of failed levels is cleared around each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/io/Application.h"
#include "tests/Scripts/3rdParty/WrapperTestSupport.h"

namespace MF::Test {

class LevelFileTest : public WrapperTest {
 protected:
  LevelFileTest() {
    Engine::ApplicationSettings s = Engine::Application::Settings();
    s.streamingAssetsPath = tw.dataDir() + "/streaming";
    std::filesystem::create_directories(s.streamingAssetsPath + "/MF");
    Engine::Application::Configure(s);
    Level::LevelGenerator::ForgetFailedLevels();
    firebase = Create<FirebaseController>("FirebaseController");
    MakeReady(*firebase);
    save = Create<Save::SaveGame>("SaveGame");
  }
  ~LevelFileTest() override { Level::LevelGenerator::ForgetFailedLevels(); }

  // Writes the text as the level file of id.
  void WriteLevel(int id, const std::string& text) {
    std::ofstream out(Engine::Application::streamingAssetsPath() + "/MF/" + std::to_string(id) + ".txt",
                      std::ios::binary | std::ios::trunc);
    out << text;
  }
  // The text of a fixture file of this folder.
  static std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(MF_SOURCE_DIR) + "/tests/Scripts/Game/Level/fixtures/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The messages of the non-fatal reports sent so far.
  std::vector<std::string> ReportMessages() const {
    std::vector<std::string> messages;
    for (const auto& r : fakes.crashReports->Reports()) messages.push_back(r.message);
    return messages;
  }

  FirebaseController* firebase = nullptr;
  Save::SaveGame* save = nullptr;
};

}  // namespace MF::Test
