#pragma once
// The store's in-app review flow: ask for the review info, then launch the flow with it.
// Answers arrive on a worker thread, never on the caller's: hand them to the main thread.
#include <functional>

#include "platform/review/ReviewTypes.h"

namespace Platform {

class IStoreReview {
 public:
  virtual ~IStoreReview() = default;

  // Asks the store for the review info; onDone runs once on a worker thread.
  virtual void RequestReviewInfo(std::function<void(ReviewInfoResult)> onDone) = 0;
  // Shows the review flow; onDone runs once on a worker thread with NoError when it was shown.
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) = 0;
};

}  // namespace Platform
