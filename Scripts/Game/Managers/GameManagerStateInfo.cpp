// The level's state as text, for diagnostics: the state machine, the level ids, every cell of
// the board, blocks no cell holds, the arena's zombies, the wallet and the feature switches.
#include <exception>

#include "Scripts/Configuration/Configs.h"
#include "Scripts/Game/Arena/ArenaController.h"
#include "Scripts/Game/Characters/Zombie.h"
#include "Scripts/Game/Grid/Grid.h"
#include "Scripts/Game/Managers/GameManager.h"
#include "Scripts/Game/Managers/GameManagerState.h"
#include "Scripts/Game/Misc/References.h"
#include "Scripts/Game/Visitors/BlockDataTypeVisitor.h"
#include "Scripts/SaveGame/HeroData.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneManager.h"

namespace MF {

namespace {

// The sub-type named by the kind's own list.
std::string SubTypeName(const Factory::BlockMakeParams& p) {
  using Factory::BlockMakeType;
  using Kinds::NameOrNumber;
  const auto& s = p.SubType;
  // The sub-type is one stored value whose meaning depends on the block type, so the type has to
  // choose the accessor. Types without a case are written as the raw number.
  switch (p.BlockType) {
    case BlockMakeType::Simple: return NameOrNumber(s.SimpleBlockType());
    case BlockMakeType::Rocket: return NameOrNumber(s.RocketType());
    case BlockMakeType::Magnet: return NameOrNumber(s.MagnetType());
    case BlockMakeType::Stone: return NameOrNumber(s.StoneType());
    case BlockMakeType::Brick: return NameOrNumber(s.BrickType());
    case BlockMakeType::Slime: return NameOrNumber(s.SlimeType());
    case BlockMakeType::TeddyBear: return NameOrNumber(s.TeddyBearType());
    case BlockMakeType::Collectible: return NameOrNumber(s.CollectibleType());
    case BlockMakeType::WhiteRock: return NameOrNumber(s.WhiteRockType());
    case BlockMakeType::MiniRocket: return NameOrNumber(s.MiniRocketType());
    case BlockMakeType::Converter: return NameOrNumber(s.ConverterType());
    case BlockMakeType::Canon: return NameOrNumber(s.CanonType());
    default: return std::to_string(s._value);
  }
}

std::string BlockLines(Block& block) {
  // The visitor learns the block's type and parameters during Accept, so it must be read only
  // afterwards.
  BlockDataTypeVisitor visitor;
  block.Accept(visitor);
  const char* kind = Factory::NameOf(visitor.BlockType());
  // A type without a name falls back to its number, so an unnamed type 42 is written as
  // "blockType: 42".
  return Engine::Format("\t\tblockType: {0}", kind ? kind : std::to_string(static_cast<int>(visitor.BlockType()))) +
         Engine::Format(", subType: {0}", SubTypeName(visitor.Params())) + "\n";
}

const char* SlotTypeName(Slot::Type type) {
  switch (type) {
    case Slot::Type::Regular: return "Regular";
    case Slot::Type::HasItem: return "HasItem";
    case Slot::Type::Invisible: return "Invisible";
  }
  // Reached only by a value outside the enum's list, which a diagnostic text should still be able
  // to show.
  return "Unknown";
}

}  // namespace

std::string GameManager::GetGameStateInfo() const {
  // The text lives outside the try block, so whatever was gathered before an exception is still
  // returned.
  std::string text = "\n";
  try {
    text += Engine::Format("state: {0}\n", State::Name(CurrentState()));
    text += "lastStates: " + _state->GetLastStateInfo() + "\n";
    // Fetched once for the level ids here and the wallet further down; without a save both parts
    // are left out and the rest is still written.
    auto* save = Save::SaveGame::Instance();
    if (save) {
      text += Engine::Format("level: {0}\n", save->GameData().LevelID);
      text += Engine::Format("current_level: {0}\n", save->GameData().CurrentLevelID);
    }
    text += "grid: \n";
    if (Grid* grid = _grid.get()) {
      // The first index is the column and the second the row, both from 0, so slot_2_5 is the
      // sixth cell of the third column.
      for (int c = 0; c < static_cast<int>(grid->Slots().size()); ++c) {
        const auto& column = grid->Slots()[c];
        for (int r = 0; r < static_cast<int>(column.size()); ++r) {
          Slot* slot = column[r].get();
          // A cell without a slot writes no line, so a gap in the numbering marks it.
          if (!slot) continue;
          Block* block = slot->Block();
          // The slot's line is added before its block is visited. If the visit throws, the last
          // line written names the cell it happened in.
          text += Engine::Format("slot_{0}_{1}-> type: {2}, block: {3}\n", c, r, SlotTypeName(slot->SlotType()),
                                 Engine::ToText(block != nullptr));
          if (block) text += BlockLines(*block);
        }
      }
    }
    text += "rogueBlocks:\n";
    // The search goes by tag over the scene's objects and not through the grid, because it has to
    // find the blocks the grid no longer reaches.
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag("Block")) {
      Block* block = go->GetComponent<Block>();
      // A block whose slot has taken another block is as lost as one without a slot.
      Slot* slot = block ? block->GetSlot() : nullptr;
      // If a slot now holds block B while block A still points to it, A is listed here and B is
      // not, since B already stands in the grid part. Destroyed blocks are left out.
      if (block && !block->IsDestroyed() && (!slot || slot->Block() != block)) text += BlockLines(*block);
    }
    // Without an arena the whole zombie part is missing, which differs from an arena whose lanes
    // are empty.
    if (ArenaController* arena = References::ArenaController()) {
      text += Engine::Format("awaitedZombieCount: {0}\n", arena->AwaitedZombieCount());
      text += "currentZombies: \n";
      for (size_t l = 0; l < arena->Lanes().size(); ++l) {
        // The heading is written for an empty lane too, so the lane numbers have no gaps. Enemies
        // whose reference no longer resolves are passed over.
        text += Engine::Format("lane_{0}: \n", l);
        for (const auto& ref : arena->Lanes()[l].Enemies)
          if (Zombie* z = ref.get())
            text += Engine::Format("zombies_{0}_{1}: \n", Factory::NameOf(z->Type()) ? Factory::NameOf(z->Type()) : "?",
                                   Zombie::StateName(z->State()));
      }
    }
    if (save) {
      text += Engine::Format("bullets: {0}\n", save->PlayerData().Bullets.ToString());
      text += Engine::Format("antidotes: {0}\n", save->PlayerData().Antidotes.ToString());
      // The save may exist without a level model, so the star count has its own check and the
      // lines around it do not depend on it.
      if (auto level = save->LevelData()) text += Engine::Format("starCount: {0}\n", level->StarCount);
      text += Engine::Format("hero: {0}\n", save->HeroData().SelectedHeroIndex);
    }
    if (auto f = Configs::FeatureConfiguration()) {
      // These labels are not the crash keys of SetCrashKeys: the same switch is feature_endOfLevel
      // here and Feature_EndOfLevelButtons there.
      text += Engine::Format("feature_hint: {0}\n", Engine::ToText(f->Hint));
      text += Engine::Format("feature_endOfLevel: {0}\n", Engine::ToText(f->EndOfLevelButtons));
      text += Engine::Format("feature_map: {0}\n", Engine::ToText(f->Map));
      text += Engine::Format("feature_animWait: {0}\n", Engine::ToText(f->AnimationWait));
      text += Engine::Format("feature_hexlingsLevel: {0}\n", Engine::ToText(f->HexlingsLevelTest));
      text += Engine::Format("feature_blockSpill: {0}\n", Engine::ToText(f->BlockSpill));
    }
    // This is the last step inside the try block, so a text that ends with the scene line was
    // gathered without an exception.
    text += Engine::Format("scene: {0}\n", Engine::SceneManager::GetActiveScene().name);
  } catch (const std::exception& e) {
    // The message follows directly after the last finished line, which shows how far the gathering
    // came.
    text += Engine::Format("Exception occured: {0}", std::string(e.what()));
  }
  return text;
}

}  // namespace MF
