#pragma once
// The pieces both scenes build their tutorial overlays from, in reference units of the 1080 x 1920
// portrait canvas: the dim, the explanation panel with its close button, arrows and highlight rings.
#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace MF {
class TutorialController;
}

namespace MF::Scenes::TutorialOverlay {

// How dark the dim is.
inline constexpr float DimAlpha = 0.9f;

// A hidden black rect over the whole parent that takes the pointer, so nothing under it is pressed.
Engine::RectTransform* Dim(const std::string& name, Engine::Transform* parent);
// The explanation panel's size.
inline constexpr Engine::Vector2 ExplanationSize = {1000, 250};

// The hidden explanation panel centred at `centre` from the anchor (the parent's bottom centre
// unless given), with its text and the tutorial's close button in its corner; wires them into
// the tutorial.
Engine::RectTransform* Explanation(Engine::Transform* parent, TutorialController& tutorial, Engine::Vector2 centre,
                                   Engine::Vector2 anchor = {0.5f, 0});
// A hidden arrow at `position` from the anchor; pointing down, or up when flipped.
Engine::RectTransform* Arrow(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                             Engine::Vector2 position, bool pointsUp = false);
// A hidden ring around a rect of the given size.
Engine::RectTransform* Highlighter(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                                   Engine::Vector2 position, Engine::Vector2 size);

}  // namespace MF::Scenes::TutorialOverlay
