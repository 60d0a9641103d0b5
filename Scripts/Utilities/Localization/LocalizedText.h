#pragma once
// Components that put a keyed text into their object's text label when the object is created,
// then remove themselves. The three forms stand for the three kinds of label a scene may hold;
// all of them drive the engine's text label today.
#include <string>

#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace MF {

// The shared behaviour of the localized-text components.
class LocalizedTextComponent : public Engine::Component {
 public:
  // The translation key; empty leaves the label unchanged.
  std::string textName;
  // The casing of the text.
  Localization::LocalizationManager::TextType textType = Localization::LocalizationManager::TextType::NORMAL;

  void Awake() override;

 protected:
  // The label found on the object (nullptr when there is none).
  Engine::Text* FindLabel() const { return GetComponent<Engine::Text>(); }
  // Remembers the label found (only the UI form keeps it).
  virtual void KeepLabel(Engine::Text* label) { (void)label; }
};

// For a basic UI text label.
class LocalizedTextGUI : public LocalizedTextComponent {};

// For a world-space text label.
class LocalizedTextMeshPro : public LocalizedTextComponent {};

// For a UI text label; keeps the label it found.
class LocalizedTextMeshProUGUI : public LocalizedTextComponent {
 public:
  // The label found when the component woke (empty once it is gone).
  Engine::Text* Label() const { return _text.get(); }

 protected:
  void KeepLabel(Engine::Text* label) override { _text = Engine::Ref<Engine::Text>(label); }

 private:
  Engine::Ref<Engine::Text> _text;
};

}  // namespace MF
