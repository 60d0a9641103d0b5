#pragma once
// What a skeleton file in content/Skeletons/<name>.json holds: the skeleton's name, its skins
// (each naming the sprite drawn for every animation, one sprite or a list of frames), and its
// animations (duration, default loop flag, named events with an int, float and string payload).
//
//   {
//     "skeleton": "knight",
//     "skins": [
//       { "name": "default", "setup": "knight_idle_0",
//         "sprites": { "idle": ["knight_idle_0", "knight_idle_1"], "attack": "knight_attack" } }
//     ],
//     "animations": [
//       { "name": "idle", "duration": 1.0, "loop": true },
//       { "name": "attack", "duration": 0.5,
//         "events": [ { "name": "hit", "time": 0.25, "int": 3, "float": 1.5, "string": "sword" } ] }
//     ]
//   }
//
// "setup", "sprites", "loop" (false), "events" and each event's payload fields are optional.
// A list of frames is spread evenly over the animation's duration.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A named event at a time of an animation, with its payload.
struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// One animation: its length, whether it loops unless told otherwise, and its events by time.
struct AnimationData {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<EventData> events;  // sorted by time
};

// A skin: the sprite shown in the setup pose and the sprite frames of each animation.
struct SkinData {
  std::string name;
  std::string setupSprite;
  std::vector<std::pair<std::string, std::vector<std::string>>> sprites;  // animation -> frames

  // The frames drawn for an animation in this skin, or nullptr.
  const std::vector<std::string>* FramesOf(const std::string& animation) const;
};

class SkeletonData {
 public:
  std::string name;
  std::vector<SkinData> skins;
  std::vector<AnimationData> animations;

  // Reads skeleton data from JSON text; nothing (and an error on the log) when it is malformed.
  // source names the data in the log line.
  static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& source);
  // Reads a skeleton file; nothing when it is missing or malformed.
  static std::shared_ptr<const SkeletonData> LoadFile(const std::string& path);
  // The skeleton content/Skeletons/<name>.json, read once and then shared.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name);
  // Forgets every skeleton read by Load (tests that rewrite files).
  static void ClearCache();

  // The animation with this name, or nullptr.
  const AnimationData* FindAnimation(const std::string& animationName) const;
  // The skin with this name, or nullptr.
  const SkinData* FindSkin(const std::string& skinName) const;
  // Seconds the named animation lasts; 0 when there is none of that name.
  float GetAnimationDuration(const std::string& animationName) const;
};

}  // namespace Engine
