#pragma once
// A test world with 1/60 s frames plus helpers for tween tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

class TweenTest : public ::testing::Test {
 protected:
  TestWorld tw;
  std::vector<std::string> events;

  // A fresh object at the origin.
  Engine::Transform* MakeTransform(const std::string& name = "t", Engine::Transform* parent = nullptr) {
    return Engine::GameObject::Create(name, parent)->transform();
  }
  // A callback that writes its name into events.
  std::function<void()> Note(const std::string& name) {
    return [this, name] { events.push_back(name); };
  }
  // Runs frames for the given game seconds (1/60 s each).
  void Seconds(double s) { tw.Step(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace MF::Test
