/*
 * Turns a level id into a finished model: it reads the level's text, hands it to LevelFileParser
 * with the almanac's zombie records, checks the result and gives the goals their icons. A refused
 * text or model goes through one local lambda, which reports it, puts the file's path in
 * _failedLevels and yields nullptr. The save game's statistics and current level are written last,
 * so a refused file leaves both as they were.
 */
#include "Scripts/Game/Level/LevelGenerator.h"

#include <stdexcept>

#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/GoalSprites.h"
#include "Scripts/Game/Level/LevelFileParser.h"
#include "Scripts/SaveGame/GameData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/SaveGame/StatsData.h"
#include "engine/core/StringFormat.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace MF::Level {

namespace {

std::string RelativePath(int levelID) { return "MF/" + std::to_string(levelID) + ".txt"; }

}  // namespace

std::string LevelGenerator::ReadLevel(int levelID) {
  // The engine's streaming-assets request completes on a later frame, so waiting for it here on
  // the main thread would never end; the synchronous read gives the same bytes at once.
  return Engine::StreamingAssets::ReadNow(RelativePath(levelID)).value_or(std::string());
}

std::shared_ptr<LevelData> LevelGenerator::GenerateLevel(int levelID) {
  Engine::Debug::Log(Engine::Format("GenerateLevel: {0}", levelID));
  const std::string key = Engine::Application::streamingAssetsPath() + "/" + RelativePath(levelID);
  // A path stays in the set until ForgetFailedLevels clears it, so a file replaced during the run
  // is not read again before then.
  if (_failedLevels.count(key)) return nullptr;

  // The message is reported in either case; logError only decides whether it also goes to the
  // error log, and empty text passes false.
  auto fail = [&key](const std::string& message, bool logError) -> std::shared_ptr<LevelData> {
    if (logError) Engine::Debug::LogError(message);
    MF::Report(std::runtime_error(message));
    _failedLevels.insert(key);
    return nullptr;
  };

  const std::string text = ReadLevel(levelID);
  if (text.empty()) return fail(Engine::Format("Level {0} is empty", levelID), false);

  auto almanac = Configs::VazuvadavorConfiguration();
  static const std::vector<Configuration::Zombies> noZombies;
  ParsedLevel parsed;
  try {
    parsed = LevelFileParser::Parse(text, levelID, almanac ? almanac->Zombies : noZombies);
  } catch (const LevelFileError& e) {
    auto* save = Save::SaveGame::Instance();
    switch (e.kind) {
      case LevelFileError::Kind::Empty: return fail(Engine::Format("Level {0} is empty", levelID), false);
      case LevelFileError::Kind::UndefinedBlock:
        return fail(
            Engine::Format("Undefined block type: {0} in level: {1}", e.token, save ? save->GameData().LevelID : 0),
            true);
      case LevelFileError::Kind::Malformed:
        return fail(Engine::Format("Level {0} is not a level file: {1}", levelID, std::string(e.what())), true);
    }
  }

  // A differing id only warns: the build goes on under the requested id.
  if (parsed.FileLevelID != levelID)
    Engine::Debug::LogWarning(
        Engine::Format("Level fiel with id {0} is mistaken for {1}", levelID, parsed.FileLevelID));
  if (!parsed.Level->IsValid()) return fail(Engine::Format("Level {0} is not a valid level", levelID), true);
  AssignGoalSprites(*parsed.Level, GoalSpriteLists::FromReferences());

  // Without a save instance the model is still returned, but nothing is recorded.
  if (auto* save = Save::SaveGame::Instance()) {
    Save::StatsData& stats = save->StatsData();
    for (Factory::BlockMakeType kind : parsed.SeenBlocks) stats.SetBlockSeen(static_cast<int>(kind));
    for (Kinds::Obstacle kind : parsed.SeenObstacles) stats.SetObstacleSeen(static_cast<int>(kind));
    save->SetLevelData(parsed.Level);
  }
  return parsed.Level;
}

}  // namespace MF::Level
