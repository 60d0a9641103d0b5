// Input actions that are missing or damaged give way to the built-in pointer bindings, with a
// warning naming the file, so that the board can still be touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/InputSystem/BuiltInInputActions.h"
#include "engine/input/InputActionMap.h"
#include "engine/io/Application.h"
#include "tests/support/TestWorld.h"

namespace {

// Each case loads the same asset name from a content folder of known contents. Whatever is in the
// file, the caller must get a Player map with three bound actions; only the warning and the
// asset's name tell which source was used.
TEST(BuiltInInputActions, MissingOrDamagedActionsFallBackToTheBuiltInBindings) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    bool fallsBack;
  };
  // Partly usable actions count as damaged too: a map that lacks only Contact, and one with all
  // three actions but no bindings, must both lead to the warning.
  const Case cases[] = {
      {"no file", nullptr, true},
      {"not JSON", "{\"maps\": [", true},
      {"no Player map", R"({"maps": [{"name": "Other"}]})", true},
      {"a Player map without Contact",
       R"({"maps": [{"name": "Player", "actions": [{"name": "PointerDown", "type": "Button"},
                                                   {"name": "PointerPosition", "type": "PassThrough"}],
                     "bindings": [{"path": "<Mouse>/press", "action": "PointerDown"},
                                  {"path": "<Mouse>/position", "action": "PointerPosition"}]}]})",
       true},
      {"an action without bindings",
       R"({"maps": [{"name": "Player", "actions": [{"name": "PointerDown", "type": "Button"},
                                                   {"name": "PointerPosition", "type": "PassThrough"},
                                                   {"name": "Contact", "type": "PassThrough"}]}]})",
       true},
      {"sound actions",
       R"({"name": "Own", "maps": [{"name": "Player", "actions": [{"name": "PointerDown", "type": "Button"},
                                                   {"name": "PointerPosition", "type": "PassThrough"},
                                                   {"name": "Contact", "type": "PassThrough"}],
                     "bindings": [{"path": "<Pen>/press", "action": "PointerDown"},
                                  {"path": "<Pen>/position", "action": "PointerPosition"},
                                  {"path": "<Pen>/press", "action": "Contact"}]}]})",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MF::Test::TestWorld tw;
    Engine::ApplicationSettings settings = Engine::Application::Settings();
    // The content folder is moved below the persistent data path, so the test writes its own
    // Actions.json and leaves the real content alone.
    settings.contentPath = settings.persistentDataPath + "/content";
    std::filesystem::create_directories(settings.contentPath + "/Input");
    Engine::Application::Configure(settings);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it. With nullptr the folder exists but the file does not.
    if (c.text) std::ofstream(settings.contentPath + "/Input/Actions.json") << c.text;

    auto asset = MF::LoadInputActionsOrBuiltIn("Actions");
    ASSERT_TRUE(asset);
    Engine::InputActionMap* map = asset->FindActionMap("Player");
    ASSERT_TRUE(map);
    for (const char* action : {"PointerDown", "PointerPosition", "Contact"}) {
      ASSERT_TRUE(map->FindAction(action)) << action;
      EXPECT_FALSE(map->FindAction(action)->bindings().empty()) << action;
    }
    // Compared with fallsBack in both directions: a warning for the sound file fails the test just
    // as a missing one does.
    EXPECT_EQ(tw.logs().Contains("The input actions Input/Actions.json cannot be used; the built-in pointer bindings "
                                 "are used instead",
                                 Engine::LogType::Warning),
              c.fallsBack);
    // Only the sound file carries the name "Own", so the name shows that its actions were really
    // taken.
    EXPECT_EQ(asset->name() == "Own", !c.fallsBack);
  }
}

}  // namespace
