#pragma once
// Small helpers the tutorial's files share to show and hide scene objects that may be missing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace MF::TutorialUi {

// Shows or hides the object when it exists.
inline void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Shows or hides the component's object when it exists.
template <class T>
void ShowObject(const Engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace MF::TutorialUi
