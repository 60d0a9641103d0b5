/*
 * Stores generated levels through the file manager and reads them back, including after a refused
 * overwrite, a write that breaks off and a damaged file. Level texts go into the fixture's own
 * streaming folder, the generator builds a level from them, and Save keeps that level as a
 * separate file. The flag given to Save allows replacing a stored level; the one given to Load
 * allows generating when none is stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "Scripts/Game/Level/LevelFileManager.h"
#include "Scripts/SaveGame/FileManager.h"
#include "engine/io/AtomicFile.h"
#include "tests/Scripts/Game/Level/LevelTestSupport.h"

namespace {

using namespace MF;
using Level::LevelFileManager;

class LevelFileManagerTest : public Test::LevelFileTest {};

TEST_F(LevelFileManagerTest, StoresALevelAndLoadsItBack) {
  WriteLevel(7, Fixture("goal_order.txt"));
  auto level = Level::LevelGenerator::GenerateLevel(7);
  ASSERT_TRUE(level);
  // Play state is changed after generation, so the score of 120 has to come from the stored file
  // and not from a rebuilt level.
  level->Goals[1]->Progress = 3;
  level->Score = 120;
  EXPECT_EQ(LevelFileManager::GetFilename(7), "level7");

  ASSERT_TRUE(LevelFileManager::Save(*level, false));
  EXPECT_TRUE(LevelFileManager::LevelFileExists(7));
  auto stored = LevelFileManager::Load(7, false);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->IsValid());
  EXPECT_EQ(stored->Score, 120);
  ASSERT_EQ(stored->Goals.size(), level->Goals.size());
  for (std::size_t i = 0; i < level->Goals.size(); ++i)
    EXPECT_EQ(stored->Goals[i]->ToString(), level->Goals[i]->ToString());
  // Goal 8 of this fixture is the Cheese item. It is held through a base pointer, so its derived
  // type has to survive the file.
  EXPECT_TRUE(stored->Goals[8]->IsCurrentCombo(Kinds::Collectible::Cheese)) << "the goal keeps its kind";
  EXPECT_EQ(stored->GridMakeParams.At(6, 3).TotemType, level->GridMakeParams.At(6, 3).TotemType);
  EXPECT_EQ(stored->Waves[0].ZombieMakeParams[0].Life, level->Waves[0].ZombieMakeParams[0].Life);

  level->Score = 0;
  EXPECT_FALSE(LevelFileManager::Save(*level, false)) << "no overwrite unless asked";
  EXPECT_EQ(LevelFileManager::Load(7, false)->Score, 120);
  EXPECT_TRUE(LevelFileManager::Save(*level, true));
  EXPECT_EQ(LevelFileManager::Load(7, false)->Score, 0);

  // The file is replaced all at once: a write that stops part-way keeps the level stored before.
  level->Score = 55;
  Engine::AtomicFile::SetWriteProbeForTests([](std::size_t) { throw std::runtime_error("the disk went away"); });
  EXPECT_THROW(LevelFileManager::Save(*level, true), std::runtime_error);
  // The probe is global: left set, it would make the later saves throw as well.
  Engine::AtomicFile::SetWriteProbeForTests(nullptr);
  EXPECT_EQ(LevelFileManager::Load(7, false)->Score, 0);
  EXPECT_TRUE(LevelFileManager::Save(*level, true));
  EXPECT_EQ(LevelFileManager::Load(7, false)->Score, 55);
}

TEST_F(LevelFileManagerTest, AMissingOrDamagedFileGivesTheGeneratedOrAnEmptyLevel) {
  WriteLevel(8, Fixture("stacked.txt"));
  // With generating off, an unstored level comes back as an object with its id and no goals, not
  // as null.
  auto empty = LevelFileManager::Load(8, false);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->LevelID, 8);
  EXPECT_TRUE(empty->Goals.empty());
  auto generated = LevelFileManager::Load(8, true);
  ASSERT_TRUE(generated);
  EXPECT_EQ(generated->Goals.size(), 5u);

  // Load must turn unreadable text into the same empty level; an exception here would fail the
  // test.
  std::ofstream(Save::FileManager::DataPath() + "/level8", std::ios::binary) << "{not json";
  EXPECT_TRUE(LevelFileManager::Load(8, false)->Goals.empty());
}

}  // namespace
