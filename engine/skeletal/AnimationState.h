#pragma once
// Plays a skeleton's animations on numbered tracks, each with a current entry and a queue.
//
// Notifications: Start, Interrupt, End and Dispose are delivered inside the call that causes them
// (setting, queueing, clearing), so a listener sees an entry disposed before the call returns.
// Complete and Event only come from Update, and an entry set during a frame of a world first
// moves on that world's next frame: its events and completions arrive at the times the data
// gives, counted from the frame of the call, and never inside the call that started it, even for
// an animation of length 0. Without a world every Update moves every entry.
//
// Mixing is not blended: a queued entry starts when the entry before it reaches the entry's
// delay, and the older one ends at that moment; mixDuration is kept on the entry for drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/TrackEntry.h"

namespace Engine {

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // The data whose animations this state plays.
  const SkeletonData& Data() const { return *_data; }

  // Replaces whatever plays or waits on the track with the named animation; nullptr (and a
  // warning) when there is no such animation or the track is negative.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  // Queues the named animation behind the last entry of the track. A delay above 0 counts from
  // the start of that entry; 0 or less counts from its end (the end of its current loop).
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
  // Replaces the track's entries with an empty animation: the track clears after mixDuration.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
  // Queues an empty animation (delay as for AddAnimation); the track clears mixDuration after it starts.
  std::shared_ptr<TrackEntry> AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
  // Sets an empty animation on every track that plays something.
  void SetEmptyAnimations(float mixDuration);
  // Ends the track's current entry and drops its queue.
  void ClearTrack(int trackIndex);
  // Clears every track.
  void ClearTracks();
  // The entry playing on the track, or nullptr.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  // Number of track slots (the highest track used plus one).
  int TrackCount() const { return static_cast<int>(_tracks.size()); }

  // Moves every track on by delta seconds and delivers the events and completions passed.
  void Update(float delta);
  // Shows on the skeleton the frame of the highest track that plays an animation.
  void Apply(Skeleton& skeleton) const;

  // An entry became current on its track.
  Engine::Event<TrackEntry&> Start;
  // An entry was replaced by another before it ended by itself.
  Engine::Event<TrackEntry&> Interrupt;
  // An entry stopped being current (replaced or cleared); it is never applied again.
  Engine::Event<TrackEntry&> End;
  // An entry will not be used again (after End, or dropped from a queue).
  Engine::Event<TrackEntry&> Dispose;
  // An entry finished a pass of its animation (each loop end of a looping one).
  Engine::Event<TrackEntry&> Complete;
  // An entry passed one of its animation's named events.
  Engine::Event<TrackEntry&, const EventData&> Event;

 private:
  enum class Note { Start, Interrupt, End, Dispose, Complete, Event };
  struct Pending {
    Note note;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event;
  };

  std::shared_ptr<TrackEntry> NewEntry(int trackIndex, const AnimationData* animation, bool loop, bool empty);
  std::shared_ptr<TrackEntry> SetEntry(int trackIndex, const AnimationData* animation, bool loop, bool empty);
  std::shared_ptr<TrackEntry> AddEntry(int trackIndex, const AnimationData* animation, bool loop, float delay,
                                       bool empty);
  const AnimationData* Find(const std::string& name) const;
  bool CheckTrack(int trackIndex);
  void EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
  void AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double to);
  void UpdateTrack(size_t track, double delta, long long frame);
  void Queue(Note note, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
  void Drain();

  std::shared_ptr<const SkeletonData> _data;
  std::vector<std::shared_ptr<TrackEntry>> _tracks;
  std::vector<Pending> _pending;
  bool _draining = false;
  int _holdDrain = 0;
};

}  // namespace Engine
