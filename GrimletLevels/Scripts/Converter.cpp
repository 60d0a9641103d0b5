#include "GrimletLevels/Scripts/Converter.h"

#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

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

}  // namespace MF
