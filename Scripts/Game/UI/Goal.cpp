/*
 * Switches a goal icon between its remaining count and a check mark: Initialize sets the starting
 * look, SetCount updates the number, and a count of zero or below brings the mark, with the
 * particles on the first such call.
 */
#include "Scripts/Game/UI/Goal.h"

#include <string>

namespace MF {

void Goal::ShowCount(bool show) {
  if (_checkmark) _checkmark->SetActive(!show);
  if (_text) _text->gameObject()->SetActive(show);
}

void Goal::Initialize(std::shared_ptr<const Engine::Sprite> sprite, int count, GoalPlace place) {
  if (_icon) _icon->sprite = std::move(sprite);
  if (place != GoalPlace::EndGame && _text) _text->text = std::to_string(count);
  ShowCount(place != GoalPlace::EndGame);
}

void Goal::SetCount(int count) {
  if (count > 0) {
    if (_text) _text->text = std::to_string(count);
    return;
  }
  ShowCount(false);
  if (_isCompleteAnimPlayed) return;
  _isCompleteAnimPlayed = true;
  if (_completeAnim) _completeAnim->Play();
}

}  // namespace MF
