/*
 * Builds input action assets from JSON text, then looks up and switches the maps they own. Load
 * turns a name into a path under the content folder and hands the file's text to FromJson, which
 * fills a fresh asset through AddMap and AddControlScheme. The helpers report bad input by
 * throwing; FromJson catches that, logs one error and returns null, so a caller gets a complete
 * asset or none.
 */
#include "engine/input/InputActionAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

using nlohmann::json;

// A value that is not an object contains no keys, so a stray number in a list is reported as a
// missing key. A key present with null is not absent: it fails the text check even when the key is
// optional.
std::string Text(const json& j, const char* key, bool required) {
  if (!j.contains(key)) {
    if (required) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    return {};
  }
  if (!j[key].is_string()) throw std::runtime_error(std::string("\"") + key + "\" must be a text");
  return j[key].get<std::string>();
}

InputActionType TypeOf(const std::string& t) {
  if (t == "Button") return InputActionType::Button;
  if (t == "Value") return InputActionType::Value;
  if (t == "PassThrough") return InputActionType::PassThrough;
  throw std::runtime_error("unknown action type \"" + t + "\"");
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text) {
  try {
    const json j = ParseJsonOrThrow(text);
    if (!j.is_object()) throw std::runtime_error("the asset must be an object");
    auto asset = std::make_unique<InputActionAsset>(Text(j, "name", false));
    for (const auto& m : j.value("maps", json::array())) {
      InputActionMap* map = asset->AddMap(Text(m, "name", true));
      if (!map) throw std::runtime_error("map \"" + Text(m, "name", true) + "\" given twice");
      // Actions are added before any binding is read, because each binding finds its action by
      // name. The order of the two keys in the JSON does not matter.
      for (const auto& a : m.value("actions", json::array())) {
        const std::string actionName = Text(a, "name", true);
        if (!map->AddAction(actionName, TypeOf(Text(a, "type", true)), Text(a, "expectedControlType", false)))
          throw std::runtime_error("action \"" + actionName + "\" given twice");
      }
      for (const auto& b : m.value("bindings", json::array())) {
        const std::string actionName = Text(b, "action", true);
        InputAction* action = map->FindAction(actionName);
        if (!action) throw std::runtime_error("binding for unknown action \"" + actionName + "\"");
        const std::string interactions = Text(b, "interactions", false);
        // The match is exact: "press" fails the whole asset, while an empty or absent value
        // passes.
        if (!interactions.empty() && interactions != "Press")
          throw std::runtime_error("unknown interaction \"" + interactions + "\"");
        action->AddBinding(Text(b, "path", true), interactions, Text(b, "groups", false));
      }
    }
    for (const auto& s : j.value("controlSchemes", json::array()))
      asset->AddControlScheme({Text(s, "name", true), Text(s, "bindingGroup", false)});
    return asset;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Input actions are not valid: ") + e.what());
    return nullptr;
  }
}

std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::string& name) {
  const std::string rel = name + ".json";
  // An empty name would otherwise ask for a file called ".json". With the content folder
  // "content", the name "Menu" reads content/Input/Menu.json.
  if (name.empty() || !IsSafeRelativePath(rel)) {
    Debug::LogError("Input actions name refused: " + name);
    return nullptr;
  }
  const std::string path = Application::contentPath() + "/Input/" + rel;
  auto text = ReadFileText(path);
  if (!text) {
    Debug::LogError("Input actions not found: " + path);
    return nullptr;
  }
  return FromJson(*text);
}

InputActionMap* InputActionAsset::AddMap(const std::string& mapName) {
  if (FindActionMap(mapName)) {
    Debug::LogWarning("Input action map " + mapName + " already exists");
    return nullptr;
  }
  // Maps are held by pointer, so the addresses handed out stay valid when the vector grows; the
  // asset owns them.
  _maps.push_back(std::make_unique<InputActionMap>(mapName));
  return _maps.back().get();
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& mapName) const {
  for (const auto& m : _maps)
    if (m->name() == mapName) return m.get();
  return nullptr;
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
  std::vector<InputActionMap*> out;
  for (const auto& m : _maps) out.push_back(m.get());
  return out;
}

void InputActionAsset::Enable() {
  for (auto& m : _maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : _maps) m->Disable();
}

}  // namespace Engine
