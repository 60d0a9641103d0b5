/*
 * Turns animator JSON into read-only controllers that are shared through a cache keyed by file
 * path. Load checks the name, tries the cache, reads the file and hands the text to Parse. Parse
 * reads states first, then the default state, parameters and transitions, because the later parts
 * are checked by name against the earlier ones. Whatever fails inside Parse is thrown and ends in
 * one error log and nullptr, so a half-built controller is not returned.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/StringFormat.h"
#include "engine/io/Application.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
// The map is created on the first call. Its shared pointers keep loaded controllers alive until
// the cache is cleared.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  if (!IsSafeRelativePath(name + ".json")) {
    Debug::LogError(Format("Animator controller name is not a safe relative path: {0}", name));
    return nullptr;
  }
  std::string path = Application::contentPath() + "/Animations/" + name + ".json";
  if (auto it = Cache().find(path); it != Cache().end()) return it->second;
  auto text = ReadFileText(path);
  if (!text) {
    Debug::LogError(Format("Animator controller not found: {0}", path));
    return nullptr;
  }
  auto controller = Parse(*text, name);
  // Only successes are stored, so a malformed file is read, parsed and logged again at the next
  // Load.
  if (controller) Cache()[path] = controller;
  return controller;
}

// Controllers still held elsewhere stay valid; the next Load of the same name builds a separate
// object.
void AnimatorController::ClearCache() { Cache().clear(); }

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& json, const std::string& name) {
  try {
    auto j = ParseJsonOrThrow(json);
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    // Here and below, at() throws when a key is missing, while value() falls back to its default;
    // that separates required keys from optional ones.
    for (auto& js : j.at("states")) {
      State s;
      s.name = js.at("name").get<std::string>();
      // A negative length becomes 0, which also keeps the upper bound of the clamp on event times
      // from falling below its lower bound.
      s.length = std::max(0.0f, js.value("length", 1.0f));
      s.loop = js.value("loop", false);
      s.speed = js.value("speed", 1.0f);
      for (auto& je : js.value("events", nlohmann::json::array())) {
        AnimationEvent e;
        // With a length of 1, an event at 1.5 moves to 1.
        e.time = std::clamp(je.value("time", 0.0f), 0.0f, s.length);
        e.functionName = je.at("function").get<std::string>();
        e.intParameter = je.value("int", 0);
        e.floatParameter = je.value("float", 0.0f);
        e.stringParameter = je.value("string", std::string());
        s.events.push_back(std::move(e));
      }
      // The stable sort keeps events with equal times in file order.
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      // Checked before the push, otherwise the state would find itself.
      if (c->FindState(s.name) >= 0) throw std::runtime_error("duplicate state " + s.name);
      c->states.push_back(std::move(s));
    }
    if (c->states.empty()) throw std::runtime_error("no states");
    // front() is evaluated even when the key is present, so the check for an empty list must come
    // first.
    c->defaultState = j.value("defaultState", c->states.front().name);
    if (c->FindState(c->defaultState) < 0) throw std::runtime_error("unknown default state " + c->defaultState);
    for (auto& jp : j.value("parameters", nlohmann::json::array()))
      c->parameters.push_back({jp.at("name").get<std::string>(), jp.value("default", false)});
    for (auto& jt : j.value("transitions", nlohmann::json::array())) {
      Transition t;
      t.from = jt.at("from").get<std::string>();
      t.to = jt.at("to").get<std::string>();
      for (auto& jc : jt.value("conditions", nlohmann::json::array()))
        t.conditions.push_back({jc.at("parameter").get<std::string>(), jc.value("value", true)});
      // Without conditions the exit time is forced on, even over an explicit false; such a
      // transition would otherwise hold at once.
      t.hasExitTime = jt.value("hasExitTime", false) || t.conditions.empty();
      // "Any" is accepted as a source without a lookup, but a target must be a real state.
      if (c->FindState(t.to) < 0 || (t.from != "Any" && c->FindState(t.from) < 0))
        throw std::runtime_error("transition names an unknown state: " + t.from + " -> " + t.to);
      for (auto& cond : t.conditions)
        if (c->FindParameter(cond.parameter) < 0) throw std::runtime_error("unknown parameter " + cond.parameter);
      c->transitions.push_back(std::move(t));
    }
    return c;
  } catch (const std::exception& e) {
    Debug::LogError(Format("Animator controller {0} is malformed: {1}", name, e.what()));
    return nullptr;
  }
}

int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Names match exactly, including case; if a name is repeated, the lowest index wins.
int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

}  // namespace Engine
