/*
 * Turns block descriptions into live blocks by cloning the template stored for their kind and
 * subtype. Storing and making share one key function, so a template is found under the same key it
 * was set with, and it must be set before a block can be made from it.
 */
#include "Scripts/Game/Factory/BlockFactory.h"

#include "Scripts/Game/Factory/BlockKindTable.h"
#include "Scripts/Game/Factory/FactoryErrors.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace MF::Factory {

// Brick with subtype 7 gives (Brick, 0), because its range ignores the word; Magnet with 3 gives
// (Magnet, 3), while Magnet with 0 throws, as its range is 1 to 5.
std::optional<std::pair<BlockMakeType, int>> BlockFactory::TemplateKey(const BlockMakeParams& params) {
  if (params.BlockType == BlockMakeType::None || params.BlockType == BlockMakeType::Empty) return std::nullopt;
  const int sub = params.SubType._value;
  if (!IsAcceptedBlockPair(params.BlockType, sub)) throw NotImplementedError();
  // Not null here: a kind without a range has already failed the pair test above.
  const BlockKindRange* range = FindBlockKindRange(params.BlockType);
  return std::make_pair(params.BlockType, range->IgnoresSubType ? range->Low : sub);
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
  // The first live factory stays registered; a duplicate leaves before it can replace it.
  if (s_instance && s_instance.get() != this) {
    Engine::Debug::LogWarning(
        Engine::Format("Additional BlockFactory object is trying to be created. Destroying instance {0}...",
                       name() + " (MF.Factory.BlockFactory)"));
    Engine::Object::Destroy(this);
    return;
  }
  s_instance = this;
}

}  // namespace MF::Factory
