/*
 * Logs each review call on the caller's thread, then answers from a worker thread, with success
 * every time.
 */
#include "platform/review/LocalStoreReview.h"

#include "platform/review/ReviewCalls.h"

namespace Platform {

LocalStoreReview::LocalStoreReview() : _log("review.log") {}

void LocalStoreReview::RequestReviewInfo(std::function<void(ReviewInfoResult)> onDone) {
  _log.Write(ReviewCalls::RequestReviewInfo());
  // The counter is atomic, so requests made from several threads still get distinct tokens: 1,
  // then 2, and so on.
  ReviewInfo info{_nextToken++};
  _workers.Run([info, onDone = std::move(onDone)] {
    if (onDone) onDone({info, ReviewError::NoError});
  });
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) {
  _log.Write(ReviewCalls::LaunchReviewFlow(info));
  _workers.Run([onDone = std::move(onDone)] {
    if (onDone) onDone(ReviewError::NoError);
  });
}

}  // namespace Platform
