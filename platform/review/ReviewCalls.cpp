/*
 * Builds the name and argument text of review calls; a token of 3 gives "info=3".
 */
#include "platform/review/ReviewCalls.h"

#include <string>

namespace Platform::ReviewCalls {

Call RequestReviewInfo() { return {"RequestReviewInfo", ""}; }
Call LaunchReviewFlow(const ReviewInfo& info) { return {"LaunchReviewFlow", "info=" + std::to_string(info.token)}; }

}  // namespace Platform::ReviewCalls
