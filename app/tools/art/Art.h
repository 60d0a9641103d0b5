// The sprite sets the game needs, each drawn by one function into the catalog, and the painters
// that several sets share (the five board colours and their symbols, rockets, magnets, stars).
#pragma once

#include <array>
#include <string>

#include "app/tools/art/Canvas.h"
#include "app/tools/art/SpriteCatalog.h"

namespace Art {

// One board colour: its name as the game spells it and its base colour.
struct BoardColor {
  const char* name;
  Color base;
};

// The five board colours in the game's colour order: Red, Green, Blue, Yellow, Purple.
const std::array<BoardColor, 5>& BoardColors();
// The board colour of a name ("Red" ... "Purple").
const BoardColor& BoardColorNamed(const std::string& name);

// A dark outline colour that goes with a fill colour.
Color OutlineOf(Color c);

// Draws the symbol of board colour index i (heart, hand, eye, bullet, brain) centred on c, size s across.
void DrawColorSymbol(Canvas& canvas, int colorIndex, Vec2 c, float s);
// Draws the tile shape of board colour index i (each colour has its own outline shape).
void DrawColorTile(Canvas& canvas, int colorIndex, Vec2 c, float s);
// Draws a rocket centred on c, length l, pointing at angle (0 = up), with body and fin colours.
void DrawRocket(Canvas& canvas, Vec2 c, float l, float angle, Color body, Color fins);
// Draws a horseshoe magnet centred on c, size s, in the given colour.
void DrawMagnet(Canvas& canvas, Vec2 c, float s, Color color);
// Draws the magnet piece of board colour index i over a whole 128 x 128 canvas: the one look of
// a magnet wherever the game shows one.
void DrawMagnetPiece(Canvas& canvas, int colorIndex);
// Draws a five-pointed star (filled or empty outline) centred on c with outer radius r.
void DrawStar(Canvas& canvas, Vec2 c, float r, bool filled);
// Draws a skull centred on c, size s across, in the given bone colour.
void DrawSkull(Canvas& canvas, Vec2 c, float s, Color bone);
// Draws a cartridge (the bullet currency) centred on c, height h, turned by angle.
void DrawCartridge(Canvas& canvas, Vec2 c, float h, float angle);
// Draws an antidote vial centred on c, height h.
void DrawVial(Canvas& canvas, Vec2 c, float h);
// Draws a battery centred on c, width w, full (green with a bolt) or empty (grey).
void DrawBattery(Canvas& canvas, Vec2 c, float w, bool full);
// Draws a lightning bolt centred on c, height h.
void DrawBolt(Canvas& canvas, Vec2 c, float h, Color color);
// Draws a snowflake centred on c, radius r.
void DrawSnowflake(Canvas& canvas, Vec2 c, float r, Color color);
// Draws a flame centred on c, height h.
void DrawFlame(Canvas& canvas, Vec2 c, float h);
// Draws a round bomb with a fuse centred on c, radius r.
void DrawBomb(Canvas& canvas, Vec2 c, float r);

// The board pieces: simple blocks, rockets, magnets, blockers, collectibles, mini rockets, converters, canons.
void DrawBlocks(SpriteCatalog& catalog);
// The slot obstacles: bubble, ice, grass, chain, fish totems, branch walls.
void DrawObstacles(SpriteCatalog& catalog);
// Board tiles, board backgrounds, arena backgrounds and map pages.
void DrawScenery(SpriteCatalog& catalog);
// The sixteen zombie kinds, full figures and small almanac heads.
void DrawZombies(SpriteCatalog& catalog);
// The five heroes in each of their skins.
void DrawHeroes(SpriteCatalog& catalog);
// Buttons, panels, bars, icons, boosts, chests, shop packs, rewards and almanac pictures.
void DrawInterface(SpriteCatalog& catalog);
// Pop bursts, projectiles, beams, status marks and break shards.
void DrawEffects(SpriteCatalog& catalog);

// Settings for a sprite of the board (128 pixels = one cell = one world unit).
SpriteSettings BoardSprite();
// Settings for a standing character (pivot at the feet).
SpriteSettings CharacterSprite();
// Settings for a UI picture, optionally 9-sliced with the same border on all sides.
SpriteSettings UiSprite(int border = 0);

}  // namespace Art
