/*
 * Keeps one current entry per track, with later entries linked behind it through _next, and moves
 * them along in track time. Setting, adding, clearing and updating change the tracks first and put
 * notes into _pending; Drain then calls the listeners in that order. While _holdDrain is above 0
 * or a drain is running, notes only collect, so listeners never run in the middle of a track
 * change. Update feeds each track through UpdateTrack and AdvanceEntry, and Apply draws from the
 * result without changing it.
 */
#include "engine/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

// Track times are sums of frame lengths; a time reached within this margin counts as reached,
// so an event at 0.5 s arrives on the 30th frame of 1/60 s and not one frame late.
constexpr double kEpsilon = 1e-6;
// A very short looping animation on a long frame wraps at most this often in one update.
constexpr long long kMaxLoopsPerUpdate = 10000;

// Static because entries keep a raw pointer to their animation. Its zero length means that only
// trackEnd decides how long an empty entry stays.
const AnimationData& EmptyAnimation() {
  static const AnimationData empty{"<empty>", 0.0f, false, {}};
  return empty;
}

// Gives -1 without a world, which turns off the born-this-frame checks in UpdateTrack.
long long CurrentFrame() {
  World* w = World::TryCurrent();
  return w ? w->GetTime().frameCount : -1;
}

}  // namespace

float TrackEntry::AnimationTime() const {
  // With start 1, end 3 and track time 5 the span is 2: a looping entry shows 1 + fmod(5, 2) = 2,
  // a plain one stops at 3. Exactly at a loop end the looping entry is back at its start.
  const double span = static_cast<double>(animationEnd) - animationStart;
  if (span <= 0) return animationStart;
  if (loop) return static_cast<float>(animationStart + std::fmod(_trackTime, span));
  return static_cast<float>(std::min<double>(animationStart + _trackTime, animationEnd));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

const AnimationData* AnimationState::Find(const std::string& name) const {
  const AnimationData* a = _data->FindAnimation(name);
  if (!a) Debug::LogWarning("Animation not found: " + name + " (skeleton " + _data->name + ")");
  return a;
}

// May grow _tracks, so references to slots must be taken after this call.
bool AnimationState::CheckTrack(int trackIndex) {
  if (trackIndex < 0) {
    Debug::LogWarning("Track index cannot be negative: " + std::to_string(trackIndex));
    return false;
  }
  if (static_cast<size_t>(trackIndex) >= _tracks.size()) _tracks.resize(static_cast<size_t>(trackIndex) + 1);
  return true;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, const AnimationData* animation, bool loop,
                                                     bool empty) {
  auto e = std::make_shared<TrackEntry>();
  e->_trackIndex = trackIndex;
  e->_animation = animation;
  e->_empty = empty;
  e->loop = loop;
  e->animationEnd = animation->duration;
  e->_bornFrame = CurrentFrame();
  return e;
}

void AnimationState::Queue(Note note, const std::shared_ptr<TrackEntry>& entry, const EventData* event) {
  _pending.push_back({note, entry, event});
}

// Goes by index and reads the size afresh, so notes added by a listener are delivered in this same
// loop. The copied note keeps its entry alive after it has left the track, and a listener's logged
// exception does not stop the notes behind it.
void AnimationState::Drain() {
  if (_draining || _holdDrain > 0) return;  // the outer drain delivers what listeners add
  _draining = true;
  for (size_t i = 0; i < _pending.size(); ++i) {
    Pending p = _pending[i];  // a listener may queue more and move the list
    try {
      switch (p.note) {
        case Note::Start: Start.Invoke(*p.entry); break;
        case Note::Interrupt: Interrupt.Invoke(*p.entry); break;
        case Note::End: End.Invoke(*p.entry); break;
        case Note::Dispose: Dispose.Invoke(*p.entry); break;
        case Note::Complete: Complete.Invoke(*p.entry); break;
        case Note::Event: Event.Invoke(*p.entry, *p.event); break;
      }
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
  _pending.clear();
  _draining = false;
}

// Entries still waiting behind this one get Dispose without End, since they were never current.
// The exchange also unlinks them, so an entry kept by a listener does not hold the old queue. A
// caller that promotes the next entry must detach it first.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
  if (interrupted) Queue(Note::Interrupt, entry);
  Queue(Note::End, entry);
  Queue(Note::Dispose, entry);
  for (auto next = std::exchange(entry->_next, nullptr); next; next = std::exchange(next->_next, nullptr))
    Queue(Note::Dispose, next);
}

std::shared_ptr<TrackEntry> AnimationState::SetEntry(int trackIndex, const AnimationData* animation, bool loop,
                                                     bool empty) {
  // An unknown animation or bad index returns before anything is touched, so the track plays on.
  if (!animation || !CheckTrack(trackIndex)) return nullptr;
  auto& slot = _tracks[static_cast<size_t>(trackIndex)];
  if (slot) EndEntry(std::exchange(slot, nullptr), true);
  auto entry = NewEntry(trackIndex, animation, loop, empty);
  // Filled before Drain, so listeners already find the new entry through GetCurrent. The slot
  // reference must not be used after Drain, because a listener may add tracks and move the vector.
  slot = entry;
  Queue(Note::Start, entry);
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEntry(int trackIndex, const AnimationData* animation, bool loop,
                                                     float delay, bool empty) {
  if (!animation || !CheckTrack(trackIndex)) return nullptr;
  auto& slot = _tracks[static_cast<size_t>(trackIndex)];
  auto entry = NewEntry(trackIndex, animation, loop, empty);
  // On a free track the entry becomes current and reports Start at once, even with a delay;
  // UpdateTrack waits the delay out before moving it.
  if (!slot) {
    entry->delay = std::max(0.0f, delay);
    slot = entry;
    Queue(Note::Start, entry);
    Drain();
    return entry;
  }
  TrackEntry* last = slot.get();
  while (last->_next) last = last->_next.get();
  // Turns a delay relative to the end into one counted from the last entry's start. With span 2
  // and delay -0.5, a looping entry at time 5 ends its pass at 6 and gives 5.5; a plain one at 0.5
  // ends at 2 and gives 1.5. The result is never below 0.
  if (delay <= 0) {
    const double span = static_cast<double>(last->animationEnd) - last->animationStart;
    double end = last->_trackTime;
    if (span > 0)
      end = last->loop ? span * (1 + std::floor(last->_trackTime / span + kEpsilon)) : std::max(span, last->_trackTime);
    delay = static_cast<float>(std::max(0.0, end + delay));
  }
  entry->delay = delay;
  // No note is queued here: Start follows when UpdateTrack promotes the entry.
  last->_next = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  return SetEntry(trackIndex, Find(animationName), loop, false);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop,
                                                         float delay) {
  return AddEntry(trackIndex, Find(animationName), loop, delay, false);
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  ++_holdDrain;  // Start of the empty entry waits until its fade is set
  auto e = SetEntry(trackIndex, &EmptyAnimation(), false, true);
  --_holdDrain;
  if (e) {
    e->mixDuration = mixDuration;
    // UpdateTrack clears the track once this time is reached and nothing is queued behind.
    e->trackEnd = std::max(0.0f, mixDuration);
  }
  Drain();
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
  ++_holdDrain;
  auto e = AddEntry(trackIndex, &EmptyAnimation(), false, delay, true);
  --_holdDrain;
  if (e) {
    e->mixDuration = mixDuration;
    e->trackEnd = std::max(0.0f, mixDuration);
  }
  Drain();
  return e;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  // The hold is a counter because SetEmptyAnimation raises it again; listeners run only once it is
  // back to 0, after the loop over _tracks.
  ++_holdDrain;
  for (size_t i = 0; i < _tracks.size(); ++i)
    if (_tracks[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
  --_holdDrain;
  Drain();
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return;
  auto& slot = _tracks[static_cast<size_t>(trackIndex)];
  if (!slot) return;
  // Reports End and Dispose but no Interrupt, as nothing takes the entry's place. The emptied slot
  // stays, so TrackCount does not shrink.
  EndEntry(std::exchange(slot, nullptr), false);
  Drain();
}

void AnimationState::ClearTracks() {
  ++_holdDrain;
  for (size_t i = 0; i < _tracks.size(); ++i) ClearTrack(static_cast<int>(i));
  --_holdDrain;
  Drain();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return nullptr;
  return _tracks[static_cast<size_t>(trackIndex)];
}

// Moves the entry to track time `to` and queues the events and completions passed on the way. A
// negative _lastTime marks an entry that has not been advanced yet.
void AnimationState::AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double to) {
  const double from = entry->_lastTime;
  const bool first = from < 0;
  // Track time never runs backwards.
  to = std::max(to, entry->_trackTime);
  entry->_trackTime = to;
  entry->_lastTime = to;
  const AnimationData& anim = *entry->_animation;
  const double start = entry->animationStart;
  const double span = static_cast<double>(entry->animationEnd) - start;
  auto complete = [&] {
    ++entry->_completions;
    Queue(Note::Complete, entry);
  };

  if (span <= 0) {  // nothing to pass through: events and completion at once
    // A plain entry without length fires once, on its first advance; a looping one fires again on
    // each advance that moves time.
    if (!first && !(entry->loop && to > from)) return;
    for (const auto& ev : anim.events)
      if (ev.time >= start) Queue(Note::Event, entry, &ev);
    complete();
    return;
  }

  // Fires what lies in (lo, hi] of track time, where a pass of the animation spans `span`.
  const double lo = first ? -1.0 : from + kEpsilon;
  // Both bounds carry the same margin, so one call's upper bound is the next call's lower bound
  // and an event near the edge fires once. On the first advance the lower bound of -1 lets events
  // at time 0 through.
  const double hi = to + kEpsilon;
  const long long lastPass = entry->loop ? static_cast<long long>(std::floor(hi / span)) : 0;
  long long pass = entry->loop && !first ? static_cast<long long>(std::floor(lo / span)) : 0;
  // With span 1, going from 0.9 to 2.1 visits passes 0 to 2: an event at 0.5 fires once, at 1.5,
  // and completions come at 1 and 2. Passes beyond the limit are dropped, not made up later, as
  // _lastTime has already moved on.
  for (long long n = 0; pass <= lastPass && n < kMaxLoopsPerUpdate; ++pass, ++n) {
    const double base = static_cast<double>(pass) * span;
    for (const auto& ev : anim.events) {
      const double offset = ev.time - start;
      if (offset < 0 || offset > span) continue;
      const double t = base + offset;
      if (t > lo && t <= hi) Queue(Note::Event, entry, &ev);
    }
    const double end = base + span;
    // Queued after the events of its pass, so an event right at the end arrives before Complete.
    if (end > lo && end <= hi) complete();
  }
}

void AnimationState::UpdateTrack(size_t track, double delta, long long frame) {
  std::shared_ptr<TrackEntry> current = _tracks[track];
  if (!current) return;
  if (frame >= 0 && current->_bornFrame == frame) return;  // set this frame: it moves from the next one
  if (current->delay > 0) {                                // the first entry of a track waiting for its delay
    const double waited = current->_waited + delta;
    if (waited + kEpsilon < current->delay) {
      current->_waited = waited;
      return;
    }
    // The time beyond the delay goes to the entry: delay 0.5, waited 0.45 and delta 0.1 leave 0.05
    // to play.
    delta = std::max(0.0, waited - current->delay);
    current->delay = 0;
    current->_waited = 0;
  }
  // Each turn either finishes the update or promotes one queued entry, so a long frame can run
  // through several short ones.
  for (;;) {
    const double target = current->_trackTime + delta;
    std::shared_ptr<TrackEntry> next = current->_next;
    // An entry queued during this frame is not promoted yet, even if its delay has passed.
    const bool nextReady = next && !(frame >= 0 && next->_bornFrame == frame) && target + kEpsilon >= next->delay;
    if (!nextReady) {
      AdvanceEntry(current, target);
      // trackEnd counts only with nothing queued; otherwise the entry stays until its follower is
      // due.
      if (!current->_next && current->_trackTime + kEpsilon >= current->trackEnd) {
        _tracks[track] = nullptr;
        EndEntry(current, false);
      }
      return;
    }
    // Plays the old entry just up to the handover, then passes the rest on. At time 0.9 with delta
    // 0.3 and a next delay of 1.0, the old entry stops at 1.0 and the next one gets 0.2.
    AdvanceEntry(current, std::max<double>(next->delay, current->_trackTime));
    delta = std::max(0.0, target - next->delay);
    // Detached first, or EndEntry would dispose the entry about to start; the local pointer keeps
    // it alive.
    current->_next = nullptr;
    EndEntry(current, true);
    // The delay is used up. Left above 0, it would make Apply skip the entry and the next update
    // wait again.
    next->delay = 0;
    next->_trackTime = 0;
    _tracks[track] = next;
    Queue(Note::Start, next);
    current = next;
  }
}

// All tracks move before any listener runs, so a listener sees entries at their time after the
// whole step, not at the moment of the event. A negative delta counts as 0.
void AnimationState::Update(float delta) {
  const long long frame = CurrentFrame();
  const double d = std::max(0.0f, delta);
  ++_holdDrain;
  for (size_t t = 0; t < _tracks.size(); ++t) UpdateTrack(t, d, frame);
  --_holdDrain;
  Drain();
}

// Tracks that are free, empty or still waiting let the next lower one show. A finished plain
// animation keeps showing its last frame while it is current.
void AnimationState::Apply(Skeleton& skeleton) const {
  for (size_t i = _tracks.size(); i-- > 0;) {
    const auto& e = _tracks[i];
    if (!e || e->_empty || e->delay > 0) continue;
    skeleton.ShowFrame(*e->_animation, e->AnimationTime());
    return;
  }
}

}  // namespace Engine
