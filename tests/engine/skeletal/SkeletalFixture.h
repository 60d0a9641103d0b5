/*
 * Turns the signals of a hero skeleton's animation state into short texts such as "start idle",
 * stamped with game time and frame number. A test gives orders through state(), steps the world
 * through tw, and the subscribed callbacks append to heard. Names and TimesOf then read that log
 * back in order of arrival.
 */
#pragma once
// A world with one skeleton of tests/engine/skeletal/data/hero.json and a log of the
// notifications of its animation state, each with the game time it arrived at.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "tests/support/TestWorld.h"

namespace MF::Test {

// Loaded on the first call and shared by all later ones, as const data that tests cannot alter.
inline std::shared_ptr<const Engine::SkeletonData> HeroData() {
  static auto data = Engine::SkeletonData::LoadFile(MF_SOURCE_DIR "/tests/engine/skeletal/data/hero.json");
  return data;
}

struct Heard {
  std::string what;  // "start idle", "complete idle", "event hit"...
  double time;
  long long frame;
};

template <class TSkeleton = Engine::SkeletonAnimation>
class SkeletonFixture {
 public:
  // The data must be set before Initialize, which builds the animation state from it, and only
  // then is there a state to listen to. After Initialize(true) the skeleton has a different state,
  // which needs its own Listen call.
  SkeletonFixture() {
    auto* go = Engine::GameObject::Create("hero");
    skeleton = go->AddComponent<TSkeleton>();
    skeleton->skeletonData = HeroData();
    skeleton->Initialize(false);
    Listen(*skeleton->GetAnimationState());
  }

  Engine::AnimationState& state() { return *skeleton->GetAnimationState(); }

  void Listen(Engine::AnimationState& s) {
    // The callbacks keep a pointer to this fixture, so it must stay where it was built.
    auto note = [this](const char* kind) {
      return [this, kind](Engine::TrackEntry& e) { Record(std::string(kind) + " " + Name(e)); };
    };
    _subs.push_back(s.Start.Subscribe(note("start")));
    _subs.push_back(s.Interrupt.Subscribe(note("interrupt")));
    _subs.push_back(s.End.Subscribe(note("end")));
    _subs.push_back(s.Dispose.Subscribe(note("dispose")));
    _subs.push_back(s.Complete.Subscribe(note("complete")));
    _subs.push_back(
        s.Event.Subscribe([this](Engine::TrackEntry&, const Engine::EventData& ev) { Record("event " + ev.name); }));
  }

  // The notifications heard, by name only.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& h : heard) out.push_back(h.what);
    return out;
  }
  // The game times at which this notification arrived.
  std::vector<double> TimesOf(const std::string& what) const {
    std::vector<double> out;
    for (const auto& h : heard)
      if (h.what == what) out.push_back(h.time);
    return out;
  }
  double Now() { return tw.world().GetTime().time; }

  TestWorld tw;
  TSkeleton* skeleton = nullptr;
  std::vector<Heard> heard;

 private:
  static std::string Name(const Engine::TrackEntry& e) { return e.IsEmptyAnimation() ? "<empty>" : e.Animation().name; }
  void Record(std::string what) {
    auto& t = tw.world().GetTime();
    heard.push_back({std::move(what), t.time, t.frameCount});
  }
  // Declared last, so it is destroyed first, while the log and the world still exist.
  std::vector<Engine::Subscription> _subs;
};

}  // namespace MF::Test
