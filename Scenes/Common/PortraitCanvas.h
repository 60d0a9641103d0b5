#pragma once
// A root canvas laid out in reference units of the 1080 x 1920 portrait frame and scaled to the
// window so that the whole frame shows: a taller window adds height to the layout, a wider one
// width, and rects anchored to an edge keep their distance from it.
#include <string>

namespace Engine {
class Canvas;
}

namespace MF::Scenes {

Engine::Canvas* MakePortraitCanvas(const std::string& name, int sortingOrder);

}  // namespace MF::Scenes
