#pragma once
// Makes one live block from a block description. The scene gives it one template per accepted
// (kind, subtype) pair and a parent for all blocks; a refused pair is a not-implemented error.
#include <map>
#include <optional>
#include <utility>

#include "Scripts/Game/Factory/BlockMakeParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace MF {
class Block;
}

namespace MF::Factory {

class BlockFactory : public Engine::Component {
 public:
  // The registered factory, or nullptr.
  static BlockFactory* Instance() { return s_instance.get(); }

  // Parent of every block made.
  Engine::Ref<Engine::Transform> _blockParent;

  // The template slot a description is made from: the kind and the subtype word as the table
  // keys them (brick, slime and teddy bear ignore the subtype). NotImplementedError for a
  // refused pair; nullopt for None and Empty, which make no block.
  static std::optional<std::pair<BlockMakeType, int>> TemplateKey(const BlockMakeParams& params);
  // Sets the template of an accepted pair (NotImplementedError for a refused one).
  void SetTemplate(const BlockMakeParams& params, Engine::Template tpl);

  // A new live block with no slot yet, or nullptr for None, Empty or a missing template.
  MF::Block* MakeBlock(const BlockMakeParams& params);

  void Awake() override;

 private:
  static inline Engine::Ref<BlockFactory> s_instance;
  std::map<std::pair<BlockMakeType, int>, Engine::Template> _templates;
};

}  // namespace MF::Factory
