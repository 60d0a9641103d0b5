#pragma once
// The arena's backgrounds: one template per background band ("Arena/Bg/<n>"), a picture of the
// band over the arena strip, widened to the view on a wide window, with the band's sky above it
// up to the view's top edge on a tall one.
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace MF::Scenes {

// The number of arena background bands the level ids map to.
inline constexpr int kArenaBackgroundCount = 16;
// The arena picture's size in world units at 9:16: the full width of the view, from the board's
// top edge to the top of the view (the HUD bar covers its sky).
inline constexpr float kArenaWidth = 8.1f;
inline constexpr float kArenaHeight = 5.175f;

// The registered name of a band's background template ("Arena/Bg/3").
std::string ArenaBackgroundTemplateName(int band);
// Registers the background template of every band.
void RegisterArenaTemplates();
// The background templates in band order, for the arena controller.
std::vector<Engine::Template> ArenaBackgroundTemplates();

}  // namespace MF::Scenes
