#pragma once
// The platform fakes with a ready crash reporter, so that the board's breadcrumbs and non-fatal
// reports land at once and a test can read them.
#include "Scripts/3rdParty/FirebaseController.h"
#include "engine/core/GameObject.h"
#include "platform/services/FakeServices.h"
#include "platform/services/Services.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class BoardReports {
 public:
  explicit BoardReports(TestWorld& tw) {
    fakes.Install();
    auto* firebase = Engine::GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    firebase->InitializeFirebase();
    fakes.analytics->AnswerDependencyCheckOnWorker(Platform::DependencyStatus::Available);
    tw.Step();
  }
  ~BoardReports() { Platform::Services::Reset(); }
  BoardReports(const BoardReports&) = delete;
  BoardReports& operator=(const BoardReports&) = delete;

  Platform::FakeServices fakes;
};

}  // namespace MF::Test
