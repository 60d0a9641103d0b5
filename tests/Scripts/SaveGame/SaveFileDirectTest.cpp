// The save file written straight from the records and read straight back: the same bytes as
// the general writer makes of the container's object graph, and the same records as the general
// reader gives, or else no answer at all (the general reader then takes the bytes).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/SaveGame/SaveFileDirect.h"
#include "engine/serialization/NrbfError.h"

namespace MF::Test {
namespace {

using Save::DataContainer;
using Save::SaveFileCodec;
namespace Direct = Save::SaveFileDirect;

std::vector<std::uint8_t> GeneralBytes(const DataContainer& c) { return SaveFileCodec::WriteGraph(c); }

// The general reader's container of the bytes, or nullptr when it refuses them.
std::shared_ptr<DataContainer> GeneralRead(const std::vector<std::uint8_t>& bytes) {
  try {
    return SaveFileCodec::ReadGraph(bytes);
  } catch (const Engine::Nrbf::Error&) {
    return nullptr;
  } catch (const Save::SaveFileCodecError&) {
    return nullptr;
  }
}

struct Shape {
  const char* name;
  std::function<void(DataContainer&)> change;
};

std::shared_ptr<DataContainer> Shaped(const Shape& shape) {
  auto c = DataContainer::MakeNew(1);
  shape.change(*c);
  return c;
}

// Containers whose graphs differ in shape: missing records (which move every later id), empty
// and long lists, every class written more than once or not at all.
const Shape Shapes[] = {
    {"a new player", [](DataContainer&) {}},
    {"no records at all", [](DataContainer& c) { c = DataContainer(); }},
    {"only the general record",
     [](DataContainer& c) {
       auto general = c._generalData;
       c = DataContainer();
       c._generalData = general;
       c.SaveVersion = 7;
     }},
    {"every other record missing",
     [](DataContainer& c) {
       c._gameData = nullptr;
       c._statsData = nullptr;
       c._dailyData = nullptr;
       c._energyData = nullptr;
       c._notifData = nullptr;
       c._starData = nullptr;
     }},
    {"no statistics: the notification lists carry the list layout",
     [](DataContainer& c) {
       c._statsData = nullptr;
       c._notifData->GeneralNotifIds = {5, 6};
     }},
    {"empty and odd arrays",
     [](DataContainer& c) {
       c._statsData->ZombieKillCount.clear();
       c._statsData->IsZombieEncountered = {true};
       c._statsData->IsBlockSeen.clear();
       c._heroData->HeroLevels = {-1, 2147483647, -2147483647 - 1};
     }},
    {"progress of two hundred levels",
     [](DataContainer& c) {
       for (int level = 0; level <= 200; ++level) {
         c._statsData->LevelWinDict.push_back(level % 3);
         c._statsData->LevelLoseDict.push_back(level % 7);
         c._starData->Star.push_back(1 + level % 3);
       }
       c._playerData->Bullets = InfNumber(123456789.0);
       c._playerData->Antidotes = InfNumber(0.5);
       c._energyData->CloseTime = 1799990000.25;
       c._energyData->EnergyFillTime = 123.5f;
       c._settingsData->SoundLevel = 0.125f;
       c._generalData->UserGroup = Save::UserGroup::Animation;
       c._gameData->LevelID = -5;
     }},
};

TEST(SaveFileDirect, WritesTheGeneralWritersBytesAndReadsThemBack) {
  for (const Shape& shape : Shapes) {
    SCOPED_TRACE(shape.name);
    const auto c = Shaped(shape);
    const auto bytes = Direct::Write(*c);
    const auto general = GeneralBytes(*c);
    std::size_t same = 0;
    while (same < bytes.size() && same < general.size() && bytes[same] == general[same]) ++same;
    EXPECT_EQ(same, general.size()) << "the bytes differ from " << same << " of " << general.size();
    EXPECT_EQ(bytes.size(), general.size());
    // Read back as the general reader reads it (short arrays take the defaults' tails).
    const auto back = Direct::TryRead(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(GeneralBytes(*back), GeneralBytes(*GeneralRead(bytes)));
  }
}

// The direct reader never answers differently from the general one: for every cut and every
// changed byte of a file it either gives no answer or the general reader's records.
TEST(SaveFileDirect, AgreesWithTheGeneralReaderOnDamagedFiles) {
  const auto bytes = Direct::Write(*Shaped(Shapes[3]));
  std::size_t directAnswers = 0;
  auto check = [&](const std::vector<std::uint8_t>& damaged) {
    const auto direct = Direct::TryRead(damaged);
    if (!direct) return;
    ++directAnswers;
    const auto general = GeneralRead(damaged);
    ASSERT_TRUE(general);
    ASSERT_EQ(Direct::Write(*direct), Direct::Write(*general));
  };
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(Direct::TryRead(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length)));
  }
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (const std::uint8_t change : {0x01, 0x80, 0xFF}) {
      SCOPED_TRACE(at);
      std::vector<std::uint8_t> damaged = bytes;
      damaged[at] ^= change;
      check(damaged);
    }
  }
  // Changed values (not layout) are still read directly.
  EXPECT_GT(directAnswers, 0u);
}

std::vector<std::uint8_t> Fixture(const char* name) {
  std::ifstream in(std::filesystem::path(MF_SOURCE_DIR) / "tests" / "Scripts" / "SaveGame" / "fixtures" / name,
                   std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A 200-level save as this game writes it (bench/SaveGameBench.cpp's container): read directly,
// and written back to the very same bytes.
TEST(SaveFileDirect, TheGamesOwnFileStaysByteForByte) {
  const auto file = Fixture("game_save.bin");
  ASSERT_FALSE(file.empty());
  const auto container = Direct::TryRead(file);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->_starData->Star.size(), 200u);
  EXPECT_EQ(Direct::Write(*container), file);
  EXPECT_EQ(GeneralBytes(*GeneralRead(file)), file);
}

// The platform's own serializer reads that file and writes it back to the very same bytes.
TEST(SaveFileDirect, MonoWritesTheGamesFileBackByteForByte) {
  if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Mono is not installed";
  const auto source = std::filesystem::path(MF_SOURCE_DIR) / "tests" / "Scripts" / "SaveGame";
  const auto dir = std::filesystem::temp_directory_path() / ("mf-save-direct-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string run =
      "mcs -nowarn:414 -out:" + (dir / "Assembly-CSharp.exe").string() + " " +
      (source / "mono" / "SaveGameMono.cs").string() + " >/dev/null && mono " + (dir / "Assembly-CSharp.exe").string() +
      " echo " + (source / "fixtures" / "game_save.bin").string() + " " + (dir / "theirs.bin").string() + " >/dev/null";
  ASSERT_EQ(std::system(run.c_str()), 0);
  std::ifstream in(dir / "theirs.bin", std::ios::binary);
  const std::vector<std::uint8_t> theirs(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove_all(dir);
  EXPECT_EQ(theirs, Fixture("game_save.bin"));
}

TEST(SaveFileDirect, LeavesOtherFormsToTheGeneralReader) {
  const auto untyped = Fixture("mono_save_untyped.bin");
  ASSERT_FALSE(untyped.empty());
  EXPECT_FALSE(Direct::TryRead(untyped));
  EXPECT_TRUE(SaveFileCodec::Read(untyped));
}

}  // namespace
}  // namespace MF::Test
