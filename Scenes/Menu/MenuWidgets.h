#pragma once
// The small pieces the menu scene is put together from: rects placed in reference units of the
// 1080 x 1920 portrait canvas, pictures, labels and buttons.
#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace MF::UI {
class ScrollSnap;
}  // namespace MF::UI

namespace MF::Scenes::MenuWidgets {

inline constexpr float Width = 1080;
inline constexpr float Height = 1920;
inline constexpr float SafeMargin = 48;
inline constexpr Engine::Color TextColor = {1, 1, 1, 1};

// A rect with the given anchors, placed at position from them.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size);
// A rect of a fixed size anchored at one point of its parent ((0, 0) lower left, (1, 1) upper right).
Engine::RectTransform* At(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                          Engine::Vector2 position, Engine::Vector2 size);
// A rect over the whole parent, inset on every side.
Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent, float inset = 0);
// A picture on the rect; it takes no pointer unless clickable.
Engine::Image* Picture(Engine::RectTransform* rect, const std::string& sprite, Engine::Color tint = {1, 1, 1, 1},
                       bool clickable = false);
// A centred label on the rect.
Engine::Text* Label(Engine::RectTransform* rect, float size, const std::string& text = "");
// A button with a background picture and an optional centred label, calling onClick.
Engine::Button* MakeButton(Engine::RectTransform* rect, const std::string& sprite, std::function<void()> onClick);

// The grey a control is tinted while pressing it would do nothing.
inline constexpr Engine::Color UnavailableTint = {0.5f, 0.5f, 0.55f, 1};
// Greys the button's picture while it cannot be pressed, so a control that would do nothing
// does not invite a tap.
void GreyWhenUnavailable(Engine::Button* button);
// Hides a carousel's arrow while no item lies further its way (a carousel that does not wrap).
void HideArrowsAtTheEnds(UI::ScrollSnap* snap, Engine::GameObject* left, Engine::GameObject* right);
// The colour of a label on a selected (bright) tab.
inline constexpr Engine::Color SelectedLabelColour = {0.1f, 0.11f, 0.15f, 1};
// Shows the selected sprite on a tab while it is the open one (the open tab is not pressable),
// with the labels right on it in the selected label colour.
void ShowSelectedWhenUnavailable(Engine::Button* button, const std::string& selectedSprite);

}  // namespace MF::Scenes::MenuWidgets
