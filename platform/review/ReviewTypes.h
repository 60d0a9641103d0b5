#pragma once
// Values exchanged with the store's in-app review flow.
#include <optional>

namespace Platform {

// Why a review step failed (NoError when it did not).
enum class ReviewError {
  NoError,
  StoreNotFound,        // no store app on the device
  ErrorRequestingFlow,  // the review info could not be had
  ErrorLaunchingFlow,   // the flow could not be shown
  InvalidReviewInfo,    // the review info is not one the store gave
};

// The error's name, e.g. "ErrorRequestingFlow".
const char* ToString(ReviewError error);

// The store's permission to show the review flow once, from RequestReviewInfo.
struct ReviewInfo {
  int token = 0;
  bool operator==(const ReviewInfo&) const = default;
};

// The answer of RequestReviewInfo: the info, or nothing and the error.
struct ReviewInfoResult {
  std::optional<ReviewInfo> info;
  ReviewError error = ReviewError::NoError;
};

}  // namespace Platform
