#pragma once
// Replaying a queue of held calls. The queue is taken out of its member before the first record
// is sent, and each record is sent on its own: whatever one record does (fail, or queue new
// calls), the others are still sent, in order, and none is ever sent twice.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace MF {

// Sends every record of queue, oldest first, through send; queue is empty afterwards (unless
// send queued new records). A failing record is written to the error log under owner's name.
template <class T, class Send>
void ReplayQueue(const char* owner, std::vector<T>& queue, Send&& send) {
  std::vector<T> pending;
  pending.swap(queue);
  for (auto& record : pending) {
    try {
      send(record);
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string(owner) + ": a held call failed on replay: " + e.what());
    } catch (...) {
      Engine::Debug::LogError(std::string(owner) + ": a held call failed on replay");
    }
  }
}

}  // namespace MF
