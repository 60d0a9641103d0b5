#include "Scripts/Game/Grid/Blocks/SimpleBlock.h"

#include <array>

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

namespace {

constexpr T G = T::Green, R = T::Red, B = T::Blue, P = T::Purple, Y = T::Yellow;

// Every refill list starts from this one.
constexpr std::array<T, 5> kBaseList = {G, R, B, P, Y};

// With the level-test switch on, colours appended to the base list for the saved level; a level
// with two rows appends both, in row order.
struct TestLevelExtra {
  int Level;
  T Colour;
  int Times;
};
constexpr TestLevelExtra kTestLevelExtras[] = {
    {1, G, 8}, {2, G, 2},  {2, R, 2},  {3, G, 2},  {4, G, 3},  {5, G, 2},  {6, Y, 3},
    {7, Y, 2}, {11, B, 3}, {12, B, 3}, {16, P, 3}, {17, P, 3}, {19, R, 3}, {20, Y, 3},
};

// Up to this level a colour goal's colour comes twice more.
constexpr int kLastGoalColourLevel = 20;
constexpr int kGoalColourTimes = 2;
// This level always refills from its own list, whatever its goal and losses.
constexpr int kFixedListLevel = 25;
constexpr std::array<T, 7> kFixedList = {G, G, R, B, P, P, Y};

// After many losses the favoured colour is appended to the base list.
struct LossRow {
  int MinLosses;
  int Times;
};
constexpr LossRow kLossRows[] = {{8, 3}, {4, 2}};
// After this many losses (and fewer than the rows above) the list is the favoured colour's
// seven-entry list: the colour itself and one partner colour come twice.
constexpr int kPairedListMinLosses = 2;
constexpr std::array<std::array<T, 7>, 5> kPairedLists = {{
    {G, R, R, B, P, P, Y},  // Red
    {G, G, R, B, B, P, Y},  // Green
    {G, R, R, B, B, P, Y},  // Blue
    {G, G, R, B, P, Y, Y},  // Yellow
    {G, R, B, B, P, P, Y},  // Purple
}};

bool IsColour(T colour) { return colour >= T::Red && colour <= T::Purple; }

template <std::size_t N>
std::vector<T> ListOf(const std::array<T, N>& colours) {
  return std::vector<T>(colours.begin(), colours.end());
}

}  // namespace

std::vector<T> SimpleBlock::RefillColours(const RefillInputs& in, T randomColour) {
  std::vector<T> list = ListOf(kBaseList);
  auto append = [&list](T colour, int times) { list.insert(list.end(), static_cast<size_t>(times), colour); };

  if (in.hexlingsLevelTest) {
    for (const auto& extra : kTestLevelExtras)
      if (extra.Level == in.gameLevelId) append(extra.Colour, extra.Times);
    return list;
  }

  const int level = in.levelId;
  const bool colourGoal = IsColour(in.goalColour);
  if (level <= kLastGoalColourLevel && colourGoal) {
    append(in.goalColour, kGoalColourTimes);
    return list;
  }
  if (level == kFixedListLevel) return ListOf(kFixedList);

  const T favoured = colourGoal ? in.goalColour : randomColour;
  // Levels the loss list does not reach (and negative ids) keep the base list.
  if (level < 0 || static_cast<int>(in.losses.size()) <= level) return list;
  const int lost = in.losses[static_cast<size_t>(level)];
  for (const auto& row : kLossRows)
    if (lost >= row.MinLosses) {
      append(favoured, row.Times);
      return list;
    }
  if (lost >= kPairedListMinLosses && IsColour(favoured))
    return ListOf(kPairedLists[static_cast<size_t>(favoured) - 1]);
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
  if (!in.hexlingsLevelTest && in.levelId != kFixedListLevel && in.goalColour == T::None)
    randomColour = GetRandomType();
  const auto list = RefillColours(in, randomColour);
  return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

void SimpleBlock::Accept(BlockVisitor& visitor) { visitor.Visit(*this); }

void SimpleBlock::Pop() {
  if (PopFromMagnet() || HasPopped()) return;
  PopThroughCell(nullptr, _popAnim.get(), Kinds::NameOf(_type));
}

void SimpleBlock::PopAndReplace(const Factory::BlockMakeParams& replaceBlock) {
  if (HasPopped()) return;
  PopThroughCell(&replaceBlock, _popAnim.get(), Kinds::NameOf(_type));
}

void SimpleBlock::MagnetPop() {
  if (HasPopped()) return;
  PopThroughCell(nullptr, _popAnim.get(), Kinds::NameOf(_type));
}

void SimpleBlock::Replace(const Factory::BlockMakeParams& replaceBlock, bool playAnim, bool increaseScore) {
  OnReplace(replaceBlock, playAnim, increaseScore);
}

void SimpleBlock::PopWithNoEffect(bool destroyBlock) {
  PopWithNoEffectThen(destroyBlock, "PopWithNoEffect Simple sblock\n",
                      static_cast<void (Block::*)()>(&Block::FinishPop));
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
