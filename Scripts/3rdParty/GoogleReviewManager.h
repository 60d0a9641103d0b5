#pragma once
// Drives the store's in-app review flow: asks for the review info as soon as it is enabled, and
// on Review launches the flow once with it (the info is good for one launch). The store answers
// on its own threads; the answers are handed to the main thread.
//
// Review requests do not overlap: one made while another runs is answered false at once, so the
// flow is launched once.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/routine/Coroutine.h"
#include "platform/review/ReviewTypes.h"

class GoogleReviewManager : public Engine::Component {
 public:
  // Launches the review flow; onFinished runs once, true when the flow was shown without error.
  void Review(std::function<void(bool)> onFinished);
  // The same, logging the outcome.
  void Review();

  // True while the review-info request runs.
  bool WaitingForReviewInfo() const { return _waitForReviewInfo; }
  // True from Review until its callback ran.
  bool ReviewInProgress() const { return _reviewInProgress; }

  void OnEnable() override;

 private:
  Engine::Coroutine RequestReviews();
  Engine::Coroutine LaunchReview();

  std::optional<Platform::ReviewInfo> _playReviewInfo;
  std::function<void(bool)> _reviewFinishedAction;
  bool _waitForReviewInfo = false;
  bool _reviewInProgress = false;
};
