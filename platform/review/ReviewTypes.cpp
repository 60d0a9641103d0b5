/*
 * Maps each review error to the name of its enumerator.
 */
#include "platform/review/ReviewTypes.h"

namespace Platform {

const char* ToString(ReviewError error) {
  switch (error) {
    case ReviewError::NoError: return "NoError";
    case ReviewError::StoreNotFound: return "StoreNotFound";
    case ReviewError::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewError::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewError::InvalidReviewInfo: return "InvalidReviewInfo";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "ErrorLaunchingFlow";
}

}  // namespace Platform
