#pragma once
// Gives a UI text label the Russian font (and the matching material) when the device speaks
// Russian, before the label's first frame, then removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace MF {

class LocalizedFontPicker : public Engine::Component {
 public:
  void Start() override;
  // Swaps the label's font and material for their Russian forms (only on a Russian device).
  void ChangeFontAsset();

 private:
  Engine::Ref<Engine::Text> _text;
};

}  // namespace MF
