#pragma once
// The text form of review calls, shared by the log-file implementation and the fake.
#include "platform/core/Call.h"
#include "platform/review/ReviewTypes.h"

namespace Platform::ReviewCalls {

Call RequestReviewInfo();
// LaunchReviewFlow info=1
Call LaunchReviewFlow(const ReviewInfo& info);

}  // namespace Platform::ReviewCalls
