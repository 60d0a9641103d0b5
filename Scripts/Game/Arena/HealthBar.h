#pragma once
// The health bar of the hero and of each zombie: the health fill, the preview fill drawn behind
// it, and (in test-level mode) the health as text.
#include "Scripts/Game/Managers/DrawChain.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MF {

class HealthBar : public Engine::Component {
 public:
  // Seconds the health fill takes to reach a new value.
  static constexpr float kFillDuration = 1;

  // Both fills full, the text hidden.
  void Initialize();
  // Shows a new health fill (0 to 1): the preview at once, the health over a second.
  void Damage(float fill);
  // Shows the preview fill previewCurrHealth / totalHealth.
  void ShowPreview(int previewCurrHealth, int totalHealth);
  // A chain was released: in test-level mode the text is hidden.
  void DrawCompletedHandler(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args);

  // Scene content, set by the template.
  void SetFill(Engine::Image* value) { _fill = value; }
  void SetPreviewFill(Engine::Image* value) { _previewFill = value; }
  void SetHealthText(Engine::Text* value) { _healthText = value; }
  Engine::Image* Fill() const { return _fill.get(); }
  Engine::Image* PreviewFill() const { return _previewFill.get(); }
  Engine::Text* HealthText() const { return _healthText.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowText(bool show);

  Engine::Ref<Engine::Image> _fill;
  Engine::Ref<Engine::Image> _previewFill;
  Engine::Ref<Engine::Text> _healthText;
  Engine::TweenHandle _tween;
};

}  // namespace MF
