// Each zombie kind's skeleton: one skin wearing the kind's picture, and the animations the zombie
// configuration names, with lengths that pace a move (a walk loop, an attack, a death...).
#include "app/tools/art/ZombieSkeletons.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace Art {
namespace {

struct ZombieAnimation {
  const char* name;
  double duration;
  bool loop;
};

// The names match ZombieAnimations in content/Config/AnimationsConfiguration.json.
constexpr ZombieAnimation kAnimations[] = {
    {"idle", 1.0, true},  {"walk", 0.8, true},          {"damage", 0.4, false}, {"attack", 0.6, false},
    {"dead", 0.8, false}, {"frozen", 0.5, false},       {"melt", 0.6, false},   {"on_fire", 0.6, true},
    {"shock", 0.6, true}, {"throw_zombie", 0.7, false},
};

nlohmann::ordered_json Skeleton(const std::string& kind) {
  const std::string sprite = "Zombies/" + kind;
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  nlohmann::ordered_json animations = nlohmann::ordered_json::array();
  for (const ZombieAnimation& a : kAnimations) {
    sprites[a.name] = sprite;
    animations.push_back({{"name", a.name}, {"duration", a.duration}, {"loop", a.loop}});
  }
  nlohmann::ordered_json skin = {{"name", "default"}, {"setup", sprite}, {"sprites", sprites}};
  return {{"skeleton", "Zombie_" + kind}, {"skins", nlohmann::ordered_json::array({skin})}, {"animations", animations}};
}

}  // namespace

bool WriteZombieSkeletons(const std::string& content) {
  const std::string dir = content + "/Skeletons";
  std::filesystem::create_directories(dir);
  bool ok = true;
  for (int k = 1; k <= 16; ++k) {
    const std::string kind = "Z" + std::to_string(k);
    std::ofstream out(dir + "/Zombie_" + kind + ".json", std::ios::binary | std::ios::trunc);
    out << Skeleton(kind).dump(2) << "\n";
    ok = ok && static_cast<bool>(out);
  }
  return ok;
}

}  // namespace Art
