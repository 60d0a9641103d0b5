#pragma once
// An on/off switch: a click flips isOn and tells onValueChanged. In a group, turning one toggle on
// turns the others off; the group may forbid turning the last one off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Called with the new state whenever it changes.
  UIEvent<bool> onValueChanged;
  // The check mark shown while on (activated and deactivated with the state).
  Ref<Graphic> graphic;

  // The state.
  bool isOn() const { return _isOn; }
  // Changes the state and tells the listeners (nothing when unchanged).
  void SetIsOn(bool value) { Set(value, true); }
  // Changes the state without telling anyone.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // The group, or nullptr.
  ToggleGroup* group() const;
  // Joins a group (nullptr leaves it).
  void SetGroup(ToggleGroup* value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  // Turns off without the group's say (another member came on).
  void ForceOff(bool notify);
  bool _isOn = false;
  Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
 public:
  // Whether the last toggle that is on may be turned off.
  bool allowSwitchOff = false;

  // The members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  // True when a member is on.
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  // Turns every member off (with notifications); allowed only with allowSwitchOff.
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
