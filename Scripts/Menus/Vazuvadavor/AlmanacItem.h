#pragma once
// The almanac's board item card: each colour's name, explanation, power and picture.
#include <vector>

#include "Scripts/Menus/Vazuvadavor/VazuvadavorItem.h"

namespace MF {

class AlmanacItem : public VazuvadavorItem {
 public:
  Engine::Ref<Engine::Text> _powerText, _explanationText;
  Engine::Ref<Engine::Image> _explanationImage;

  using VazuvadavorItem::Initialize;
  void Initialize(const std::vector<Configuration::Items>& items) override;
  void SetItem(int index) override;

 private:
  std::vector<Configuration::Items> _items;
};

}  // namespace MF
