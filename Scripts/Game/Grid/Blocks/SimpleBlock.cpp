#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"

#include "Scripts/Game/Grid/BoardServices.h"
#include "Scripts/Game/Grid/Slot.h"
#include "Scripts/Game/Level/LevelData.h"
#include "Scripts/Game/Visitors/BlockVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"

namespace MF {

using T = SimpleBlock::Type;

T SimpleBlock::GetRandomType() { return static_cast<T>(Engine::Random::Range(1, 6)); }

std::vector<T> SimpleBlock::RefillColours(const RefillInputs& in, T randomColour) {
  std::vector<T> list = {T::Green, T::Red, T::Blue, T::Purple, T::Yellow};
  auto append = [&list](T colour, int times) { list.insert(list.end(), static_cast<size_t>(times), colour); };

  if (in.hexlingsLevelTest) {
    switch (in.gameLevelId) {
      case 1: append(T::Green, 8); break;
      case 2: append(T::Green, 2); append(T::Red, 2); break;
      case 3:
      case 5: append(T::Green, 2); break;
      case 4: append(T::Green, 3); break;
      case 6:
      case 20: append(T::Yellow, 3); break;
      case 7: append(T::Yellow, 2); break;
      case 11:
      case 12: append(T::Blue, 3); break;
      case 16:
      case 17: append(T::Purple, 3); break;
      case 19: append(T::Red, 3); break;
      default: break;
    }
    return list;
  }

  const int level = in.levelId;
  const bool colourGoal = in.goalColour >= T::Red && in.goalColour <= T::Purple;
  if (level <= 20 && colourGoal) {
    append(in.goalColour, 2);
    return list;
  }
  if (level == 25) return {T::Green, T::Green, T::Red, T::Blue, T::Purple, T::Purple, T::Yellow};

  const T favoured = colourGoal ? in.goalColour : randomColour;
  // Levels the loss list does not reach (and negative ids) keep the base list.
  if (level < 0 || static_cast<int>(in.losses.size()) <= level) return list;
  const int lost = in.losses[static_cast<size_t>(level)];
  if (lost >= 8) {
    append(favoured, 3);
  } else if (lost >= 4) {
    append(favoured, 2);
  } else if (lost >= 2) {
    switch (favoured) {
      case T::Red: return {T::Green, T::Red, T::Red, T::Blue, T::Purple, T::Purple, T::Yellow};
      case T::Green: return {T::Green, T::Green, T::Red, T::Blue, T::Blue, T::Purple, T::Yellow};
      case T::Blue: return {T::Green, T::Red, T::Red, T::Blue, T::Blue, T::Purple, T::Yellow};
      case T::Yellow: return {T::Green, T::Green, T::Red, T::Blue, T::Purple, T::Yellow, T::Yellow};
      case T::Purple: return {T::Green, T::Red, T::Blue, T::Blue, T::Purple, T::Purple, T::Yellow};
      default: break;
    }
  }
  return list;
}

SimpleBlock::RefillInputs SimpleBlock::CurrentRefillInputs() {
  RefillInputs in;
  in.hexlingsLevelTest = BoardServices::HexlingsLevelTest();
  if (in.hexlingsLevelTest) {
    in.gameLevelId = BoardServices::GameLevelID();
    return in;
  }
  if (auto level = BoardServices::CurrentLevel()) {
    in.levelId = level->LevelID;
    // A level with only its kill goal has no colour goal.
    if (level->Goals.size() > 1 && level->Goals[1] && level->Goals[1]->IsSimpleBlockGoal())
      in.goalColour = level->Goals[1]->GetSimpleBlockType();
  }
  in.losses = BoardServices::LevelLosses();
  return in;
}

T SimpleBlock::GetSimpleBlock() {
  const RefillInputs in = CurrentRefillInputs();
  // The favoured colour of a level without a colour goal is drawn before the list is built.
  T randomColour = T::None;
  if (!in.hexlingsLevelTest && in.levelId != 25 && in.goalColour == T::None) randomColour = GetRandomType();
  const auto list = RefillColours(in, randomColour);
  return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

void SimpleBlock::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void SimpleBlock::PopNow(const Factory::BlockMakeParams* replaceBlock) {
  SetHasPopped(true);
  if (Slot* slot = GetSlot()) slot->Pop();
  if (replaceBlock) OnPopBegin(*replaceBlock);
  else OnPopBegin();
  if (_popAnim)
    if (const char* state = Kinds::NameOf(_type)) _popAnim->Play(state);
}

void SimpleBlock::Pop() {
  if (PopFromMagnet() || HasPopped()) return;
  PopNow(nullptr);
}

void SimpleBlock::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  PopNow(&replaceBlock);
}

void SimpleBlock::MagnetPop() {
  if (HasPopped()) return;
  PopNow(nullptr);
}

void SimpleBlock::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void SimpleBlock::PopWithNoEffect(bool destroyBlock) {
  PopWithNoEffectThen(destroyBlock, "PopWithNoEffect Simple sblock\n", static_cast<void (Block::*)()>(&Block::FinishPop));
}

void SimpleBlock::Highlight() {
  if (HasPopped()) return;
  Block::Highlight();
  if (_glowSprite) _glowSprite->gameObject()->SetActive(true);
}

void SimpleBlock::Dehighlight() {
  if (HasPopped()) return;
  Block::Dehighlight();
  if (_glowSprite) {
    _glowSprite->gameObject()->SetActive(false);
    _glowSprite->sortingOrder = -1;
  }
}

void SimpleBlock::Select() {
  Block::Select();
  if (_glowSprite) _glowSprite->sortingOrder = 9;
}

void SimpleBlock::Deselect() {
  Block::Deselect();
  if (_glowSprite) _glowSprite->sortingOrder = 7;
}

void SimpleBlock::ChangeLayer(const std::string& layerName, const std::string& sortLayerName) {
  Block::ChangeLayer(layerName, sortLayerName);
  if (_glowSprite) _glowSprite->sortingLayerName = sortLayerName;
}

}  // namespace MF
