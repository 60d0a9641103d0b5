#pragma once
// The templates of the puzzle board: one per block (kind, subtype) pair the factory accepts, one
// per slot obstacle, and the board itself with its tile maps. Pictures come from the art
// manifest; a picture the art lacks is a plain coloured square.
#include <string>

#include "Scripts/Game/Factory/BlockMakeParams.h"

namespace MF {
class Grid;
class References;
}  // namespace MF
namespace MF::Factory {
class BlockFactory;
}

namespace MF::Scenes {

// The registered name of a block description's template ("Block/Simple/1" for a red simple block).
std::string BlockTemplateName(const Factory::BlockMakeParams& params);
// The registered name of the board template.
inline constexpr const char* kGridTemplateName = "Board/Grid";
// The registered name of the lightning bolt of the magnets and the magnet combos.
inline constexpr const char* kBoltTemplateName = "Board/Bolt";

// Registers every block, obstacle and board template by name.
void RegisterBoardTemplates();
// Gives a block factory the template of every pair it accepts.
void WireBlockFactory(Factory::BlockFactory& factory);
// Gives the scene's registry the board's pictures by stage: stones, white rocks and fish totems.
void WireBoardSprites(References& references);
// Gives a board its obstacle templates and its tiles (and the tile maps of its template).
void WireGrid(Grid& grid);

}  // namespace MF::Scenes
