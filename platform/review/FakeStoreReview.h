#pragma once
// A recording review flow for tests: every call goes into the call history; the answers are
// held until the test answers "RequestReviewInfo" or "LaunchReviewFlow" (see PendingAnswers),
// with the errors the test chose (none at first).
#include <mutex>

#include "platform/core/FakeService.h"
#include "platform/review/IStoreReview.h"

namespace Platform {

class FakeStoreReview : public FakeService, public IStoreReview {
 public:
  using FakeService::FakeService;

  void RequestReviewInfo(std::function<void(ReviewInfoResult)> onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) override;

  // The error answered review-info requests end with (NoError: an info is given).
  void SetRequestError(ReviewError error);
  // The error answered launches end with (NoError: the flow was shown).
  void SetLaunchError(ReviewError error);

 private:
  std::mutex _mutex;
  ReviewError _requestError = ReviewError::NoError;
  ReviewError _launchError = ReviewError::NoError;
  int _nextToken = 1;
};

}  // namespace Platform
