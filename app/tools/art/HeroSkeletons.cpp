// Each hero skeleton shows the hero's picture of its skin in every animation. The animation names
// come from the hero's animation configuration, so the skeletons and the game can never disagree;
// the durations give the attacks their rhythm and each attack carries one "hit" event where its
// effect starts.
#include "app/tools/art/HeroSkeletons.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace Art {
namespace {

// Skins per hero, as the hero pictures are drawn: the first hero has five, the others ten.
const int SkinCounts[] = {5, 10, 10, 10, 10};

struct HeroAnimation {
  const char* field;  // the name's field in PlayerAnimations
  double duration;
  bool loop;
  double hitTime;  // < 0: no hit event
};

const HeroAnimation Animations[] = {
    {"IdleAnim", 1.2, true, -1},      {"DamageAnim", 0.5, false, -1},      {"DeadAnim", 1.0, false, -1},
    {"HeartAnim", 0.8, false, 0.4},   {"HandAnim", 0.8, false, 0.4},       {"EyeAnim", 0.8, false, 0.4},
    {"BulletAnim", 0.7, false, 0.35}, {"BrainAnim", 0.9, false, 0.45},     {"ComboStartAnim", 0.8, false, 0.4},
    {"ComboAnim", 0.6, false, 0.3},   {"ComboFinishAnim", 0.7, false, -1}, {"BulletBoost", 1.0, false, 0.5},
    {"BombBoost", 1.0, false, 0.5},   {"FreezeBoost", 1.0, false, 0.5},    {"GreenBoost", 1.0, false, 0.5},
};

}  // namespace

bool WriteHeroSkeletons(const std::string& content) {
  std::ifstream in(std::filesystem::path(content) / "Config" / "AnimationsConfiguration.json");
  if (!in) {
    std::fprintf(stderr, "hero skeletons: cannot read Config/AnimationsConfiguration.json\n");
    return false;
  }
  const nlohmann::json names = nlohmann::json::parse(in, nullptr, false);
  if (names.is_discarded() || !names.contains("PlayerAnimations")) {
    std::fprintf(stderr, "hero skeletons: AnimationsConfiguration.json has no PlayerAnimations\n");
    return false;
  }
  const nlohmann::json& player = names["PlayerAnimations"];
  const std::filesystem::path dir = std::filesystem::path(content) / "Skeletons";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (int hero = 0; hero < static_cast<int>(std::size(SkinCounts)); ++hero) {
    nlohmann::ordered_json animations = nlohmann::json::array();
    std::vector<std::string> animationNames;
    for (const HeroAnimation& a : Animations) {
      const std::string name = player.value(a.field, "");
      if (name.empty()) continue;  // an animation the configuration leaves out is not played
      nlohmann::ordered_json entry = {{"name", name}, {"duration", a.duration}, {"loop", a.loop}};
      if (a.hitTime >= 0) entry["events"] = nlohmann::ordered_json::array({{{"name", "hit"}, {"time", a.hitTime}}});
      animations.push_back(entry);
      animationNames.push_back(name);
    }
    nlohmann::ordered_json skins = nlohmann::ordered_json::array();
    for (int s = 0; s < SkinCounts[hero]; ++s) {
      const std::string sprite = "Heroes/Hero" + std::to_string(hero) + "_Skin" + std::to_string(s);
      nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
      for (const std::string& name : animationNames) sprites[name] = sprite;
      skins.push_back({{"name", std::to_string(s)}, {"setup", sprite}, {"sprites", sprites}});
    }
    const nlohmann::ordered_json skeleton = {
        {"skeleton", "Hero_" + std::to_string(hero)}, {"skins", skins}, {"animations", animations}};
    std::ofstream out(dir / ("Hero_" + std::to_string(hero) + ".json"), std::ios::binary);
    out << skeleton.dump(1) << "\n";
    if (!out) ok = false;
  }
  return ok;
}

}  // namespace Art
