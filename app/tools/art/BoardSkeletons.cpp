#include "app/tools/art/BoardSkeletons.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Art {
namespace {

struct Animation {
  std::string name;
  double duration;
  bool loop;
  // The pictures shown one after another, spread evenly over the duration.
  std::vector<std::string> frames;
};

struct Skeleton {
  std::string name;
  // The picture of the setup pose (what shows before any animation plays).
  std::string setup;
  std::vector<Animation> animations;
};

// A break: the piece as it last looked, then its shards flying apart.
Animation Break(const std::string& name, const std::string& whole, const std::string& shards, double duration) {
  return {name, duration, false, {whole, shards, shards}};
}

std::vector<Skeleton> BoardSkeletons() {
  return {
      {"Stone",
       "Blocks/Stone_DamagedMore",
       {Break("animation", "Blocks/Stone_DamagedMore", "Effects/Shards_Stone", 0.5)}},
      {"WhiteRock",
       "Blocks/WhiteRock_Damaged",
       {Break("animation", "Blocks/WhiteRock_Damaged", "Effects/Shards_WhiteRock", 0.5)}},
      // The bear is drawn by its skeleton: closed at rest, "2" opens it, "3" tears it apart.
      {"TeddyBear",
       "Blocks/TeddyBear_Closed",
       {{"2", 0.3, false, {"Blocks/TeddyBear_Closed", "Blocks/TeddyBear_Open"}},
        Break("3", "Blocks/TeddyBear_Open", "Effects/Shards_Wood", 0.6)}},
      // The slime oozes in, wobbles while it waits and bursts when hit.
      {"Slime",
       "Blocks/Slime",
       {{"animation_01", 0.3, false, {"Effects/Shards_Slime", "Blocks/Slime"}},
        {"animation_02", 1.0, true, {"Blocks/Slime"}},
        Break("animation_03", "Blocks/Slime", "Effects/Shards_Slime", 0.5)}},
      {"Bubble", "Obstacles/Bubble", {Break("animation", "Obstacles/Bubble", "Effects/Shards_Bubble", 0.4)}},
      {"Ice", "Obstacles/Ice", {Break("animation", "Obstacles/Ice", "Effects/Shards_Ice", 0.5)}},
      {"Grass", "Obstacles/Grass", {Break("animation", "Obstacles/Grass", "Effects/Shards_Grass", 0.5)}},
  };
}

nlohmann::ordered_json ToJson(const Skeleton& s) {
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  nlohmann::ordered_json animations = nlohmann::ordered_json::array();
  for (const Animation& a : s.animations) {
    sprites[a.name] = a.frames;
    nlohmann::ordered_json entry;
    entry["name"] = a.name;
    entry["duration"] = a.duration;
    if (a.loop) entry["loop"] = true;
    animations.push_back(std::move(entry));
  }
  nlohmann::ordered_json skin;
  skin["name"] = "default";
  skin["setup"] = s.setup;
  skin["sprites"] = std::move(sprites);
  nlohmann::ordered_json j;
  j["skeleton"] = s.name;
  j["skins"] = nlohmann::ordered_json::array({std::move(skin)});
  j["animations"] = std::move(animations);
  return j;
}

// Writes each skeleton as <dir>/<name>.json; returns how many, or -1 on a failed write.
int WriteAll(const std::string& dir, const std::vector<Skeleton>& skeletons) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int written = 0;
  for (const Skeleton& s : skeletons) {
    std::ofstream out(dir + "/" + s.name + ".json", std::ios::binary | std::ios::trunc);
    out << ToJson(s).dump(2) << "\n";
    if (!out) return -1;
    ++written;
  }
  return written;
}

}  // namespace

int WriteBoardSkeletons(const std::string& skeletonsDir) { return WriteAll(skeletonsDir + "/Board", BoardSkeletons()); }

int WritePopUpSkeletons(const std::string& skeletonsDir) {
  // The lost popup's zombie: it steps in, then sways over the lost level while the player decides.
  const std::vector<Skeleton> skeletons = {
      {"GameEnd",
       "Zombies/Z1",
       {{"animation", 0.6, false, {"Effects/Blood", "Zombies/Z1"}}, {"animation1", 1.2, true, {"Zombies/Z1"}}}}};
  return WriteAll(skeletonsDir + "/PopUps", skeletons);
}

}  // namespace Art
