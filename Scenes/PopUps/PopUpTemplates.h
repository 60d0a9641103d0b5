#pragma once
// The dialogs of both scenes, each built under a canvas, inactive, with its buttons in the order
// callers rely on. Each returns the dialog's popup component.
#include "engine/core/Transform.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace MF {
class PopUp;
}

namespace MF::Scenes {

// The level popup of the home screen: title, three combo buttons; button 0 plays.
PopUp* BuildPlayPopUp(Engine::Transform* canvas);
// The map's level popup: title, stars, three combo buttons; button 0 plays.
PopUp* BuildMapPopUp(Engine::Transform* canvas);
// The boost purchase: price, explanation and picture; button 0 buys, button 1 closes.
PopUp* BuildBoostPopUp(Engine::Transform* canvas);
// The continue offer: title, explanation, price label; button 0 plays on, button 1 declines.
PopUp* BuildOutOfMovesPopUp(Engine::Transform* canvas);
// The won level: title, stars, bullet reward, goals; button 0 continues, button 1 the menu.
PopUp* BuildGameWonPopUp(Engine::Transform* canvas);
// The lost level: title, goals; button 0 replays, button 1 the menu.
PopUp* BuildGameLostPopUp(Engine::Transform* canvas);
// The parts of a won or lost popup that the end of a level switches between: the layout with
// one wide button (button 0) and the one with two (a continue button and button 2, the menu),
// and the won popup's two labels of its wide button.
struct EndPopUpLayouts {
  Engine::GameObject* oneButton = nullptr;
  Engine::GameObject* twoButtons = nullptr;
  Engine::Button* twoContinue = nullptr;
  Engine::GameObject* menuText = nullptr;
  Engine::GameObject* continueText = nullptr;
};
// The layouts of a popup made by BuildGameWonPopUp or BuildGameLostPopUp (all empty otherwise).
EndPopUpLayouts EndLayoutsOf(PopUp* popUp);

// Leaving a level: button 0 leaves, button 1 stays.
PopUp* BuildExitPopUp(Engine::Transform* canvas);
// The free-energy gift: button 0 claims it.
PopUp* BuildFreeGiftPopUp(Engine::Transform* canvas);
// The privacy question: button 0 accepts, button 1 declines, button 2 opens the policy page.
PopUp* BuildPrivacyPolicyPopUp(Engine::Transform* canvas);

}  // namespace MF::Scenes
