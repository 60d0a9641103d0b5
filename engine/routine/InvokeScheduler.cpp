/*
 * Keeps delayed calls as entries in a flat list and makes them by method name once they are due.
 * Add appends an entry, Cancel only marks entries, and Run makes the due calls one by one, then
 * erases the marked ones and those whose owner is gone. Marking instead of erasing lets a called
 * method cancel entries while Run is still working through the list.
 */
#include "engine/routine/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

void InvokeScheduler::Add(Component* owner, const std::string& method, double delay, double rate) {
  const TimeState& t = _world.GetTime();
  // A negative delay counts as 0, and the stored frame number keeps even a zero delay from firing
  // before the next frame.
  _entries.push_back(
      {Ref<Component>(owner), owner, method, t.time + std::max(0.0, delay), rate, t.frameCount, _nextSeq++});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& method) {
  for (auto& e : _entries)
    if (e.key == owner && (method.empty() || e.method == method)) e.cancelled = true;
}

bool InvokeScheduler::Has(const Component* owner, const std::string& method) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return !e.cancelled && e.key == owner && (method.empty() || e.method == method) && e.owner;
  });
}

void InvokeScheduler::Run() {
  const TimeState& t = _world.GetTime();
  for (;;) {
    // Pick the earliest due entry; a call never runs in the frame it was scheduled.
    Entry* next = nullptr;
    for (auto& e : _entries) {
      if (e.cancelled || e.frame >= t.frameCount || e.due > t.time + 1e-6) continue;
      if (!next || e.due < next->due || (e.due == next->due && e.seq < next->seq)) next = &e;
    }
    if (!next) break;
    // Owner and method are copied out because the called method may Add entries and reallocate the
    // list, which would leave next dangling.
    Component* owner = next->owner.get();
    std::string method = next->method;
    if (next->rate > 0) {
      // Stepping from due rather than from the current time avoids drift: due 1.0 with rate 0.5
      // becomes 1.5 even when the call runs at 1.1.
      next->due += next->rate;
      next->frame = t.frameCount;  // at most once per frame
    } else {
      next->cancelled = true;
    }
    if (!owner) {
      next->cancelled = true;
      continue;
    }
    try {
      if (!owner->CallMethod(method))
        Debug::LogError(
            Format("Trying to Invoke method: {0}.{1} couldn't be called.", owner->gameObject()->name, method));
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  std::erase_if(_entries, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace Engine
