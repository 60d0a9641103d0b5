/*
 * Turns skeleton JSON into shared, read-only SkeletonData and answers look-ups by name on it. Load
 * checks the name and tries the cache, then goes through LoadFile to Parse, which builds the
 * object from the small readers below. Those readers report bad input by throwing; Parse catches,
 * logs one error and returns null, so a half-filled skeleton never reaches a caller. The cache is
 * shared by all Load calls and guarded by a mutex.
 */
#include "engine/skeletal/SkeletonData.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

using nlohmann::json;

// The contains test must come first, because indexing a const json object with a missing key is
// undefined. It is also false when j is not an object, so such input ends in the same error.
std::string RequireString(const json& j, const char* key, const std::string& where) {
  if (!j.contains(key) || !j[key].is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a text");
  return j[key].get<std::string>();
}

float RequireNumber(const json& j, const char* key, const std::string& where) {
  if (!j.contains(key) || !j[key].is_number()) throw std::runtime_error(where + ": \"" + key + "\" must be a number");
  return j[key].get<float>();
}

// A lone text becomes a list of one frame and an empty list is refused, so the result holds at
// least one frame.
std::vector<std::string> ReadFrames(const json& j, const std::string& where) {
  if (j.is_string()) return {j.get<std::string>()};
  if (!j.is_array() || j.empty()) throw std::runtime_error(where + ": sprites must be a text or a list of texts");
  std::vector<std::string> frames;
  for (const auto& f : j) {
    if (!f.is_string()) throw std::runtime_error(where + ": sprites must be a text or a list of texts");
    frames.push_back(f.get<std::string>());
  }
  return frames;
}

AnimationData ReadAnimation(const json& j) {
  if (!j.is_object()) throw std::runtime_error("an animation must be an object");
  AnimationData a;
  a.name = RequireString(j, "name", "animation");
  const std::string where = "animation \"" + a.name + "\"";
  a.duration = RequireNumber(j, "duration", where);
  if (a.duration < 0) throw std::runtime_error(where + ": negative duration");
  a.loop = j.value("loop", false);
  if (j.contains("events")) {
    for (const auto& e : j["events"]) {
      EventData ev;
      ev.name = RequireString(e, "name", where + " event");
      ev.time = RequireNumber(e, "time", where + " event \"" + ev.name + "\"");
      // Both ends are allowed: with a duration of 0.5, an event at 0.5 passes and one at 0.6
      // throws. A zero-length animation can only have events at 0.
      if (ev.time < 0 || ev.time > a.duration)
        throw std::runtime_error(where + " event \"" + ev.name + "\": time outside the animation");
      // The defaults stand in for absent keys only; a payload of the wrong JSON type throws and
      // fails the whole file.
      ev.intValue = e.value("int", 0);
      ev.floatValue = e.value("float", 0.0f);
      ev.stringValue = e.value("string", std::string());
      a.events.push_back(std::move(ev));
    }
    // Stable, so events with equal times keep their order from the file.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const EventData& x, const EventData& y) { return x.time < y.time; });
  }
  return a;
}

SkinData ReadSkin(const json& j) {
  if (!j.is_object()) throw std::runtime_error("a skin must be an object");
  SkinData s;
  s.name = RequireString(j, "name", "skin");
  s.setupSprite = j.value("setup", std::string());
  if (j.contains("sprites")) {
    if (!j["sprites"].is_object()) throw std::runtime_error("skin \"" + s.name + "\": sprites must be an object");
    for (const auto& [anim, frames] : j["sprites"].items())
      s.sprites.emplace_back(anim, ReadFrames(frames, "skin \"" + s.name + "\" animation \"" + anim + "\""));
  }
  return s;
}

std::mutex s_cacheMutex;
std::map<std::string, std::shared_ptr<const SkeletonData>> s_cache;

}  // namespace

const std::vector<std::string>* SkinData::FramesOf(const std::string& animation) const {
  for (const auto& [anim, frames] : sprites)
    if (anim == animation) return &frames;
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source) {
  try {
    const json j = ParseJsonOrThrow(text);
    if (!j.is_object()) throw std::runtime_error("the file must hold an object");
    auto data = std::make_shared<SkeletonData>();
    data->name = RequireString(j, "skeleton", "skeleton");
    // Skins may be left out, but the animations list must be present, even if empty.
    if (j.contains("skins"))
      for (const auto& s : j["skins"]) data->skins.push_back(ReadSkin(s));
    if (!j.contains("animations") || !j["animations"].is_array())
      throw std::runtime_error("\"animations\" must be a list");
    for (const auto& a : j["animations"]) {
      AnimationData anim = ReadAnimation(a);
      // Looks only at animations already added, so the second of two equal names is the one that
      // throws.
      if (data->FindAnimation(anim.name)) throw std::runtime_error("animation \"" + anim.name + "\" given twice");
      data->animations.push_back(std::move(anim));
    }
    return data;
  } catch (const std::exception& e) {
    Debug::LogError("Skeleton data " + source + " is not valid: " + e.what());
    return nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
  auto text = ReadFileText(path);
  if (!text) {
    Debug::LogError("Skeleton data not found: " + path);
    return nullptr;
  }
  return Parse(*text, path);
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  const std::string rel = name + ".json";
  // The empty name needs its own test, since rel would then be ".json".
  if (name.empty() || !IsSafeRelativePath(rel)) {
    Debug::LogError("Skeleton data name refused: " + name);
    return nullptr;
  }
  const std::string path = Application::contentPath() + "/Skeletons/" + rel;
  {
    // The lock covers just the look-up, so reading and parsing a file does not hold up other Load
    // calls.
    std::lock_guard lock(s_cacheMutex);
    if (auto it = s_cache.find(path); it != s_cache.end()) return it->second;
  }
  auto data = LoadFile(path);
  // Failures are not cached; a later Load of the same name tries the file again.
  if (data) {
    std::lock_guard lock(s_cacheMutex);
    s_cache[path] = data;
  }
  return data;
}

// Callers that still hold a skeleton keep it alive through their shared_ptr.
void SkeletonData::ClearCache() {
  std::lock_guard lock(s_cacheMutex);
  s_cache.clear();
}

// The pointer leads into the animations vector, so it is valid only while this object lives and
// the vector is unchanged.
const AnimationData* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

const SkinData* SkeletonData::FindSkin(const std::string& skinName) const {
  for (const auto& s : skins)
    if (s.name == skinName) return &s;
  return nullptr;
}

float SkeletonData::GetAnimationDuration(const std::string& animationName) const {
  const AnimationData* a = FindAnimation(animationName);
  return a ? a->duration : 0.0f;
}

}  // namespace Engine
