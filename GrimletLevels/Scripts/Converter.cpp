/*
 * Recolours the simple pieces around a selected converter and undoes it when the converter drops
 * out of the chain. Select fills the list of replaced cells and moves the state from Idle to
 * Converted; Dehighlight reaches ReConvertBlocks, which reads that list and moves the state back.
 * The state keeps a repeated Select from recording the borrowed colours as the former ones.
 */
#include "GrimletLevels/Scripts/Converter.h"

#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Managers/DrawChain.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "engine/routine/Coroutine.h"

namespace MF {

using Factory::BlockMakeParams;
using Factory::BlockMakeType;

namespace {

// Tells the listeners a little after the recolouring, once the new piece has settled in.
Engine::Coroutine AnnounceConverted(Engine::Ref<Slot> slot) {
  co_await Engine::WaitForSeconds(0.1);
  // The cell may be gone after the wait, so the reference is tested again.
  if (slot) Converter::BlockConverted.Invoke(slot.get());
}

}  // namespace

void Converter::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Converter::Pop() {
  if (HasPopped()) return;
  PopThroughCell(nullptr, _popAnim.get(), Kinds::NameOf(_type));
}

void Converter::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  PopThroughCell(&replaceBlock, _popAnim.get(), Kinds::NameOf(_type));
}

void Converter::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void Converter::Highlight() {
  if (!HasPopped()) Block::Highlight();
}

void Converter::Select() {
  Block::Select();
  if (_conversionState != ConversionState::Idle) return;
  _replacedBlocks.clear();
  ConvertBlocks();
}

void Converter::ConvertBlocks() {
  Slot* own = GetSlot();
  MF::Grid* grid = own ? own->Grid() : nullptr;
  const auto colour = static_cast<Kinds::Simple>(_type);
  if (grid)
    for (Slot* cell : grid->GetAllStarNeighbours(own)) {
      Block* neighbour = cell ? cell->Block() : nullptr;
      if (!neighbour) continue;
      BlockDataTypeVisitor kind;
      neighbour->Accept(kind);
      // Pieces already of this colour are left out, so they are neither replaced nor recorded.
      if (kind.BlockType() != BlockMakeType::Simple || kind.SubType().SimpleBlockType() == colour) continue;
      // The description has to be taken before Replace, which changes what the cell holds.
      const BlockMakeParams former = kind.Params();
      neighbour->Replace({BlockMakeType::Simple, colour}, false, false);
      _replacedBlocks.emplace_back(cell, former);
      StartCoroutine(AnnounceConverted(Engine::Ref<Slot>(cell)));
    }
  _conversionState = ConversionState::Converted;
}

void Converter::Deselect() { Block::Deselect(); }

void Converter::Dehighlight() {
  if (HasPopped()) return;
  Block::Dehighlight();
  DrawChain* drawer = References::DrawChain();
  // A converter still in the chain keeps its neighbours recoloured; without a drawer the colours
  // go back.
  if (!drawer || !drawer->IsBlockInChain(this)) ReConvertBlocks();
}

void Converter::ReConvertBlocks() {
  if (_conversionState != ConversionState::Converted) return;
  // Works by cell, not by piece, and skips a cell that is gone or empty. The list stays filled
  // until the next Select clears it.
  for (const auto& [cell, former] : _replacedBlocks)
    if (Block* now = cell ? cell->Block() : nullptr) now->Replace(former, false, false);
  _conversionState = ConversionState::Idle;
}

}  // namespace MF
