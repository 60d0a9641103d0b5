#pragma once
// The saved state and both analytics wrappers on fakes, for the home screen's reward tests, with
// the resource events the game-analytics fake received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/3rdParty/AnalyticsController.h"
#include "Scripts/3rdParty/FirebaseController.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class RewardTest : public ::testing::Test {
 protected:
  RewardTest() {
    fakes.Install();
    Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    Engine::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>()->InitializeGameAnalytics();
    save = Engine::GameObject::Create("SaveGame")->AddComponent<Save::SaveGame>();
    tw.Step();
  }
  ~RewardTest() override { Platform::Services::Reset(); }

  Save::PlayerData& player() { return save->PlayerData(); }

  // The arguments of every resource event sent so far.
  std::vector<std::string> ResourceEvents() const {
    std::vector<std::string> events;
    for (const auto& call : fakes.gameAnalytics->Calls())
      if (call.method == "NewResourceEvent") events.push_back(call.args);
    return events;
  }

  TestWorld tw;
  Platform::FakeServices fakes;
  Save::SaveGame* save = nullptr;
};

}  // namespace MF::Test
