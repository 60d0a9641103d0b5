/*
 * Runs the slider shared by the almanac cards and keeps track of the chosen entry. A card's
 * Initialize resets the state and BuildSlider creates the entries; a press on one calls
 * SelectNewItem, which moves the selected look and has the derived card's SetItem show the detail.
 * The index passed along is the entry's place in the slider, which the derived card uses on its
 * own list.
 */
#include "Scripts/Menus/Vazuvadavor/VazuvadavorItem.h"

#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/Menus/Vazuvadavor/VazuvadavorSliderItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace MF {

namespace {

constexpr float kArrowStepInPaddings = 5;
constexpr float kArrowSlideTime = 0.2f;

}  // namespace

void VazuvadavorItem::Reset() {
  _sliderItems.clear();
  _selectedItemIndex = 0;
}

void VazuvadavorItem::Initialize(const std::vector<Configuration::Zombies>&) { Reset(); }
void VazuvadavorItem::Initialize(const std::vector<Configuration::Items>&) { Reset(); }
void VazuvadavorItem::Initialize(const std::vector<Configuration::Boosts>&) { Reset(); }

void VazuvadavorItem::BuildSlider(const std::vector<std::string>& pictures, const std::vector<bool>& available) {
  Engine::RectTransform* content = SliderScrollContent.get();
  if (!content || !SliderItem) return;
  const Engine::Rect area = content->rect();
  float width = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    Engine::GameObject* entry = Engine::Object::Instantiate(SliderItem, content);
    auto* item = entry->GetComponentInChildren<VazuvadavorSliderItem>(true);
    if (!item) continue;
    if (item->RectTransform()) width = item->RectTransform()->rect().width;
    // Entries run from the content's left edge, along its middle.
    const float x = area.x + SliderPadding + width / 2 + static_cast<float>(i) * (width + SliderPadding);
    // With the left edge at 0, a width of 100 and a padding of 20, the entries' middles fall at
    // 70, 190 and 310.
    entry->transform()->localPosition = {x, area.y + area.height / 2, 0};
    // A list of flags shorter than the pictures leaves the remaining entries unavailable.
    const bool isAvailable = i < available.size() && available[i];
    // The callback holds a plain pointer to this card, so an entry must not be pressed after the
    // card is gone.
    item->SetItem(static_cast<int>(i), ContentSprite(pictures[i]), isAvailable,
                  [this](int index) { SelectNewItem(index); });
    _sliderItems.push_back(item);
  }
  // Each entry brings the padding on its left: three entries of 100 with a padding of 20 need 360,
  // where the last one ends.
  content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                     static_cast<float>(pictures.size()) * (width + SliderPadding));
}

void VazuvadavorItem::SelectNewItem(int newIndex) {
  const int count = static_cast<int>(_sliderItems.size());
  if (newIndex < 0 || newIndex >= count) return;
  if (_selectedItemIndex >= 0 && _selectedItemIndex < count) {
    // An entry not unlocked goes back to its locked look, never to a pressable one.
    VazuvadavorSliderItem* previous = _sliderItems[static_cast<size_t>(_selectedItemIndex)];
    previous->SetButton(previous->IsAvailable() ? VazuvadavorSliderItem::SliderButtonState::Interactable
                                                : VazuvadavorSliderItem::SliderButtonState::Unavailable);
  }
  _selectedItemIndex = newIndex;
  // Has to come after the release of the previous entry: right after a reset both are entry 0, and
  // the other order would leave it looking unselected.
  _sliderItems[static_cast<size_t>(newIndex)]->SetButton(VazuvadavorSliderItem::SliderButtonState::Disabled);
  SetItem(newIndex);
}

void VazuvadavorItem::ArrowClicked(bool isLeft) {
  // The running slide is stopped before the position is read, so two tweens never pull at the
  // content together and the new step counts from where it is now.
  _tween.Kill();
  Engine::RectTransform* content = SliderScrollContent.get();
  if (!content) return;
  // A padding of 20 gives a step of 100. The left arrow moves the content to the right, which
  // brings earlier entries into view.
  const float step = kArrowStepInPaddings * SliderPadding * (isLeft ? 1.0f : -1.0f);
  _tween = Engine::Tweens::AnchorPos(content, content->anchoredPosition + Engine::Vector2{step, 0}, kArrowSlideTime);
}

void VazuvadavorItem::OnDisable() { _tween.Kill(); }

}  // namespace MF
