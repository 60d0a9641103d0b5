#pragma once
// The part of a menu screen that scrolls or slides: the room between the header and the bottom
// bar, clipped so that nothing drawn in it spills over them.
namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace MF::Scenes {

// A clipped rect filling the screen between the header (less topSkip more) and the bottom bar.
Engine::RectTransform* ScreenBody(Engine::RectTransform* screen, float topSkip = 0);
// How far below the screen's top edge the body begins, in reference units.
float ScreenBodyTop();
// Its height in reference units (the canvas is not laid out yet while the scene is built).
float ScreenBodyHeight(float topSkip = 0);
// Makes viewport scroll content along one axis, held within its ends.
Engine::ScrollRect* ClampedScroll(Engine::RectTransform* viewport, Engine::RectTransform* content, bool horizontal);

}  // namespace MF::Scenes
