#include "Scenes/PopUps/PopUpTemplates.h"

#include <string>

#include "Scripts/Menus/PopUps/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace MF::Scenes {

namespace {

// Placeholder dialogs until the popups are laid out: an object with its buttons, nothing drawn.
PopUp* Bare(const std::string& name, Engine::Transform* canvas, PopUp::PopUpType type, int buttons) {
  auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas);
  auto* popUp = go->AddComponent<PopUp>();
  popUp->_type = type;
  for (int i = 0; i < buttons; ++i) {
    auto* button =
        Engine::GameObject::CreateWith<Engine::RectTransform>(name + "Button" + std::to_string(i), go->transform());
    popUp->_buttons.emplace_back(button->AddComponent<Engine::Button>());
  }
  go->SetActive(false);
  return popUp;
}

}  // namespace

PopUp* BuildPlayPopUp(Engine::Transform* canvas) { return Bare("PlayPopUp", canvas, PopUp::PopUpType::Play, 1); }
PopUp* BuildMapPopUp(Engine::Transform* canvas) { return Bare("MapPopUp", canvas, PopUp::PopUpType::Map, 1); }
PopUp* BuildBoostPopUp(Engine::Transform* canvas) { return Bare("BoostPopUp", canvas, PopUp::PopUpType::Boost, 2); }
PopUp* BuildOutOfMovesPopUp(Engine::Transform* canvas) {
  return Bare("OutOfMovesPopUp", canvas, PopUp::PopUpType::OutOfMoves, 2);
}
PopUp* BuildGameWonPopUp(Engine::Transform* canvas) {
  return Bare("GameWonPopUp", canvas, PopUp::PopUpType::GameEnd, 2);
}
PopUp* BuildGameLostPopUp(Engine::Transform* canvas) {
  return Bare("GameLostPopUp", canvas, PopUp::PopUpType::GameEnd, 2);
}
PopUp* BuildExitPopUp(Engine::Transform* canvas) { return Bare("ExitPopUp", canvas, PopUp::PopUpType::Exit, 2); }
PopUp* BuildFreeGiftPopUp(Engine::Transform* canvas) {
  return Bare("FreeGiftPopUp", canvas, PopUp::PopUpType::FreeGift, 1);
}
PopUp* BuildPrivacyPolicyPopUp(Engine::Transform* canvas) {
  return Bare("PrivacyPolicyPopUp", canvas, PopUp::PopUpType::PrivacyPolicy, 3);
}

}  // namespace MF::Scenes
