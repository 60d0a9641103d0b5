/*
 * Fetches a review info from the store when the component is enabled and spends it on the next
 * review launch. Both steps are coroutines that pass a callback to the store and wait until its
 * answer has been posted to the main thread. They share the stored info and a waiting flag, which
 * makes a launch hold back while a request is still running.
 */
#include "Scripts/3rdParty/GoogleReviewManager.h"

#include <memory>
#include <string>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "platform/services/Services.h"

namespace {

// An answer of the store, written on the main thread once it arrives.
template <class T>
struct StoreAnswer {
  // Kept apart from the value because a default value can't be told from a real answer.
  bool arrived = false;
  T value{};
};

}  // namespace

void GoogleReviewManager::OnEnable() { StartCoroutine(RequestReviews()); }

Engine::Coroutine GoogleReviewManager::RequestReviews() {
  _waitForReviewInfo = true;
  // Shared with the store's callback, so the answer has a valid place to land even if this
  // coroutine is gone by then.
  auto answer = std::make_shared<StoreAnswer<Platform::ReviewInfoResult>>();
  Platform::Services::StoreReview().RequestReviewInfo([answer](Platform::ReviewInfoResult result) {
    Engine::MainThreadDispatcher::Post([answer, result] {
      answer->value = result;
      answer->arrived = true;
    });
  });
  // The wait's condition holds no share of the answer: a temporary inside a co_await may be
  // destroyed twice by this compiler, which would release the answer too early.
  const auto* arrived = &answer->arrived;
  co_await Engine::WaitUntil([arrived] { return *arrived; });
  const Platform::ReviewInfoResult& result = answer->value;
  if (result.error != Platform::ReviewError::NoError || !result.info) {
    Engine::Debug::LogError(std::string("Error: ") + Platform::ToString(result.error));
    // Drops an info left over from an earlier enable, so a failed request can't lead to a launch
    // with an old one.
    _playReviewInfo.reset();
  } else {
    _playReviewInfo = result.info;
  }
  // Reached on success and failure alike; LaunchReview would otherwise wait forever.
  _waitForReviewInfo = false;
}

void GoogleReviewManager::Review(std::function<void(bool)> onFinished) {
  if (_reviewInProgress) {
    // Answered before anything is stored, so the running review keeps its own callback.
    if (onFinished) onFinished(false);
    return;
  }
  _reviewInProgress = true;
  _reviewFinishedAction = std::move(onFinished);
  StartCoroutine(LaunchReview());
}

void GoogleReviewManager::Review() {
  Review([](bool success) { Engine::Debug::Log(std::string("Review success: ") + (success ? "True" : "False")); });
}

Engine::Coroutine GoogleReviewManager::LaunchReview() {
  co_await Engine::WaitWhile([this] { return _waitForReviewInfo; });
  bool shown = false;
  // Without an info the store is not called and the callback gets false.
  if (_playReviewInfo) {
    // The info is good for one launch.
    const Platform::ReviewInfo info = *_playReviewInfo;
    _playReviewInfo.reset();
    auto answer = std::make_shared<StoreAnswer<Platform::ReviewError>>();
    Platform::Services::StoreReview().LaunchReviewFlow(info, [answer](Platform::ReviewError error) {
      Engine::MainThreadDispatcher::Post([answer, error] {
        answer->value = error;
        answer->arrived = true;
      });
    });
    const auto* arrived = &answer->arrived;
    co_await Engine::WaitUntil([arrived] { return *arrived; });
    shown = answer->value == Platform::ReviewError::NoError;
    if (!shown) Engine::Debug::Log(std::string("LogError: ") + Platform::ToString(answer->value));
  }
  // The state is cleared before the callback runs, so the callback may itself call Review without
  // being refused.
  _reviewInProgress = false;
  std::function<void(bool)> finished = std::move(_reviewFinishedAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  _reviewFinishedAction = nullptr;
  if (finished) finished(shown);
}
