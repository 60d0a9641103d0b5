#include "Scripts/Utilities/Localization/LocalizedText.h"

#include "engine/core/Object.h"

namespace MF {

void LocalizedTextComponent::Awake() {
  // Without a label there is nothing to fill; the component still goes, as it does after
  // filling one, so a misbuilt object shows its placeholder instead of failing.
  if (Engine::Text* label = FindLabel()) {
    KeepLabel(label);
    if (!textName.empty()) label->text = Localization::LocalizationManager::GetLocalizedText(textName, textType);
  }
  Engine::Object::Destroy(this);
}

}  // namespace MF
