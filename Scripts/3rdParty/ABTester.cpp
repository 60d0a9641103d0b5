/*
 * Sets the game's feature switches from remote configuration, one key at a time, on top of local
 * defaults. Start claims the single instance, sets the defaults and begins a fetch; its completion
 * checks the outcome, activates the fetched values and then applies them. Both service callbacks
 * go through the main-thread dispatcher and hold a Ref, so a step is dropped if the component is
 * gone by then. CreateUserGroup takes another path to the same switches: it derives four of them
 * from the player's test group and reports that group.
 */
#include "Scripts/3rdParty/ABTester.h"

#include <optional>
#include <stdexcept>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Level/TestLevel.h"
#include "Scripts/Game/Level/TestLevelReader.h"
#include "Scripts/SaveGame/GeneralData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/log/LogText.h"
#include "platform/core/CallText.h"
#include "platform/services/Services.h"

namespace {

using MF::Save::UserGroup;

// These strings are what analytics receives as the group, so changing one changes the reported
// data. The return after the switch covers a value that matches no case.
const char* NameOf(UserGroup group) {
  switch (group) {
    case UserGroup::Default: return "Default";
    case UserGroup::Hint: return "Hint";
    case UserGroup::Map: return "Map";
    case UserGroup::EndOfLevel: return "EndOfLevel";
    case UserGroup::Animation: return "Animation";
  }
  return "Default";
}

// The save's word on whether this player takes part in the A/B test.
bool ShouldUserGroupSet() {
  auto* save = MF::Save::SaveGame::Instance();
  return save && save->GeneralData().SouldUserGroupSet;
}

// For a player in the test: the hint on, the other tested switches off; the switches are returned
// for further changes. Nothing, and no change, for a player outside the test.
std::shared_ptr<MF::Configuration::FeatureConfiguration> TestPlayerSwitches() {
  if (!ShouldUserGroupSet()) return nullptr;
  auto features = MF::Configs::FeatureConfiguration();
  // Without a configuration registry the answer is the same null as for a player outside the test,
  // so callers need one check.
  if (!features) return nullptr;
  features->Hint = true;
  features->EndOfLevelButtons = false;
  features->AnimationWait = false;
  features->Map = false;
  return features;
}

// Throws instead of falling back to false, so a malformed value leaves its switch as it was;
// ApplyActiveValues catches the exception for each key.
bool ReadBool(const Platform::RemoteValue& value) {
  const std::optional<bool> flag = value.AsBool();
  if (!flag)
    throw std::runtime_error(
        Engine::Format("\"{0}\" is not a boolean", Engine::LogText::Outside(value.AsString(), 256)));
  return *flag;
}

}  // namespace

void ABTester::Start() {
  // A duplicate removes itself before it can touch the switches or start a second fetch.
  if (s_instance && s_instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  s_instance = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
  SetDefaultValues();
  FetchDataAsync();
}

void ABTester::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the instance that is still in use.
  if (s_instance.get() == this) s_instance.Reset();
}

// For a player outside the test this changes nothing and registers no defaults, yet the fetch in
// Start still runs. The switches are set before they are read below, so the registered defaults
// are true for "hint" and false for the other four.
void ABTester::SetDefaultValues() {
  auto features = TestPlayerSwitches();
  if (!features) return;
  features->HexlingsLevelTest = false;
  features->BlockSpill = false;
  // The switch of the block spill has no key of its own: it follows "hexlings_level".
  Platform::Services::RemoteConfig().SetDefaults({{"animation_wait", features->AnimationWait},
                                                  {"end_of_level_buttons", features->EndOfLevelButtons},
                                                  {"hint", features->Hint},
                                                  {"map", features->Map},
                                                  {"hexlings_level", features->HexlingsLevelTest}},
                                                 {});
}

void ABTester::FetchDataAsync() {
  Engine::Debug::Log("Fetching data...");
  Engine::Ref<ABTester> self(this);
  Platform::Services::RemoteConfig().Fetch(std::chrono::seconds(0), [self](Platform::FetchStatus status) {
    // The Ref is resolved inside the posted task, not before it, because the component can be
    // destroyed while the task waits.
    Engine::MainThreadDispatcher::Post([self, status] {
      if (auto* tester = self.get()) tester->FetchComplete(status);
    });
  });
}

// The argument only rules out a pending fetch; success is judged by the last status the service
// itself reports.
void ABTester::FetchComplete(Platform::FetchStatus status) {
  if (status == Platform::FetchStatus::Pending) {
    Engine::Debug::LogError("Retrieval hasn't finished.");
    return;
  }
  Platform::IRemoteConfig& config = Platform::Services::RemoteConfig();
  const Platform::FetchInfo info = config.Info();
  if (info.lastStatus != Platform::FetchStatus::Success) {
    Engine::Debug::LogError(Engine::Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                                           Platform::ToString(info.lastStatus)));
    return;
  }
  Engine::Debug::Log("Fetch successful");
  Engine::Ref<ABTester> self(this);
  // The activation's flag is ignored: the values are applied whether it is true or false.
  config.ActivateFetched([self](bool) {
    Engine::MainThreadDispatcher::Post([self] {
      if (auto* tester = self.get()) tester->ApplyActiveValues();
    });
  });
}

void ABTester::ApplyActiveValues() {
  Platform::IRemoteConfig& config = Platform::Services::RemoteConfig();
  const Platform::FetchInfo info = config.Info();
  Engine::Debug::Log(Engine::Format("Remote data loaded and ready for use. Last fetch time {0}.",
                                    info.lastFetchTime ? Platform::CallText::Time(*info.lastFetchTime) : ""));
  for (const auto& [key, value] : config.AllValues()) {
    try {
      ApplyValue(key, value);
    } catch (const std::exception& e) {
      // One bad value must not cost the keys after it their values.
      const std::string message = Engine::Format("ABTester: remote value \"{0}\" is skipped: {1}",
                                                 Engine::LogText::Outside(key), Engine::LogText::Outside(e.what()));
      Engine::Debug::LogError(message);
      MF::Report(std::runtime_error(message));
    }
  }
}

// Applies to players inside and outside the test alike. Unknown keys are ignored, and without a
// registry every key is.
void ABTester::ApplyValue(const std::string& key, const Platform::RemoteValue& value) {
  auto features = MF::Configs::FeatureConfiguration();
  if (!features) return;
  if (key == "animation_wait") {
    features->AnimationWait = ReadBool(value);
  } else if (key == "end_of_level_buttons") {
    features->EndOfLevelButtons = ReadBool(value);
  } else if (key == "hint") {
    features->Hint = ReadBool(value);
  } else if (key == "map") {
    features->Map = ReadBool(value);
  } else if (key == "hexlings_level") {
    // Read once before either write, so a bad value changes neither switch and the two stay equal.
    const bool on = ReadBool(value);
    features->HexlingsLevelTest = on;
    features->BlockSpill = on;
    if (auto* analytics = MF::AnalyticsController::Instance())
      analytics->SetCustomDimension(Engine::Format("Hexlings_{0}", Engine::ToText(on)));
  } else if (key == "all_levels") {
    // Parsed into a local first, so a parse that throws leaves both holders as they were. The copy
    // must come before the move, which gives the local away.
    auto levels = MF::Level::TestLevelReader::Parse(value.AsString());
    features->AllLevels = levels;
    AllLevels = std::move(levels);
  }
}

void ABTester::CreateUserGroup() {
  auto* save = MF::Save::SaveGame::Instance();
  if (!save) return;
  MF::Save::GeneralData& general = save->GeneralData();
  UserGroup group = UserGroup::Default;
  // A player in the test draws a group once and keeps it, as the flag in the save blocks a second
  // draw. A player outside it gets Default, which also overwrites any stored group.
  if (general.SouldUserGroupSet) {
    if (general.IsUserGroupSet) {
      group = general.UserGroup;
    } else {
      group = MF::Save::GeneralData::GetRandomUserGroup();
      general.IsUserGroupSet = true;
    }
  }
  general.UserGroup = group;
  if (auto features = MF::Configs::FeatureConfiguration()) {
    // At most one of the four switches ends up on: group Map gives Map true and the rest false,
    // while Default turns all four off.
    features->Hint = group == UserGroup::Hint;
    features->EndOfLevelButtons = group == UserGroup::EndOfLevel;
    features->Map = group == UserGroup::Map;
    features->AnimationWait = group == UserGroup::Animation;
  }
  if (auto* analytics = MF::AnalyticsController::Instance()) analytics->SetCustomDimension(NameOf(group));
  if (auto* firebase = MF::FirebaseController::Instance())
    firebase->SendCustomEvent("ab_test", "user_group", NameOf(group));
}

// Only the side effect matters here, so the returned switches are dropped. The hexlings and block
// spill switches keep their values.
void ABTester::ReflectABResults() { TestPlayerSwitches(); }
