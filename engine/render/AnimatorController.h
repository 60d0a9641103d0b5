#pragma once
// The data of an animator: named states with lengths and events, bool parameters and simple
// transitions. Read from content/Animations/<name>.json:
//   {
//     "defaultState": "Idle",                      // optional; the first state otherwise
//     "parameters": [ { "name": "isIdle", "default": false } ],
//     "states": [
//       { "name": "Idle", "length": 1.0, "loop": true, "speed": 1.0,
//         "events": [ { "time": 0.5, "function": "Step", "int": 1, "float": 0.5, "string": "x" } ] }
//     ],
//     "transitions": [
//       { "from": "Idle", "to": "Play", "conditions": [ { "parameter": "isIdle", "value": false } ],
//         "hasExitTime": false }
//     ]
//   }
// "from" may be "Any" (from every state but the target). A transition fires when all its
// conditions hold and, with "hasExitTime", only when the current state has finished a pass;
// a transition without conditions always waits for the end of a pass.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AnimationEvent.h"

namespace Engine {

class AnimatorController {
 public:
  // A named state: its length, looping and events.
  struct State {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // sorted by time
  };
  // A bool parameter and its starting value.
  struct Parameter {
    std::string name;
    bool defaultValue = false;
  };
  // A parameter that must have a value.
  struct Condition {
    std::string parameter;
    bool value = true;
  };
  // A switch from one state (or any) to another.
  struct Transition {
    std::string from;  // a state name or "Any"
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
  };

  // Loads content/Animations/<name>.json (cached per file); nullptr (and an error log) when it is
  // missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  // Parses a controller from JSON text; nullptr (and an error log) when malformed.
  static std::shared_ptr<const AnimatorController> Parse(const std::string& json, const std::string& name);
  // Forgets the cached files.
  static void ClearCache();

  // The controller's name (the file name without folder and extension).
  std::string name;
  // The state entered first.
  std::string defaultState;
  // The states, parameters and transitions in file order.
  std::vector<State> states;
  std::vector<Parameter> parameters;
  std::vector<Transition> transitions;

  // Index of the state with this name, or -1.
  int FindState(const std::string& stateName) const;
  // Index of the parameter with this name, or -1.
  int FindParameter(const std::string& parameterName) const;
};

}  // namespace Engine
