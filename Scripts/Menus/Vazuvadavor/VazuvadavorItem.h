#pragma once
// The base of an almanac card: a horizontal slider of small pictures, one per entry, and the
// detail of the chosen entry. Each kind of card takes its own list of entries.
#include <vector>

#include "Scripts/Configuration/VazuvadavorConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MF {

class VazuvadavorSliderItem;

class VazuvadavorItem : public Engine::Component {
 public:
  // The slider's content and its entry template.
  Engine::Ref<Engine::RectTransform> SliderScrollContent;
  Engine::Template SliderItem;
  float SliderPadding = 20;
  Engine::Ref<Engine::Text> SelectedNameText;
  Engine::Ref<Engine::Image> SelectedImage;

  // Fill the card; each base version only resets it.
  virtual void Initialize(const std::vector<Configuration::Zombies>& zombies);
  virtual void Initialize(const std::vector<Configuration::Items>& items);
  virtual void Initialize(const std::vector<Configuration::Boosts>& boosts);
  // Shows the detail of an entry (the base shows nothing).
  virtual void SetItem(int index) { (void)index; }

  // Chooses a slider entry; an index outside the slider changes nothing.
  void SelectNewItem(int newIndex);
  // Bound to the slider's arrows: moves the slider five paddings back or on.
  void ArrowClicked(bool isLeft);

  int SelectedItemIndex() const { return _selectedItemIndex; }
  const std::vector<VazuvadavorSliderItem*>& SliderItems() const { return _sliderItems; }

  void OnDisable() override;

 protected:
  void Reset();
  // One slider entry per picture; available[i] says whether entry i can be chosen.
  void BuildSlider(const std::vector<std::string>& pictures, const std::vector<bool>& available);

 private:
  std::vector<VazuvadavorSliderItem*> _sliderItems;
  int _selectedItemIndex = 0;
  Engine::TweenHandle _tween;
};

}  // namespace MF
