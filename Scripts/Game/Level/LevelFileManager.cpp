/*
 * Turns a LevelData model into JSON and back, and keeps it encrypted as one file per level id in
 * the save data folder. Save converts the whole model, encrypts the dumped text and hands the
 * bytes to an atomic write; Load runs the same path backwards and lets IsValid judge the result.
 * The small readers put zero, false or an empty container in place of a missing or wrongly typed
 * value, so the level as a whole is judged only at the end of Load. Key names and array positions
 * form the file format, so each ToJson and its reader must change together.
 */
#include "Scripts/Game/Level/LevelFileManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Game/Level/LevelGenerator.h"
#include "Scripts/SaveGame/FileManager.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace MF::Level {

namespace {

using nlohmann::json;
using Goal = LevelData::GoalData;

// Both the existence check and the file access build their path here, so they agree on the file:
// id 12 gives the data folder plus "/level12".
std::string PathOf(int levelID) { return Save::FileManager::DataPath() + "/" + LevelFileManager::GetFilename(levelID); }

// A fraction such as 2.5 is not an integer to the JSON library, so it reads as 0 just like a
// missing key.
int Int(const json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<int>() : 0;
}
// The value is fetched as a double and range-checked first, because converting a double beyond
// float's range is undefined behaviour. 1e39 therefore reads as 0, while 1.5 passes through.
float Float(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return 0.0f;
  const double v = it->get<double>();
  return v >= -3.0e38 && v <= 3.0e38 ? static_cast<float>(v) : 0.0f;
}
// Returns a reference, either into o or to a shared empty array that lives for the whole run, so
// callers can loop without a null check. The result must not outlive o.
const json& Array(const json& o, const char* key) {
  static const json empty = json::array();
  const auto it = o.find(key);
  return it != o.end() && it->is_array() ? *it : empty;
}
// Same contract as Array: the shared empty object lets nested lookups go on and end in their own
// defaults when a section is absent.
const json& Object(const json& o, const char* key) {
  static const json empty = json::object();
  const auto it = o.find(key);
  return it != o.end() && it->is_object() ? *it : empty;
}
// A missing key gives the enumerator numbered 0, since the number comes from Int.
template <class E>
E Enum(const json& o, const char* key) {
  return static_cast<E>(Int(o, key));
}

// Enums are stored as their numbers, so renumbering an enumerator changes the meaning of files
// already written. The branch flags carry no names: their order is left, right, top, bottom.
json ToJson(const Factory::SlotMakeParams& s) {
  json cell = {
      {"Type", static_cast<int>(s.Type)},
      {"BlockMakeParams",
       {{"BlockType", static_cast<int>(s.BlockMakeParams.BlockType)}, {"SubType", s.BlockMakeParams.SubType._value}}},
      {"TotemType", static_cast<int>(s.TotemType)},
      {"BranchType",
       {s.BranchType.HasLeftBranch, s.BranchType.HasRightBranch, s.BranchType.HasTopBranch,
        s.BranchType.HasBottomBranch}}};
  // The key is written only when the optional holds a list, which keeps "no list" and "empty list"
  // apart after a round trip.
  if (s.Obstacles) {
    json list = json::array();
    for (auto o : *s.Obstacles) list.push_back(static_cast<int>(o));
    cell["Obstacles"] = list;
  }
  return cell;
}

Factory::SlotMakeParams SlotFromJson(const json& o) {
  Factory::SlotMakeParams s;
  s.Type = Enum<Factory::SlotMakeType>(o, "Type");
  const json& block = Object(o, "BlockMakeParams");
  s.BlockMakeParams.BlockType = Enum<Factory::BlockMakeType>(block, "BlockType");
  s.BlockMakeParams.SubType = Factory::BlockMakeSubType(Int(block, "SubType"));
  s.TotemType = Enum<Kinds::Totem>(o, "TotemType");
  const json& branch = Array(o, "BranchType");
  // A short array or an entry that is not a boolean counts as no branch on that side.
  auto wall = [&branch](std::size_t i) { return i < branch.size() && branch[i].is_boolean() && branch[i].get<bool>(); };
  s.BranchType = {wall(0), wall(1), wall(2), wall(3)};
  // The presence of the key alone creates the list, so a stored empty array comes back as an empty
  // list and not as an unset optional.
  if (o.contains("Obstacles")) {
    s.Obstacles.emplace();
    for (const json& v : Array(o, "Obstacles"))
      if (v.is_number_integer()) s.Obstacles->push_back(static_cast<Kinds::Obstacle>(v.get<int>()));
  }
  return s;
}

// The concrete class is found by dynamic_cast and stored as Kind, because Type does not tell which
// fields the object has. Fields is positional: a block goal's slime kind sits at index 2, where
// GoalFromJson reads field(2). The Sprite is not stored, so a loaded goal has no icon until one is
// assigned.
json ToJson(const Goal& g) {
  json o = {{"Type", static_cast<int>(g.Type)}, {"Count", g.Count}, {"Progress", g.Progress}};
  if (auto* b = dynamic_cast<const LevelData::BlockGoalData*>(&g)) {
    o["Kind"] = "Block";
    o["Fields"] = {
        static_cast<int>(b->BlockType),     static_cast<int>(b->StoneType),       static_cast<int>(b->SlimeType),
        static_cast<int>(b->TeddyBearType), static_cast<int>(b->CollectibleType), static_cast<int>(b->RockType),
        static_cast<int>(b->CanonType),     static_cast<int>(b->ConverterType),   static_cast<int>(b->MiniRocketType)};
  } else if (auto* c = dynamic_cast<const LevelData::ComboGoalData*>(&g)) {
    o["Kind"] = "Combo";
    o["Fields"] = {static_cast<int>(c->RocketType), static_cast<int>(c->MagnetType)};
  } else if (auto* s = dynamic_cast<const LevelData::SlotGoalData*>(&g)) {
    o["Kind"] = "Slot";
    o["Fields"] = {static_cast<int>(s->ObstacleType)};
  } else {
    // Any goal that is none of the three classes above ends here and gets no Fields, as it has no
    // kind to restore.
    o["Kind"] = "Zombie";
  }
  return o;
}

std::shared_ptr<Goal> GoalFromJson(const json& o) {
  const json& f = Array(o, "Fields");
  auto field = [&f](std::size_t i) { return i < f.size() && f[i].is_number_integer() ? f[i].get<int>() : 0; };
  // Kept as a JSON value instead of a string, so that a Kind of another type simply compares
  // unequal and falls through to the zombie goal.
  const json kind = o.value("Kind", json());
  std::shared_ptr<Goal> g;
  if (kind == "Block") {
    auto b = std::make_shared<LevelData::BlockGoalData>();
    b->BlockType = static_cast<Kinds::Simple>(field(0));
    b->StoneType = static_cast<Kinds::Stone>(field(1));
    b->SlimeType = static_cast<Kinds::Slime>(field(2));
    b->TeddyBearType = static_cast<Kinds::TeddyBear>(field(3));
    b->CollectibleType = static_cast<Kinds::Collectible>(field(4));
    b->RockType = static_cast<Kinds::WhiteRock>(field(5));
    b->CanonType = static_cast<Kinds::Canon>(field(6));
    b->ConverterType = static_cast<Kinds::Converter>(field(7));
    b->MiniRocketType = static_cast<Kinds::MiniRocket>(field(8));
    g = b;
  } else if (kind == "Combo") {
    auto c = std::make_shared<LevelData::ComboGoalData>();
    c->RocketType = static_cast<Kinds::Rocket>(field(0));
    c->MagnetType = static_cast<Kinds::Magnet>(field(1));
    g = c;
  } else if (kind == "Slot") {
    auto s = std::make_shared<LevelData::SlotGoalData>();
    s->ObstacleType = static_cast<Kinds::Obstacle>(field(0));
    g = s;
  } else {
    g = std::make_shared<LevelData::ZombieGoalData>();
  }
  // Type is restored from its own key and not derived from Kind; the class and the type are
  // independent in the file.
  g->Type = Enum<Goal::GoalType>(o, "Type");
  g->Count = Int(o, "Count");
  g->Progress = Int(o, "Progress");
  return g;
}

json ToJson(const LevelData& l) {
  json columns = json::array();
  for (const auto& column : l.GridMakeParams.SlotColumns) {
    json cells = json::array();
    for (const auto& cell : column.SlotMakeParams) cells.push_back(ToJson(cell));
    columns.push_back({{"SlotMakeParams", cells}});
  }
  json goals = json::array();
  // Null entries are dropped, so the stored list can be shorter than the one in memory.
  for (const auto& g : l.Goals)
    if (g) goals.push_back(ToJson(*g));
  json waves = json::array();
  for (const auto& w : l.Waves) {
    json zombies = json::array(), params = json::array();
    for (auto z : w.Zombies) zombies.push_back(static_cast<int>(z));
    for (const auto& p : w.ZombieMakeParams)
      params.push_back({{"ZombieType", static_cast<int>(p.ZombieType)},
                        {"Lane", p.Lane},
                        {"Health", p.Health},
                        {"Power", p.Power},
                        {"Life", p.Life},
                        {"Speed", p.Speed},
                        {"StepSize", p.StepSize},
                        {"GoldValue", p.GoldValue},
                        {"StarValue", p.StarValue}});
    waves.push_back({{"Zombies", zombies}, {"ZombieMakeParams", params}});
  }
  return {{"LevelID", l.LevelID},
          {"GridMakeParams",
           {{"Width", l.GridMakeParams.Width}, {"Height", l.GridMakeParams.Height}, {"SlotColumns", columns}}},
          {"Goals", goals},
          {"Waves", waves},
          {"BgID", l.BgID},
          {"RemainingMoves", l.RemainingMoves},
          {"CurrentWave", l.CurrentWave},
          {"Score", l.Score},
          {"MaxScore", l.MaxScore},
          {"StarCount", l.StarCount}};
}

// Builds whatever the JSON offers without rejecting an incomplete level; the caller has to check
// IsValid before using it.
std::shared_ptr<LevelData> LevelFromJson(const json& o) {
  auto l = std::make_shared<LevelData>();
  l->LevelID = Int(o, "LevelID");
  const json& grid = Object(o, "GridMakeParams");
  l->GridMakeParams.Width = Int(grid, "Width");
  l->GridMakeParams.Height = Int(grid, "Height");
  // Position is the only index: the n-th entry becomes column n, and its cells follow in stored
  // order. Nothing is padded or cut to Width and Height here.
  for (const json& column : Array(grid, "SlotColumns")) {
    Factory::GridMakeParams::SerializableSlotMakeParams c;
    for (const json& cell : Array(column, "SlotMakeParams")) c.SlotMakeParams.push_back(SlotFromJson(cell));
    l->GridMakeParams.SlotColumns.push_back(std::move(c));
  }
  for (const json& g : Array(o, "Goals")) l->Goals.push_back(GoalFromJson(g));
  for (const json& w : Array(o, "Waves")) {
    LevelData::WaveData wave;
    for (const json& z : Array(w, "Zombies"))
      if (z.is_number_integer()) wave.Zombies.push_back(static_cast<Factory::ZombieType>(z.get<int>()));
    for (const json& p : Array(w, "ZombieMakeParams")) {
      Factory::ZombieMakeParams m;
      m.ZombieType = Enum<Factory::ZombieType>(p, "ZombieType");
      m.Lane = Int(p, "Lane");
      m.Health = Float(p, "Health");
      m.Power = Float(p, "Power");
      m.Life = Float(p, "Life");
      m.Speed = Float(p, "Speed");
      m.StepSize = Float(p, "StepSize");
      m.GoldValue = Int(p, "GoldValue");
      m.StarValue = Int(p, "StarValue");
      wave.ZombieMakeParams.push_back(m);
    }
    l->Waves.push_back(std::move(wave));
  }
  const auto bg = o.find("BgID");
  if (bg != o.end() && bg->is_string()) l->BgID = bg->get<std::string>();
  l->RemainingMoves = Int(o, "RemainingMoves");
  l->CurrentWave = Int(o, "CurrentWave");
  // Assigned directly instead of through IncreaseScore, so loading does not raise ScoreChanged.
  l->Score = Int(o, "Score");
  l->MaxScore = Int(o, "MaxScore");
  l->StarCount = Int(o, "StarCount");
  return l;
}

}  // namespace

std::string LevelFileManager::GetFilename(int levelID) { return "level" + std::to_string(levelID); }

// The error_code overload keeps a failing file system query from throwing; such a failure, or a
// directory of that name, answers false.
bool LevelFileManager::LevelFileExists(int levelID) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(levelID), ignored);
}

bool LevelFileManager::Save(const LevelData& levelData, bool doOverwrite) {
  if (LevelFileExists(levelData.LevelID) && !doOverwrite) return false;
  const std::vector<std::uint8_t> bytes = Save::FileManager::Encrypt(ToJson(levelData).dump());
  try {
    // Replaced all at once: a failed write keeps the level stored before.
    Engine::AtomicFile::Write(PathOf(levelData.LevelID), bytes);
  } catch (const Engine::AtomicFileError& failure) {
    // The failure ends here as a log entry and false, so false from Save means either a refused
    // overwrite or a failed write.
    Engine::Debug::LogError(std::string("The level file could not be written: ") + failure.what());
    return false;
  }
  return true;
}

// Each failed check drops out of the nested conditions to the same fallback below, so a caller
// cannot tell a missing file from a rejected one.
std::shared_ptr<LevelData> LevelFileManager::Load(int levelID, bool doGenerateIfFileDoNotExist) {
  if (LevelFileExists(levelID)) {
    std::error_code error;
    // The size is checked before reading, so an oversized file is never pulled into memory; a file
    // of exactly MaxFileSize is still accepted.
    const auto size = std::filesystem::file_size(PathOf(levelID), error);
    if (!error && size <= Save::FileManager::MaxFileSize) {
      std::ifstream in(PathOf(levelID), std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const json object = Engine::ParseJson(Save::FileManager::Decrypt(bytes));
      if (object.is_object()) {
        auto stored = LevelFromJson(object);
        if (stored->IsValid()) return stored;
      }
    }
  }
  // The generated level is returned as it is and not written to disk, so a later Load generates
  // again unless Save was called.
  if (doGenerateIfFileDoNotExist) return LevelGenerator::GenerateLevel(levelID);
  auto empty = std::make_shared<LevelData>();
  empty->LevelID = levelID;
  return empty;
}

}  // namespace MF::Level
