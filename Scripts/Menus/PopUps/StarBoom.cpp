/*
 * Throws each particle with overlapping tweens built from its own random values. The moves are
 * relative, so a burst starts from wherever the particles stand at that moment. StartBoom first
 * kills the previous burst, since leftover additive moves would add to the new ones.
 */
#include "Scripts/Menus/PopUps/StarBoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void StarBoom::KillAllTweens() {
  for (Engine::TweenHandle& tween : _tweens) tween.Kill();
  _tweens.clear();
}

void StarBoom::StartBoom() {
  KillAllTweens();
  using Engine::Random;
  using Engine::Vector3;
  for (const Engine::Ref<Engine::Transform>& ref : Stars) {
    Engine::Transform* star = ref.get();
    if (!star) continue;
    // The fade ends at most 0.7 + d + 0.5 s after the start, before the fall's d + 1.5 s, so a
    // particle is gone before it stops moving.
    const float fadeDelay = Random::Range(0.2f, 0.7f);
    const float d = Random::Range(0.2f, 0.6f);
    const float x = static_cast<float>(Random::Range(-190, 190));
    const float y = static_cast<float>(Random::Range(0, 201));
    const float fall = static_cast<float>(Random::Range(-700, 0));
    const float scale = Random::Range(0.5f, 2.0f);
    const float angle = static_cast<float>(Random::Range(0, 360));
    // The rise and the fall run at once, added together: an arc.
    _tweens.push_back(Engine::Tweens::LocalMove(star, Vector3{x / 2, y, 0}, d).SetRelative().SetAdditive());
    // For x = 100, y = 150, fall = -400, the first move adds (50, 150) and this one (100, -400),
    // so the particle ends at (150, -250) from its start.
    _tweens.push_back(Engine::Tweens::LocalMove(star, Vector3{x, fall, 0}, d + 1.5f).SetRelative().SetAdditive());
    _tweens.push_back(Engine::Tweens::Scale(star, scale, d).SetEase(Engine::Ease::OutBack));
    _tweens.push_back(Engine::Tweens::LocalRotate(star, Vector3{0, 0, 5 * angle}, 2 * d, Engine::RotateMode::Shortest)
                          .SetEase(Engine::Ease::InOutQuad));
    if (auto* image = star->gameObject()->GetComponent<Engine::Image>())
      _tweens.push_back(Engine::Tweens::Fade(image, 0, d + 0.5f).SetDelay(fadeDelay).SetEase(Engine::Ease::InBounce));
  }
}
