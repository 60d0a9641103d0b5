#pragma once
// The desktop stand-in of the store's review flow: every call is a line of
// "<persistent data>/platform/review.log"; it stands in for a store that grants the review
// info and shows the flow, so the game's path after a shown review can be played on desktop.
#include <atomic>

#include "platform/core/LogFile.h"
#include "platform/core/WorkerThreads.h"
#include "platform/review/IStoreReview.h"

namespace Platform {

class LocalStoreReview : public IStoreReview {
 public:
  LocalStoreReview();

  void RequestReviewInfo(std::function<void(ReviewInfoResult)> onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) override;

 private:
  LogFile _log;
  std::atomic<int> _nextToken{1};
  WorkerThreads _workers;
};

}  // namespace Platform
