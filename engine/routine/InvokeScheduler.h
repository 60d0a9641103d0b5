#pragma once
// Delayed calls by method name (Invoke, InvokeRepeating), in scaled game time.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Component;
class World;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(World& world) : _world(world) {}

  // Schedules owner's named method after delay seconds, repeating every rate seconds when rate > 0.
  void Add(Component* owner, const std::string& method, double delay, double rate);
  // Cancels owner's calls of one method, or of every method when method is empty.
  void Cancel(const Component* owner, const std::string& method = {});
  // True while owner has a pending call (of this method, or of any when empty).
  bool Has(const Component* owner, const std::string& method = {}) const;
  // Runs every call that is due, earliest first; calls due at one time run in scheduling order.
  void Run();

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* key;
    std::string method;
    double due;
    double rate;
    long long frame;
    unsigned long long seq;
    bool cancelled = false;
  };
  World& _world;
  std::vector<Entry> _entries;
  unsigned long long _nextSeq = 0;
};

}  // namespace Engine
