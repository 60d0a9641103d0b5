#pragma once
// The world's pointer input. One per world (World::Service<InputSystem>()): the window backend
// and tests queue pointer events with their timestamps; the queue is worked off in the Input
// phase of the next frame, in order, and each event reaches the enabled action maps through the
// bindings of its controls. A down or up event moves the pointer first, so a press callback
// reads the position where the press happened. Main thread only.
//
// Every action of a frame hears its input before the UI hears any pointer event of that frame
// (afterActions): a release ends a game's touch before it clicks a button, as on a phone.
//
// Controls (binding paths): "<Mouse>/press", "<Mouse>/position",
// "<Touchscreen>/primaryTouch/press", "<Touchscreen>/primaryTouch/position",
// "<Pen>/press", "<Pen>/position".
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"

namespace Engine {

class InputActionMap;
class World;

// The pointing devices.
enum class PointerDevice { Mouse, Touchscreen, Pen };

class InputSystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system of the current world.
  static InputSystem& Current();

  // Queues a press of the device at a screen position (pixels). time is when it happened, in
  // seconds on the clock of Time::realtimeSinceStartup; callbacks pass it on unchanged.
  void QueuePointerDown(PointerDevice device, Vector2 position, double time);
  // Queues a move of the device's pointer.
  void QueuePointerMove(PointerDevice device, Vector2 position, double time);
  // Queues a release of the device at a screen position.
  void QueuePointerUp(PointerDevice device, Vector2 position, double time);
  // Works off the queued events (the Input frame hook); events queued meanwhile wait a frame.
  void Update();
  // Raised at the end of each Update, once every action map has heard the frame's events.
  Event<> afterActions;
  // Number of events waiting.
  size_t QueuedCount() const { return _queue.size(); }

  // The device's last pointer position.
  Vector2 PointerPosition(PointerDevice device) const { return _devices[Index(device)].position; }
  // True while the device is pressed.
  bool IsPressed(PointerDevice device) const { return _devices[Index(device)].pressed; }

  // Binding path of the device's press control.
  static std::string PressPath(PointerDevice device);
  // Binding path of the device's position control.
  static std::string PositionPath(PointerDevice device);

 private:
  friend class InputActionMap;
  enum class Kind { Down, Move, Up };
  struct Pending {
    Kind kind;
    PointerDevice device;
    Vector2 position;
    double time;
  };
  struct DeviceState {
    Vector2 position;
    bool pressed = false;
  };
  static size_t Index(PointerDevice d) { return static_cast<size_t>(d); }
  std::weak_ptr<InputSystem*> Register(InputActionMap* map);
  void Unregister(InputActionMap* map);
  bool IsLive(const InputActionMap* map) const;
  void Process(const Pending& e);
  void Send(const std::string& control, float floatValue, Vector2 vectorValue, double time);

  World& _world;
  int _hook = 0;
  std::shared_ptr<InputSystem*> _self;
  std::vector<Pending> _queue;
  DeviceState _devices[3];
  std::vector<InputActionMap*> _maps;  // enabled maps, in the order enabled
};

}  // namespace Engine
