#include "Scripts/Game/Factory/BlockFactory.h"

#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Factory {

namespace {
bool InRange(int v, int low, int high) { return v >= low && v <= high; }
}  // namespace

std::optional<std::pair<BlockMakeType, int>> BlockFactory::TemplateKey(const BlockMakeParams& params) {
  const int sub = params.SubType._value;
  bool accepted = false;
  int key = sub;
  switch (params.BlockType) {
    case BlockMakeType::None:
    case BlockMakeType::Empty:
      return std::nullopt;
    case BlockMakeType::Simple: accepted = InRange(sub, 0, 5); break;      // None is the placeholder
    case BlockMakeType::Rocket: accepted = InRange(sub, 0, 3); break;      // None is the placeholder
    case BlockMakeType::Magnet: accepted = InRange(sub, 1, 5); break;
    case BlockMakeType::Stone: accepted = InRange(sub, 0, 2); break;       // Full .. DamagedMore
    case BlockMakeType::Brick:
    case BlockMakeType::Slime:
    case BlockMakeType::TeddyBear:
      accepted = true;
      key = 0;
      break;
    case BlockMakeType::Collectible: accepted = InRange(sub, 1, 8); break;
    case BlockMakeType::WhiteRock: accepted = InRange(sub, 0, 1); break;   // Full, Damaged
    case BlockMakeType::MiniRocket: accepted = InRange(sub, 1, 3); break;  // Red, Green, Blue
    case BlockMakeType::Converter: accepted = InRange(sub, 4, 5); break;   // Yellow, Purple
    case BlockMakeType::Canon: accepted = InRange(sub, 1, 2); break;
    default: accepted = false; break;                                      // Branch and unknown kinds
  }
  if (!accepted) throw NotImplementedError();
  return std::make_pair(params.BlockType, key);
}

void BlockFactory::SetTemplate(const BlockMakeParams& params, Engine::Template tpl) {
  if (auto key = TemplateKey(params)) _templates[*key] = std::move(tpl);
}

MF::Block* BlockFactory::MakeBlock(const BlockMakeParams& params) {
  if (params.BlockType == BlockMakeType::None) return nullptr;
  const auto key = TemplateKey(params);
  if (!key) return nullptr;
  auto it = _templates.find(*key);
  if (it == _templates.end() || !it->second) return nullptr;
  Engine::GameObject* go = Engine::Object::Instantiate(it->second, nullptr);
  if (_blockParent) go->transform()->SetParent(_blockParent.get(), true);
  auto* block = go->GetComponent<MF::Block>();
  if (!block) {
    // A template without a block component is a broken template: no block.
    Engine::Object::Destroy(go);
    return nullptr;
  }
  block->Initialize();
  return block;
}

void BlockFactory::Awake() {
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(Engine::Format(
        "Additional BlockFactory object is trying to be created. Destroying instance {0}...",
        name() + " (MF.Factory.BlockFactory)"));
    Engine::Object::Destroy(this);
    return;
  }
  s_instance = this;
}

}  // namespace MF::Factory
