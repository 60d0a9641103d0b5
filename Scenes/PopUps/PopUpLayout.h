#pragma once
// The pieces every dialog is made of, in reference units of the 1080 x 1920 portrait canvas: the
// dimmed backdrop that blocks what lies under it, the panel with its title ribbon, labels from the
// translation tables and buttons big enough to touch. The backdrop's animator plays "Enter" and
// "Exit"; the end of "Exit" hides the dialog.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {
class PopUp;
}

namespace MF::Scenes::PopUpLayout {

inline constexpr float PanelWidth = 920;
inline constexpr float TitleSize = 72;
inline constexpr float BodySize = 44;
inline constexpr float ButtonTextSize = 56;
// The main action's button, a second action's, and the corner icon buttons.
inline constexpr Engine::Vector2 MainButton = {620, 180};
inline constexpr Engine::Vector2 SecondButton = {480, 150};
inline constexpr float IconButton = 144;
inline constexpr Engine::Color TextColour = {1, 1, 1, 1};
inline constexpr Engine::Color DarkTextColour = {0.2f, 0.13f, 0.09f, 1};

// A dialog's root and panel.
struct Dialog {
  PopUp* popUp = nullptr;
  Engine::RectTransform* panel = nullptr;
};

// A rect placed at a point of its parent (anchored at the parent's centre unless given).
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                            Engine::Vector2 size, Engine::Vector2 anchor = {0.5f, 0.5f});
// A picture over the whole rect (no touches).
Engine::Image* Picture(Engine::RectTransform* rt, const std::string& sprite, Engine::Color tint = {1, 1, 1, 1});
// A label over the whole rect.
Engine::Text* Label(Engine::RectTransform* rt, float size, Engine::Color colour = TextColour);
// A label with the translation of a key.
Engine::Text* Localized(Engine::RectTransform* rt, const std::string& key, float size,
                        Engine::Color colour = TextColour);
// A button with its picture; its label, when a key is given, fills it.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           Engine::Vector2 size, const std::string& sprite, const std::string& key = "");
// A round icon button (a close or home button) at a point of the panel.
Engine::Button* IconButtonAt(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                             const std::string& icon);
// The dialog's root over the canvas (dim backdrop, animator, exit binding, motion) and its panel
// of the given height with the title ribbon; inactive once the caller is done with it.
Dialog MakeDialog(const std::string& name, Engine::Transform* canvas, int type, float panelHeight);

}  // namespace MF::Scenes::PopUpLayout
