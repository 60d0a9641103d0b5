#include "GrimletLevels/Scripts/Converter.h"

#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"

namespace MF {

void Converter::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void Converter::PopNow(const Factory::BlockMakeParams* replaceBlock) {
  SetHasPopped(true);
  if (Slot* slot = GetSlot()) slot->Pop();
  if (replaceBlock) OnPopBegin(*replaceBlock);
  else OnPopBegin();
  if (_popAnim)
    if (const char* state = Kinds::NameOf(_type)) _popAnim->Play(state);
}

void Converter::Pop() {
  if (HasPopped()) return;
  PopNow(nullptr);
}

void Converter::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  PopNow(&replaceBlock);
}

void Converter::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void Converter::Highlight() {
  if (!HasPopped()) Block::Highlight();
}

}  // namespace MF
