// The selection looks that rockets and mini rockets share: they work on the sprite, so the
// piece's own transform (and the cell it sits in) never moves.
#include "Scripts/3rdParty/CrashReports.h"
#include "Scripts/Game/Grid/Blocks/Block.h"
#include "Scripts/Game/Grid/BoardServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace Tweens = Engine::Tweens;

// The flags and Highlight come before the sprite check, so a piece without a sprite still counts
// as selected and only misses the tweens and the new order.
void Block::SelectSprite(bool shakeRotation) {
  SetIsHighlighted(true);
  SetIsSelected(true);
  Highlight();
  if (!Sprite) return;
  Engine::Transform* sprite = Sprite->transform();
  _scaleTween.Kill();
  // The target comes from InitialScale, not the current scale, so selecting twice does not
  // compound: an initial 1.0 gives 1.7 each time.
  _scaleTween = Tweens::Scale(sprite, InitialScale * 1.7f, 0.2f);
  if (shakeRotation) {
    _rotateTween.Kill();
    _rotateTween = Tweens::ShakeRotation(sprite, 1.0f, 20.0f, 10, 90.0f, true);
  }
  SetSortingOrder(10);
}

void Block::DeselectSprite(bool resetRotation) {
  // Losing the selection keeps the piece highlighted; only DehighlightSprite clears both flags.
  SetIsHighlighted(true);
  SetIsSelected(false);
  if (!Sprite) return;
  Engine::Transform* sprite = Sprite->transform();
  _scaleTween.Kill();
  _scaleTween = Tweens::Scale(sprite, InitialScale, 0.2f);
  if (resetRotation) {
    // The shake works on the same rotation, so it must stop before the reset or it could tilt the
    // sprite again.
    _rotateTween.Kill();
    sprite->localEulerAngles = Engine::Vector3::zero();
  }
  // Order 8 lies between the selected piece's 10 and the resting 0.
  SetSortingOrder(8);
}

void Block::DehighlightSprite(Engine::Vector3 restRotation) {
  if (IsDestroyed()) return;
  try {
    SetIsHighlighted(false);
    SetIsSelected(false);
    // The flags are already clear here, so a piece without a transform still leaves the
    // highlighted state.
    if (!transform()) return;
    _rotateTween.Kill();
    _scaleTween.Kill();
    if (Sprite) {
      _scaleTween = Tweens::Scale(Sprite->transform(), InitialScale, 0.2f);
      Sprite->transform()->localEulerAngles = restRotation;
      SetSortingOrder(0);
    }
    // This runs without a sprite too; the base version does nothing, so the effect depends on the
    // override.
    SetHighlightedAnim(false);
  } catch (const std::exception& e) {
    std::string log = "Dehighlight\n";
    log += Engine::Format("transform: {0}\n", transform() != nullptr);
    log += Engine::Format("_scaleTween: {0}\n", _scaleTween.IsActive());
    log += Engine::Format("_rotateTween: {0}\n", _rotateTween.IsActive());
    log += Engine::Format("Sprite: {0}\n", static_cast<bool>(Sprite));
    Report(log, e);
    MF::Breadcrumb("");
  }
}

void Block::ShowLineEffect(Engine::GameObject* effect, bool show) {
  if (effect) effect->SetActive(show);
}

void Block::SetLineEffectLayer(Engine::GameObject* effect, const std::string& sortLayerName) {
  if (!effect) return;
  for (auto* renderer : effect->GetComponentsInChildren<Engine::SpriteRenderer>(true))
    renderer->sortingLayerName = sortLayerName;
}

}  // namespace MF
