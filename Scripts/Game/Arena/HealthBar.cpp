/*
 * Drives a health fill, a preview fill and a text. A hit moves the preview fill at once and lets a
 * tween bring the health fill after it, while a chain preview moves only the preview fill.
 */
#include "Scripts/Game/Arena/HealthBar.h"

#include <algorithm>

#include "Scripts/Game/Grid/BoardServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/tween/Tweens.h"

namespace MF {

void HealthBar::OnEnable() {
  WhileEnabled(DrawChain::DrawCompleted.Subscribe(
      [this](DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) { DrawCompletedHandler(sender, args); }));
}

void HealthBar::OnDisable() { _tween.Kill(); }

void HealthBar::ShowText(bool show) {
  if (_healthText) _healthText->gameObject()->SetActive(show);
}

void HealthBar::Initialize() {
  if (_fill) _fill->fillAmount = 1;
  if (_previewFill) _previewFill->fillAmount = 1;
  ShowText(false);
}

void HealthBar::Damage(float fill) {
  ShowText(false);
  if (_previewFill) _previewFill->fillAmount = fill;
  // Ends the tween of an earlier hit, so two hits within a second do not both drive the fill.
  _tween.Kill();
  if (_fill) _tween = Engine::Tweens::Fill(_fill.get(), fill, kFillDuration);
}

void HealthBar::ShowPreview(int previewCurrHealth, int totalHealth) {
  // Cast before dividing, since 30 / 40 in integers would be 0 instead of 0.75.
  if (_previewFill) _previewFill->fillAmount = static_cast<float>(previewCurrHealth) / static_cast<float>(totalHealth);
  if (!BoardServices::HexlingsLevelTest() || !_healthText) return;
  // A preview beyond the remaining health is negative; -5 of 40 reads "0/40".
  _healthText->text = Engine::Format("{0}/{1}", std::max(previewCurrHealth, 0), totalHealth);
  ShowText(true);
}

void HealthBar::DrawCompletedHandler(DrawChain* sender, const DrawChain::DrawCompleteAgrs& args) {
  (void)sender;
  (void)args;
  if (BoardServices::HexlingsLevelTest()) ShowText(false);
}

}  // namespace MF
