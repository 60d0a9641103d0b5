#pragma once
// Shared helpers of the save tests: a fresh world with its own data folder, save files placed
// from containers or bytes, and the save game started as the start scene starts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/SaveGame/SaveFile.h"
#include "Scripts/SaveGame/SaveFileCodec.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class SaveGameTest : public ::testing::Test {
 protected:
  // Marks the installation as one that already made a player, so that the save file is read.
  static void MarkNotFirstRun() { Engine::PlayerPrefs::SetInt("FirstTime", 1); }

  // Places a save file holding the container.
  static void PlaceFile(const Save::DataContainer& container) { PlaceBytes(Save::SaveFileCodec::Write(container)); }
  // Places a save file with these bytes.
  static void PlaceBytes(const std::vector<std::uint8_t>& bytes) {
    Save::SaveFile::EnsureFolder();
    std::ofstream out(Save::SaveFile::FilePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // The container in the save file now.
  static std::shared_ptr<Save::DataContainer> ReadFile() {
    return Save::SaveFileCodec::Read(Save::SaveFile::ReadAll());
  }

  // A complete container as a current build writes it.
  static std::shared_ptr<Save::DataContainer> Complete(int saveVersion = 1) {
    auto container = Save::DataContainer::MakeNew(saveVersion);
    container->_generalData->IsDataTransferred2 = true;
    return container;
  }

  // Creates the save game on a new object (it loads at once) and runs its first frame.
  Save::SaveGame* StartSaveGame() {
    auto* go = Engine::GameObject::Create("SaveGame");
    auto* save = go->AddComponent<Save::SaveGame>();
    Engine::World::Current().Step();
    return save;
  }

  // Error lines that begin with text (the diagnostics begin with their step's name).
  std::size_t ErrorsStartingWith(const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : tw.logs().Lines())
      if (line.type == Engine::LogType::Error && line.text.rfind(text, 0) == 0) ++count;
    return count;
  }
  // Lines of any type equal to text.
  std::size_t LinesEqualTo(const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : tw.logs().Lines())
      if (line.text == text) ++count;
    return count;
  }

  TestWorld tw;
};

}  // namespace MF::Test
