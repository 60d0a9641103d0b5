/*
 * Builds a root canvas whose layout scales with the window from a portrait reference size, and
 * hands it back for the caller to fill.
 */
#include "Scenes/Common/PortraitCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

Engine::Canvas* MakePortraitCanvas(const std::string& name, int sortingOrder) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
  auto* canvas = go->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<Engine::CanvasScaler>();
  scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  // Expand takes the smaller of the two axis scales: a 1080 x 2400 window keeps scale 1 and gets a
  // layout 2400 units high.
  scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

}  // namespace MF::Scenes
