#pragma once
// A component that writes each lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace MF::Test {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
 public:
  Recorder(Journal* j = nullptr, std::string l = {}) : journal(j), label(std::move(l)) {}
  Journal* journal = nullptr;
  std::string label;
  bool recordFrames = true;  // Update/LateUpdate/FixedUpdate lines

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (recordFrames) Note("Update");
  }
  void LateUpdate() override {
    if (recordFrames) Note("LateUpdate");
  }
  void FixedUpdate() override {
    if (recordFrames) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

// Creates an object with a Recorder; when building a scene or template, set fields before Awake.
inline Recorder* MakeRecorder(Journal& j, const std::string& label, Engine::Transform* parent = nullptr) {
  auto* go = Engine::GameObject::Create(label, parent);
  return go->AddComponent<Recorder>(&j, label);
}

}  // namespace MF::Test
