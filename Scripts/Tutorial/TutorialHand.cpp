// The pointing hand: it walks the chain's path one segment every half second, drawing its trail
// behind it, and starts over from the first cell once the path is done.
#include "Scripts/Tutorial/TutorialController.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {
constexpr float SegmentTime = 0.5f;
}

// Kills the old move first, so its completion cannot carry on along the previous path. An empty
// path or a missing hand still recolours the trail but starts no move.
void TutorialController::StartHandAnim(const std::vector<Engine::Vector3>& positions, Engine::Color color) {
  _handTween.Kill();
  if (_lineRenderer) {
    _lineRenderer->startColor = color;
    _lineRenderer->endColor = color;
  }
  Engine::Transform* hand = _handCanvas.get();
  if (!hand || positions.empty()) return;
  hand->gameObject()->SetActive(true);
  // The hand is put on the first cell before segment 0, so that segment is a half-second rest
  // there.
  hand->SetPosition(positions.front());
  HandAnimator(positions, 0);
}

// Each call runs one segment, and its completion calls the next. With three cells the index goes
// 0, 1, 2, then (2 + 1) % 3 = 0.
void TutorialController::HandAnimator(std::vector<Engine::Vector3> positions, size_t index) {
  Engine::Transform* hand = _handCanvas.get();
  if (!hand || positions.empty()) return;
  Engine::LineRenderer* line = _lineRenderer.get();
  try {
    if (line) {
      // Adds a point under the hand, which the update below drags along. At index 0 the count
      // falls back to one, which wipes the last round's trail.
      line->SetPositionCount(static_cast<int>(index) + 1);
      line->SetPosition(static_cast<int>(index), hand->position());
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogError(e.what());
  }
  _handTween.Kill();
  const Engine::Vector3 target = positions[index];
  Engine::Ref<Engine::Transform> handRef = hand;
  Engine::Ref<Engine::LineRenderer> lineRef = line;
  _handTween = Engine::Tweens::Move(hand, target, SegmentTime)
                   .OnUpdate([handRef, lineRef, index] {
                     if (handRef && lineRef) lineRef->SetPosition(static_cast<int>(index), handRef->position());
                   })
                   .OnComplete([this, positions, index] { HandAnimator(positions, (index + 1) % positions.size()); });
}

void TutorialController::StopHandAnim() {
  // The move must stop before the trail is cleared, as its update would write to a point that is
  // gone.
  _handTween.Kill();
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
  if (_handCanvas) _handCanvas->gameObject()->SetActive(false);
}

void TutorialController::SetHandSortingLayer(const std::string& name) {
  if (_handSprite) _handSprite->sortingLayerName = name;
  if (_lineRenderer) _lineRenderer->sortingLayerName = name;
}

}  // namespace MF
