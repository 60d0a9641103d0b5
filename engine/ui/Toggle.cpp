/*
 * Keeps a toggle's state, its check mark and its group's member list in step. Setters and left
 * clicks go through Set, which applies the group's rule; a toggle that comes on then switches the
 * other active members off through ForceOff, which skips that rule. Membership is held on both
 * sides, so SetGroup updates both.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

ToggleGroup* Toggle::group() const { return _group.get(); }

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = _group.get()) std::erase_if(old->_toggles, [this](const Ref<Toggle>& t) { return t == this; });
  _group = value;
  if (!value) return;
  value->_toggles.emplace_back(this);
  // A group holds at most one toggle that is on: a newcomer that is on wins.
  if (_isOn)
    for (Toggle* other : value->ActiveToggles())
      if (other != this) other->ForceOff(true);
}

void Toggle::Set(bool value, bool notify) {
  if (value == _isOn) return;
  ToggleGroup* g = _group.get();
  if (!value && g && !g->allowSwitchOff) return;  // the last one that is on stays on
  _isOn = value;
  if (Graphic* mark = graphic.get()) mark->gameObject()->SetActive(value);
  // _isOn is already true, so ActiveToggles includes this toggle and the loop must skip it. With
  // notify, the others report false before this one reports true.
  if (value && g)
    for (Toggle* other : g->ActiveToggles())
      if (other != this) other->ForceOff(notify);
  if (notify) onValueChanged.Invoke(value);
}

void Toggle::ForceOff(bool notify) {
  _isOn = false;
  if (Graphic* mark = graphic.get()) mark->gameObject()->SetActive(false);
  if (notify) onValueChanged.Invoke(false);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

// References that no longer resolve are passed over but stay in the list.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : _toggles)
    if (Toggle* toggle = t.get(); toggle && toggle->isOn()) out.push_back(toggle);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  if (!allowSwitchOff) return;
  for (Toggle* t : ActiveToggles()) t->ForceOff(sendCallback);
}

}  // namespace Engine
