#pragma once
// A root canvas laid out in reference units of the 1080 x 1920 portrait frame and scaled to the
// window, matching its width and height evenly.
#include <string>

namespace Engine {
class Canvas;
}

namespace MF::Scenes {

Engine::Canvas* MakePortraitCanvas(const std::string& name, int sortingOrder);

}  // namespace MF::Scenes
