// libFuzzer target for the designer's remote values file as the game reads it at every start:
// any bytes in the file must give a map of values or be refused with a warning (never a crash, a
// stack overflow on deep nesting, a hang or an escaped exception), and a list of test levels
// among the values must read or be refused with a TestLevelListError.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Game/Level/TestLevelReader.h"
#include "engine/log/Debug.h"
#include "engine/log/LogText.h"
#include "platform/remoteconfig/RemoteValuesFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using MF::Fuzz::Check;

// One file in a folder of the run's own, rewritten for every input.
const std::string& InputPath() {
  static const std::string path =
      MF::Fuzz::RunFolder(std::filesystem::temp_directory_path(), "mf-fuzz-remote-") + "/remoteconfig.json";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Engine::Debug::SetConsoleOutput(false), true);
  (void)quiet;
  {
    std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto values = Platform::RemoteValuesFile::Load(InputPath());
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    // Every value may end up quoted in a log line: it must come out as one bounded line.
    const std::string quoted = Engine::LogText::Outside(value);
    Check(quoted.find('\n') == std::string::npos && quoted.size() <= 4 * Engine::LogText::MaxOutsideBytes + 32);
    if (key != "all_levels") continue;
    try {
      MF::Level::TestLevelReader::Parse(value);
    } catch (const MF::Level::TestLevelListError&) {}
  }
  return 0;
}
