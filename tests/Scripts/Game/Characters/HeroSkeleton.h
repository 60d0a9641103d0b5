#pragma once
// A hero skeleton for tests: every hero animation under its own name, each attack with its hit
// event a quarter in, and ten skins.
#include <memory>
#include <string>

#include "Scripts/Configuration/AnimationsConfiguration.h"
#include "engine/core/StringFormat.h"
#include "engine/skeletal/SkeletonData.h"

namespace MF::Test {

// Every hero animation under its own name; each attack has its hit event a quarter in.
inline Configuration::AnimationsConfiguration Names() {
  Configuration::AnimationsConfiguration conf;
  conf.PlayerAnimations = {"idle",  "damage", "bullet", "eye",         "brain", "hand",   "heart", "dead",
                           "start", "combo",  "finish", "bulletBoost", "bomb",  "freeze", "green"};
  return conf;
}

inline std::shared_ptr<const Engine::SkeletonData> HeroData() {
  std::string skins, animations = R"({ "name": "idle", "duration": 1.0, "loop": true },
    { "name": "damage", "duration": 0.3 }, { "name": "dead", "duration": 0.5 }, { "name": "finish", "duration": 0.3 })";
  for (int s = 0; s < 10; ++s) skins += Engine::Format(R"({0}{ "name": "{1}", "setup": "skin{1}" })", s ? "," : "", s);
  for (const char* a :
       {"bullet", "eye", "brain", "hand", "heart", "start", "combo", "bulletBoost", "bomb", "freeze", "green"})
    animations +=
        Engine::Format(R"(, { "name": "{0}", "duration": 0.4, "events": [ { "name": "hit", "time": 0.1 } ] })", a);
  return Engine::SkeletonData::Parse(
      R"({ "skeleton": "hero", "skins": [)" + skins + R"(], "animations": [)" + animations + "] }", "hero");
}

}  // namespace MF::Test
