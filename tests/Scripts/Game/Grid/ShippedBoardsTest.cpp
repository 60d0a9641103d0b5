// Every shipped level's first board, built as the game builds it (the level file through the
// generator, then the board) with a seeded source, leaves the deadlock check nothing to recolour:
// above all the scripted tutorial boards, whose colours the tutorials' chains rely on.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Game/Level/LevelGenerator.h"
#include "engine/core/Random.h"
#include "engine/io/Application.h"
#include "tests/Scripts/Game/Grid/BoardFixture.h"

namespace MF::Test {
namespace {

TEST(ShippedBoards, NoFirstBoardIsRecoloured) {
  const int last = Configuration::ConfigurationAssets::Shared().Misc->LastLevel;
  ASSERT_GE(last, 10);
  for (int id = 1; id <= last; ++id) {
    SCOPED_TRACE("level " + std::to_string(id));
    BoardFixture f;
    Engine::ApplicationSettings s = Engine::Application::Settings();
    s.streamingAssetsPath = Engine::Application::DefaultSettings().streamingAssetsPath;
    Engine::Application::Configure(s);
    Engine::Random::SetSource(std::make_shared<Engine::XorShiftRandom>(static_cast<uint32_t>(id)));
    Level::LevelGenerator::ForgetFailedLevels();
    auto level = Level::LevelGenerator::GenerateLevel(id);
    ASSERT_TRUE(level);
    int recoloured = 0;
    auto sub = Block::ReplaceBlock.Subscribe([&recoloured](Block*, const Block::ReplacedEventArgs&) { ++recoloured; });
    f.grid->Initialize(level->GridMakeParams);
    EXPECT_EQ(recoloured, 0);
    EXPECT_TRUE(f.grid->IsLevelSolvable());
    f.Settle();
  }
}

}  // namespace
}  // namespace MF::Test
