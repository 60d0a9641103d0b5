#include "Scenes/Board/BoardSprites.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Debug.h"

namespace MF::Scenes {

namespace {

std::map<std::string, std::shared_ptr<const Engine::Sprite>> ReadManifest() {
  std::map<std::string, std::shared_ptr<const Engine::Sprite>> sprites;
  std::ifstream in(Engine::Application::contentPath() + "/Sprites/manifest.json");
  if (!in) return sprites;
  try {
    const auto json = nlohmann::json::parse(in);
    for (const auto& s : json.at("sprites")) {
      const auto pivot = s.value("pivot", std::vector<float>{0.5f, 0.5f});
      const std::string name = s.at("name").get<std::string>();
      sprites[name] = Engine::Sprite::Create(
          s.at("file").get<std::string>(),
          Engine::Rect(0, 0, s.at("width").get<float>(), s.at("height").get<float>()),
          {pivot.size() > 0 ? pivot[0] : 0.5f, pivot.size() > 1 ? pivot[1] : 0.5f},
          s.value("pixelsPerUnit", 100.0f), name);
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("The sprite manifest cannot be read: ") + e.what());
    sprites.clear();
  }
  return sprites;
}

}  // namespace

std::shared_ptr<const Engine::Sprite> BoardSprite(const std::string& name) {
  static const auto sprites = ReadManifest();
  auto it = sprites.find(name);
  return it == sprites.end() ? nullptr : it->second;
}

}  // namespace MF::Scenes
