/*
 * Feeds level texts held in memory to the parser and checks which it refuses, with which kind of
 * error, and what it builds from the ones it accepts. Small helpers put a text together from a
 * head, a waves section and seven block rows, so a case can swap one piece and keep the rest well
 * formed. An accepted parse is flattened to a string, which lets a shortened file be compared with
 * the whole one. Tests that expect a parse to succeed set up a TestWorld first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game/Level/LevelFileParser.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace MF;
using Level::LevelFileError;
using Level::LevelFileParser;

// One default record for each zombie kind from 1 to 16; a kind's record sits at its number minus
// one.
std::vector<Configuration::Zombies> Almanac() { return std::vector<Configuration::Zombies>(16); }

// A default row is 14 bytes long: seven dashes, six spaces and the line end. Rows().substr(14)
// therefore drops exactly the first row, and a case puts its own row in that place.
std::string Rows(const std::string& row = "- - - - - - -") {
  std::string rows;
  for (int i = 0; i < 7; ++i) rows += row + "\n";
  return rows;
}

// A small valid file with the given waves section and block rows.
std::string File(const std::string& waves = "W\n1 2\n#\n", const std::string& rows = Rows(),
                 const std::string& head = "1\n10\nb\n1\n20\n-\n-\n") {
  // The default head holds id 1, goal count 10, goal token b and, on its fifth line, 20 moves. E
  // closes the file without obstacle rows, where O would need seven more rows after it.
  return head + waves + rows + "E\n";
}

// A file that can't be opened gives an empty string, so the caller has to check for that before
// using the text.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(MF_SOURCE_DIR) + "/tests/Scripts/Game/Level/fixtures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns the kind of the error the parse throws. If the text parses, ADD_FAILURE has already
// failed the test, so the Empty returned at the end can't pass for a real refusal, even where
// Empty is expected.
LevelFileError::Kind Refusal(const std::string& text) {
  try {
    LevelFileParser::Parse(text, 1, Almanac());
  } catch (const LevelFileError& e) {
    return e.kind;
  }
  ADD_FAILURE() << "parsed:\n" << text;
  return LevelFileError::Kind::Empty;
}

TEST(LevelFileParserTest, RefusesWhatBreaksTheFormat) {
  using K = LevelFileError::Kind;
  // Texts are built so that the named rule is what refuses them. Five lines of 100 zombies and one
  // of 1 make 501, with no single line above 100. The double space in "-  - - - - - -" gives eight
  // tokens, the second one empty, so it is not refused for being short. A row that is well formed
  // but holds an unknown token gets UndefinedBlock instead of Malformed.
  const struct {
    const char* what;
    std::string text;
    K kind;
  } cases[] = {
      {"empty text", "", K::Empty},
      {"only an id", "1\n", K::Malformed},
      {"moves not a number", "1\n10\nb\n1\nmany\n-\n-\nW\n1 1\n#\n" + Rows() + "E\n", K::Malformed},
      {"id beyond int", File("W\n1 1\n#\n", Rows(), "99999999999\n10\nb\n1\n20\n-\n-\n"), K::Malformed},
      {"empty goal line", File("W\n1 1\n#\n", Rows(), "1\n10\n\n1\n20\n-\n-\n"), K::Malformed},
      {"zombie line before a wave", File("1 2\n#\n"), K::Malformed},
      {"zombie line with one number", File("W\n1\n#\n"), K::Malformed},
      {"zombie kind beyond the last", File("W\n17 1\n#\n"), K::Malformed},
      {"negative zombie kind", File("W\n-1 1\n#\n"), K::Malformed},
      {"too many zombies on a line", File("W\n1 101\n#\n"), K::Malformed},
      {"too many zombies in a level", File("W\n1 100\n1 100\n1 100\n1 100\n1 100\n1 1\n#\n"), K::Malformed},
      {"empty line in the waves", File("W\n\n1 1\n#\n"), K::Malformed},
      {"waves never closed", "1\n10\nb\n1\n20\n-\n-\nW\n1 1\n", K::Malformed},
      {"a row of six tokens", File("W\n1 1\n#\n", "- - - - - -\n" + Rows().substr(14)), K::Malformed},
      {"an empty token", File("W\n1 1\n#\n", "-  - - - - - -\n" + Rows().substr(14)), K::Malformed},
      {"an empty obstacle token",
       "1\n10\nb\n1\n20\n-\n-\nW\n1 1\n#\n" + Rows() + "O\n" + Rows().substr(14) + "- - - - - - \n", K::Malformed},
      {"no marker line", "1\n10\nb\n1\n20\n-\n-\nW\n1 1\n#\n" + Rows(), K::Malformed},
      {"obstacle rows missing", "1\n10\nb\n1\n20\n-\n-\nW\n1 1\n#\n" + Rows() + "O\n- - - - - - -\n", K::Malformed},
      {"collectibles section cut short", "1\n10\nb\n1\n20\n-\nCollectables\n0\n0\n- - - - - - -\n", K::Malformed},
      {"unknown block token", File("W\n1 1\n#\n", "- - - Q - - -\n" + Rows().substr(14)), K::UndefinedBlock},
      {"a digit that is no stone", File("W\n1 1\n#\n", "3 - - - - - -\n" + Rows().substr(14)), K::UndefinedBlock},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.kind) << c.what;
}

// Everything a parse gives, as text, so that two parses compare in one assertion.
std::string Describe(const Level::ParsedLevel& p) {
  std::string out = std::to_string(p.FileLevelID) + " " + p.Level->BgID + " " + std::to_string(p.Level->RemainingMoves);
  for (const auto& goal : p.Level->Goals)
    out += " goal " + std::to_string(static_cast<int>(goal->Type)) + "x" + std::to_string(goal->Count);
  for (const auto& wave : p.Level->Waves) out += " wave " + std::to_string(wave.Zombies.size());
  // One cell per token: slot type, block kind, subtype, the obstacles and the totem picture.
  const auto& g = p.Level->GridMakeParams;
  // Board rows count from the bottom, so going down from Height - 1 prints the cells in the order
  // of the file's block rows.
  for (int r = g.Height - 1; r >= 0; --r) {
    out += "\n";
    for (int c = 0; c < g.Width; ++c) {
      const auto& cell = g.At(c, r);
      out += " " + std::to_string(static_cast<int>(cell.Type)) +
             std::to_string(static_cast<int>(cell.BlockMakeParams.BlockType)) + ":" +
             std::to_string(cell.BlockMakeParams.SubType._value);
      // The obstacle list can be null; a null and an empty list print the same.
      if (cell.Obstacles)
        for (auto o : *cell.Obstacles) out += "+" + std::to_string(static_cast<int>(o));
      out += "/" + std::to_string(static_cast<int>(cell.TotemType));
    }
  }
  return out;
}

// The parse of text with the same random draws every time (for the cells of random colour).
Level::ParsedLevel ParseSeeded(std::string_view text) {
  // A fresh source is set for each parse. One that ran on would give the second parse other draws,
  // and equal texts would no longer compare equal.
  Engine::Random::SetSource(std::make_shared<Engine::ScriptedRandom>(7));
  return LevelFileParser::Parse(text, 1, Almanac());
}

TEST(LevelFileParserTest, EveryCutOfAValidFileIsRefusedOrParsesWhole) {
  MF::Test::TestWorld tw;
  // The fixtures, and a file whose last line ends in an obstacle.
  const std::string endsInIce =
      "1\n10\nb\n1\n20\n-\n-\nW\n1 1\n#\n" + Rows() + "O\n" + Rows().substr(14) + "- - - - - - I";
  for (const std::string& name : {std::string("goal_order.txt"), std::string("stacked.txt"), endsInIce}) {
    const std::string text = name.ends_with(".txt") ? Fixture(name) : name;
    SCOPED_TRACE(name.ends_with(".txt") ? name : "the file ending in ice");
    ASSERT_FALSE(text.empty());
    const std::string whole = Describe(ParseSeeded(text));
    for (std::size_t n = 0; n < text.size(); ++n) {
      // A cut may still parse if it loses nothing that counts, such as a closing line end, but
      // then it must describe the same level. Only LevelFileError is accepted as a refusal;
      // another exception fails the test.
      try {
        const std::string cut = Describe(ParseSeeded(std::string_view(text).substr(0, n)));
        EXPECT_EQ(cut, whole) << "the file cut after " << n << " of " << text.size() << " bytes";
      } catch (const LevelFileError&) {}
    }
  }
}

TEST(LevelFileParserTest, TotemPicturesAndTheZombieCapsAtTheirLimits) {
  MF::Test::TestWorld tw;
  // Digit 7 is the last picture in both layers; 8 is none (the block layer keeps the first picture).
  auto parsed = LevelFileParser::Parse("1\n10\nb\n1\n20\n-\n-\nW\n1 100\n1 100\n1 100\n1 100\n1 100\n#\n" +
                                           std::string("TF_7 TF_8 - - - - -\n") + Rows().substr(14) +
                                           "O\n- - TF_7 - - - -\n" + Rows().substr(14),
                                       1, Almanac());
  // The first row in the file is board row 6 in both layers. Picture digits count from 0, so 7
  // gives Fish8.
  const auto& g = parsed.Level->GridMakeParams;
  EXPECT_EQ(g.At(0, 6).TotemType, Kinds::Totem::Fish8);
  EXPECT_EQ(g.At(1, 6).TotemType, Kinds::Totem::Fish1);
  EXPECT_EQ(g.At(2, 6).TotemType, Kinds::Totem::Fish8);
  EXPECT_EQ(*g.At(2, 6).Obstacles, std::vector<Kinds::Obstacle>{Kinds::Obstacle::Totem});
  // A line of 100 zombies and a level of 500 are the largest accepted.
  ASSERT_EQ(parsed.Level->Waves.size(), 1u);
  EXPECT_EQ(parsed.Level->Waves[0].Zombies.size(), 500u);
  EXPECT_EQ(parsed.Level->Goals.at(0)->Count, 500);
  EXPECT_EQ(Refusal(File("W\n1 101\n#\n")), LevelFileError::Kind::Malformed);
}

TEST(LevelFileParserTest, ShortTokensNeverReadPastTheirEnd) {
  MF::Test::TestWorld tw;
  // "i", "W" and "T" without their second character leave the cell undescribed; "TF" without a
  // picture digit is a first-picture totem; extra tokens and free text after a value are ignored.
  auto parsed = LevelFileParser::Parse(
      File("W trailing words\n1 1 and more\n#\n", "i W T TF TF_ TF_9 - extra\n" + Rows().substr(14),
           "1 level one\n10 blocks\nb red\n1\n20\n-\n-\n"),
      1, Almanac());
  const auto& g = parsed.Level->GridMakeParams;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g.At(c, 6).Type, Factory::SlotMakeType::None) << c;
  for (int c = 3; c < 6; ++c) {
    EXPECT_EQ(*g.At(c, 6).Obstacles, std::vector<Kinds::Obstacle>{Kinds::Obstacle::Totem}) << c;
    EXPECT_EQ(g.At(c, 6).TotemType, Kinds::Totem::Fish1) << c;
  }
  // Goal 0 is the kill goal, so the goal written in the head comes at index 1; "10 blocks" is read
  // as 10.
  EXPECT_EQ(parsed.Level->Goals.at(1)->Count, 10);
  EXPECT_EQ(parsed.Level->Waves.at(0).Zombies.size(), 1u);
  EXPECT_FALSE(parsed.Level->IsValid()) << "undescribed cells make the level invalid";
}

TEST(LevelFileParserTest, ARandomCollectibleKindIsDrawnOnceForCellsAndGoal) {
  MF::Test::TestWorld tw;
  // Type "0" with index "9" names no item: one kind is drawn for the whole level.
  for (int v : {3, 6, 1, 4}) tw.random().PushInt(v);
  // The Collectables line stands where the default head has its second dash. Type, index and seven
  // rows follow, with X marking an item cell. Four different numbers are queued above, so a cell
  // or goal that drew again would take a later one.
  std::string head = "1\n0\n0\n1\n20\n-\nCollectables\n0\n9\nX X X - - - -\n" + Rows().substr(14) + "-\n-\n";
  auto parsed = LevelFileParser::Parse(head + "W\n1 1\n#\n" + Rows("a a a a a a a") + "E\n", 1, Almanac());
  const auto& g = parsed.Level->GridMakeParams;
  const auto kind = g.At(0, 6).BlockMakeParams.SubType.CollectibleType();
  EXPECT_EQ(kind, Kinds::Collectible::Cheese);
  EXPECT_EQ(g.At(1, 6).BlockMakeParams.SubType.CollectibleType(), kind);
  EXPECT_EQ(g.At(2, 6).BlockMakeParams.SubType.CollectibleType(), kind);
  // The board has no chain, totem or white rock, whose goals would come after the item goal, so
  // the item goal is the last.
  auto* goal = dynamic_cast<const Level::LevelData::BlockGoalData*>(parsed.Level->Goals.back().get());
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->CollectibleType, kind);
  EXPECT_EQ(goal->Count, 3);
}

}  // namespace
