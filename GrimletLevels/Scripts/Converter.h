#pragma once
// A coloured piece of the test boards that may be drawn into a chain; while selected it
// recolours its eight neighbours, and gives the colours back when it leaves the chain.
#include <utility>
#include <vector>

#include "Scripts/Game/Grid/Blocks/Block.h"
#include "engine/event/Event.h"
#include "engine/render/Animator.h"

namespace MF {

class Converter : public Block {
 public:
  // The converter's colours (numbered as the simple colours).
  using Type = Kinds::Converter;
  // Whether the neighbours are recoloured.
  using ConversionState = Kinds::ConversionState;

  // A neighbour's cell was recoloured.
  static inline Engine::Event<Slot*> BlockConverted;

  Type _type = Type::None;
  Engine::Ref<Engine::Animator> _popAnim;

  Type ConverterType() const { return _type; }
  ConversionState GetConversionState() const { return _conversionState; }

  void Accept(BlockVisitor& visitor) override;
  void Pop() override;
  void PopAndReplace(const Factory::BlockMakeParams& replaceBlock) override;
  void Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) override;
  void Highlight() override;
  // Selects the piece; the first selection recolours the neighbours.
  void Select() override;
  // Deselects only: the neighbours keep the converter's colour while the chain goes on.
  void Deselect() override;
  // Dehighlights; a converter that has left the chain gives its neighbours their colours back.
  void Dehighlight() override;
  // Gives every recoloured neighbour its former colour back.
  void ReConvertBlocks() override;

  // The recoloured cells with the description of the piece each held before.
  const std::vector<std::pair<Engine::Ref<Slot>, Factory::BlockMakeParams>>& ReplacedBlocks() const {
    return _replacedBlocks;
  }

 protected:
  // Recolours every simple neighbour of another colour and records its former colour.
  void ConvertBlocks();

  std::vector<std::pair<Engine::Ref<Slot>, Factory::BlockMakeParams>> _replacedBlocks;
  ConversionState _conversionState = ConversionState::Idle;
};

}  // namespace MF
