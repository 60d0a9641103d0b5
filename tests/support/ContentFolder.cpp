// Every test executable reads the checkout's own content/ folder unless a test configures another:
// the engine knows no project folder, so the test support names it before any test runs.
#include "engine/io/Application.h"

namespace {
const bool kContentFolderSet = [] {
  Engine::Application::SetDefaultContentFolder(MF_SOURCE_DIR "/content");
  return true;
}();
}  // namespace
