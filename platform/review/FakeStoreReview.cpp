/*
 * Simulates the two steps of a store review, with outcomes set by the test. Each request is
 * recorded and its answer queued; the answer reads the configured error under the lock when it
 * runs, then calls onDone with the lock released.
 */
#include "platform/review/FakeStoreReview.h"

#include "platform/review/ReviewCalls.h"

namespace Platform {

void FakeStoreReview::RequestReviewInfo(std::function<void(ReviewInfoResult)> onDone) {
  Record(ReviewCalls::RequestReviewInfo());
  Answers().Add("RequestReviewInfo", [this, onDone = std::move(onDone)] {
    ReviewInfoResult result;
    {
      std::lock_guard lock(_mutex);
      result.error = _requestError;
      // Only a successful request carries info and uses up a token, so failures leave no gap in
      // the numbering.
      if (_requestError == ReviewError::NoError) result.info = ReviewInfo{_nextToken++};
    }
    if (onDone) onDone(result);
  });
}

void FakeStoreReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) {
  Record(ReviewCalls::LaunchReviewFlow(info));
  Answers().Add("LaunchReviewFlow", [this, onDone = std::move(onDone)] {
    ReviewError error;
    {
      std::lock_guard lock(_mutex);
      error = _launchError;
    }
    if (onDone) onDone(error);
  });
}

void FakeStoreReview::SetRequestError(ReviewError error) {
  std::lock_guard lock(_mutex);
  _requestError = error;
}

void FakeStoreReview::SetLaunchError(ReviewError error) {
  std::lock_guard lock(_mutex);
  _launchError = error;
}

}  // namespace Platform
