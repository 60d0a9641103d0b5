#pragma once
// Connects the feature switches to remote configuration. Once per run it registers the
// defaults, fetches the remote values and, when they arrive, writes them into the feature
// switches in memory (never into a file). Nothing waits for the answer: every reader takes a
// switch's value when it reads it, so a run uses the authored values until then.
//
// The service answers on its own threads; both continuations are posted to the main thread, so
// every write to the switches happens there. Each remote key is applied on its own: a value that
// does not read as its key's type is reported and skipped, and that switch keeps the value it had.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/remoteconfig/RemoteConfigTypes.h"
#include "platform/remoteconfig/RemoteValue.h"

class TestLevel;

class ABTester : public Engine::Component {
 public:
  // The live tester, or nullptr.
  static ABTester* Instance() { return s_instance.get(); }

  // The parsed "all_levels" value, a second copy besides the feature switches' AllLevels.
  std::vector<std::shared_ptr<TestLevel>> AllLevels;

  // Sets the switches to the defaults and registers them with the service, when the save lets
  // this player take part in the test; otherwise does nothing.
  void SetDefaultValues();
  // Asks the service for fresh remote values; FetchComplete follows on the main thread.
  void FetchDataAsync();
  // The end of the fetch: on success the values are activated and then applied.
  void FetchComplete(Platform::FetchStatus status);
  // Puts the player in an A/B group (the saved one, or a new random one) and sets the switches
  // of that group. Not called in this build.
  void CreateUserGroup();
  // The switches of the test's result. Not called in this build.
  void ReflectABResults();

  // A later copy destroys itself; the first is kept for the run and starts the fetch.
  void Start() override;
  void OnDestroy() override;

 private:
  // After activation: applies every active value.
  void ApplyActiveValues();
  // Applies one key; throws std::runtime_error when the value does not read as the key's type.
  void ApplyValue(const std::string& key, const Platform::RemoteValue& value);

  static inline Engine::Ref<ABTester> s_instance;
};
