/*
 * Drives coroutines, each kept as a stack of frames whose top is the one to resume. Start runs a
 * routine at once, and the three phase methods later resume those whose recorded wait is over;
 * end-of-frame and fixed-step waits have a phase of their own, the others share the frame phase.
 * Ending a routine that is running only marks it finished, and its frames are destroyed when
 * control is back in Resume. Finished entries stay listed until Compact, which each phase calls
 * last, so stopping a routine during a pass does not shift the indices being walked.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;

std::string DescribeException(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
  // Innermost first, so that a nested frame never outlives its parent's locals.
  while (!stack.empty()) {
    stack.back().destroy();
    stack.pop_back();
  }
}

// Turns a relative wait into an absolute one at the moment it begins: 2 seconds asked for at time
// 10 give until = 12.
void RoutineState::SetWait(WaitSpec spec) {
  World& w = World::Current();
  const TimeState& t = w.GetTime();
  switch (spec.kind) {
    case WaitSpec::Kind::Seconds: spec.until = t.time + spec.until; break;
    case WaitSpec::Kind::SecondsRealtime: spec.until = t.unscaledTime + spec.until; break;
    case WaitSpec::Kind::EndOfFrame:
      // A wait begun before the end-of-frame phase is over in this frame, one begun in or after it
      // in the next: in frame 7 that gives 7 or 8.
      spec.frame = w.Phase() >= FramePhase::EndOfFrame ? t.frameCount + 1 : t.frameCount;
      break;
    case WaitSpec::Kind::FixedUpdate: spec.frame = t.fixedStepCount; break;
    default: break;
  }
  if (spec.kind != WaitSpec::Kind::EndOfFrame && spec.kind != WaitSpec::Kind::FixedUpdate) spec.frame = t.frameCount;
  wait = std::move(spec);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

CoroutineHandle RoutineScheduler::Start(Component* owner, Coroutine routine) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = owner;
  Coroutine::Handle h = routine.Release();
  h.promise().routine = state.get();
  state->stack.push_back(h);
  // Listed before it first runs, so that a StopAll called from its opening stretch finds it.
  _routines.push_back(state);
  Resume(state);
  return CoroutineHandle(state);
}

void RoutineScheduler::Finish(RoutineState& r) {
  r.finished = true;
  r.wait = {};
  // A coroutine frame must not be destroyed while it is executing, so for a running routine this
  // is left to the end of Resume.
  if (!r.running) r.DestroyFrames();
}

void RoutineScheduler::Stop(const CoroutineHandle& handle) {
  if (auto s = handle.Lock(); s && !s->finished) {
    Finish(*s);
    _dirty = true;
  }
}

void RoutineScheduler::StopAll(Component* owner) {
  for (auto& r : _routines)
    if (r->owner == owner && !r->finished) {
      Finish(*r);
      _dirty = true;
    }
}

void RoutineScheduler::Clear() {
  // The list is emptied first, so locals whose destructors call back into the scheduler do not
  // disturb the loop below.
  auto all = std::move(_routines);
  _routines.clear();
  for (auto& r : all) Finish(*r);
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(), [](auto& r) { return !r->finished; }));
}

// Runs the innermost frame until the routine waits or ends. Several frames may run in one call, as
// nested steps are entered and left without waiting for a phase.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& r) {
  r->running = true;
  while (!r->finished && !r->stack.empty()) {
    Coroutine::Handle top = r->stack.back();
    r->wait = {};
    top.resume();
    if (r->finished) break;
    if (top.done()) {
      // An exception in a nested frame ends the whole routine; it is logged here and is not passed
      // on to the parent frame.
      if (auto ex = top.promise().exception) {
        std::string owner = r->owner && r->owner->gameObject() ? r->owner->gameObject()->name : "?";
        Debug::LogError(Format("Routine of '{0}' ended by an exception: {1}", owner, DescribeException(ex)));
        Finish(*r);
        break;
      }
      r->stack.pop_back();
      top.destroy();
      continue;  // the parent continues after its nested step at once
    }
    if (r->stack.back() != top) continue;  // a nested step was pushed: run it now
    break;                                 // waiting
  }
  r->running = false;
  // Reached both when the last frame has completed and when the routine was stopped from inside;
  // running is false by now, so its frames can be destroyed.
  if (r->stack.empty() || r->finished) {
    r->finished = true;
    r->DestroyFrames();
    _dirty = true;
  }
}

bool RoutineScheduler::Ready(const RoutineState& r) const {
  const TimeState& t = _world.GetTime();
  const WaitSpec& w = r.wait;
  if (t.frameCount <= w.frame) return false;  // never resumes in the frame it began waiting
  switch (w.kind) {
    case WaitSpec::Kind::NextFrame: return true;
    // The epsilon lets a time that rounding left just short of until count as reached, instead of
    // costing one more frame.
    case WaitSpec::Kind::Seconds: return t.time + kTimeEpsilon >= w.until;
    case WaitSpec::Kind::SecondsRealtime: return t.unscaledTime + kTimeEpsilon >= w.until;
    // A missing condition keeps an Until wait from ever ending, while a While wait without one
    // ends at its next check.
    case WaitSpec::Kind::Until: return w.condition && w.condition();
    case WaitSpec::Kind::While: return !w.condition || !w.condition();
    case WaitSpec::Kind::Routine: {
      auto other = w.other.lock();
      // An expired pointer means the awaited routine's state is gone, which counts as ended.
      return !other || other->finished;
    }
    default: return false;
  }
}

void RoutineScheduler::RunFramePhase() {
  // Taken once, so routines started during the pass, which are appended, are first looked at in a
  // later pass.
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    // The copy keeps the state alive during Resume and stays valid if Start reallocates the list.
    auto r = _routines[i];
    if (r->finished || r->running) continue;
    if (r->owner && r->owner->IsDestroyed()) {
      Finish(*r);
      _dirty = true;
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*r);
    } catch (const std::exception& e) {
      Debug::LogError(Format("Routine wait condition failed: {0}", e.what()));
      Finish(*r);
      _dirty = true;
      continue;
    }
    if (ready) Resume(r);
  }
  Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
  const long long frame = _world.GetTime().frameCount;
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto r = _routines[i];
    if (r->finished || r->running || r->wait.kind != WaitSpec::Kind::EndOfFrame) continue;
    if (r->wait.frame <= frame) Resume(r);
  }
  Compact();
}

void RoutineScheduler::RunFixedPhase() {
  const long long step = _world.GetTime().fixedStepCount;
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto r = _routines[i];
    if (r->finished || r->running || r->wait.kind != WaitSpec::Kind::FixedUpdate) continue;
    // Strictly less, so a wait begun at step count 5 ends at 6 at the earliest.
    if (r->wait.frame < step) Resume(r);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!_dirty) return;
  _dirty = false;
  // A finished routine that is still running is kept; Resume sets _dirty again on its way out, so
  // a later call removes it.
  std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& r) { return r->finished && !r->running; });
}

}  // namespace Engine
