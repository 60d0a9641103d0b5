// The layers of the tree, lowest first: engine < platform < game (Scripts and GrimletLevels) <
// Scenes < app, with tests and bench above them all. The project root is on every target's include
// path, so nothing but this test stops a file from including one of a layer above its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The rank of each top-level folder; folders not listed (content, cmake, system headers) are no layer.
const std::map<std::string, int>& Ranks() {
  static const std::map<std::string, int> ranks = {
      {"engine", 0}, {"platform", 1}, {"Scripts", 2}, {"GrimletLevels", 2},
      {"Scenes", 3}, {"app", 4},      {"tests", 5},   {"bench", 5},
  };
  return ranks;
}

// The layer folder a root-relative path lies in, or an empty string.
std::string LayerOf(const fs::path& relative) {
  if (relative.empty()) return {};
  std::string first = relative.begin()->string();
  return Ranks().count(first) ? first : std::string();
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

// One line of "file:line: #include <what> ..." for every include that runs upward under root.
std::vector<std::string> FindUpwardIncludes(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
  std::vector<std::string> faults;
  for (const auto& [folder, rank] : Ranks()) {
    const fs::path top = root / folder;
    if (!fs::is_directory(top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string spelled = m[1].str();
        // An include found beside the file (or through "../") counts where it really lies;
        // anything else is read from the project root, as the include path does.
        fs::path target = (entry.path().parent_path() / spelled).lexically_normal();
        target = fs::exists(target) ? target.lexically_relative(root) : fs::path(spelled).lexically_normal();
        const std::string to = LayerOf(target);
        if (to.empty() || Ranks().at(to) <= rank) continue;
        faults.push_back(entry.path().lexically_relative(root).string() + ":" + std::to_string(number) +
                         ": #include \"" + spelled + "\" runs upward (" + folder + " may not include " + to + ")");
      }
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(IncludeLayers, NoIncludeInTheTreeRunsUpward) {
  const auto faults = FindUpwardIncludes(MF_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// A small tree with one file per kind of include, so the scan itself is known to catch them.
TEST(IncludeLayers, CatchesEveryUpwardSpellingAndOnlyThose) {
  const fs::path root = fs::temp_directory_path() / ("mf-layers-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  write("Scripts/Game/Block.h", "");
  write("Scenes/Start/StartScene.h", "");
  write("engine/core/Object.h", "#include <vector>\n#include \"engine/core/Other.h\"\n");
  write("engine/core/Other.h", "// #include \"Scripts/Game/Block.h\"\n#include \"Scripts/Game/Block.h\"\n");
  write("engine/backend/sdl/Window.cpp", "#include <SDL.h>\n  #  include <platform/Analytics.h>\n");
  write("platform/Analytics.h", "#include \"engine/core/Object.h\"\n#include \"../Scenes/Start/StartScene.h\"\n");
  write("Scripts/Game/Grid.cpp", "#include \"Block.h\"\n#include \"engine/core/Object.h\"\n#include \"app/main.h\"\n");
  write("GrimletLevels/Scripts/Canon.cpp", "#include \"Scripts/Game/Block.h\"\n");
  write("tests/Scenes/StartTest.cpp", "#include \"Scenes/Start/StartScene.h\"\n#include \"app/main.h\"\n");

  auto faults = FindUpwardIncludes(root);
  std::sort(faults.begin(), faults.end());
  const std::vector<std::string> expected = {
      "Scripts/Game/Grid.cpp:3: #include \"app/main.h\" runs upward (Scripts may not include app)",
      "engine/backend/sdl/Window.cpp:2: #include \"platform/Analytics.h\" runs upward (engine may not include "
      "platform)",
      "engine/core/Other.h:2: #include \"Scripts/Game/Block.h\" runs upward (engine may not include Scripts)",
      "platform/Analytics.h:2: #include \"../Scenes/Start/StartScene.h\" runs upward (platform may not include Scenes)",
  };
  EXPECT_EQ(faults, expected) << Joined(faults);
  fs::remove_all(root);
}

}  // namespace
