/*
 * Start looks up the label, lets ChangeFontAsset restyle it if the device language is Russian, and
 * then destroys this component, label or not.
 */
#include "Scripts/Utilities/Localization/LocalizedFontPicker.h"

#include <algorithm>

#include "Scripts/Configuration/Configs.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"

namespace MF {

void LocalizedFontPicker::Start() {
  _text = GetComponent<Engine::Text>();
  if (_text) ChangeFontAsset();
  Engine::Object::Destroy(this);
}

void LocalizedFontPicker::ChangeFontAsset() {
  if (Engine::Application::systemLanguage() != Engine::SystemLanguage::Russian) return;
  Engine::Text* label = _text.get();
  auto misc = Configs::MiscConfiguration();
  if (!label || !misc) return;
  const std::string material = label->fontMaterial;
  label->font = misc->RussianFont;
  const auto& defaults = misc->FontMaterialDefault;
  auto it = std::find(defaults.begin(), defaults.end(), material);
  // The two material lists are parallel: position 2 of FontMaterialDefault is replaced by position
  // 2 of FontMaterialRU, so their order must match.
  const size_t index = static_cast<size_t>(it - defaults.begin());
  // A material with no Russian counterpart is left as the font gives it.
  label->fontMaterial = it != defaults.end() && index < misc->FontMaterialRU.size() ? misc->FontMaterialRU[index] : "";
}

}  // namespace MF
