// The three almanac cards' slider builds and details.
#include "Scripts/Menus/Vazuvadavor/AlmanacBoost.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacItem.h"
#include "Scripts/Menus/Vazuvadavor/AlmanacZombie.h"
#include "Scripts/Menus/Vazuvadavor/ContentSprite.h"
#include "Scripts/SaveGame/SaveGame.h"
#include "Scripts/Utilities/Localization/LocalizationManager.h"
#include "Scripts/Utilities/Localization/TextInfo.h"
#include "Scripts/Utilities/SpineController.h"
#include "engine/core/StringFormat.h"

namespace MF {

namespace {

using Localization::LocalizationManager;

// Labels are optional on a card, so a missing one is skipped.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

using Localization::Upper;

// Keeps the order of the entries: picture i belongs to entry i, the same index that EntryAt looks
// up. Entry can be any type with a SliderItemSprite.
template <typename Entry>
std::vector<std::string> SliderPictures(const std::vector<Entry>& entries) {
  std::vector<std::string> pictures;
  for (const Entry& entry : entries) pictures.push_back(entry.SliderItemSprite);
  return pictures;
}

// Null for an index outside the list, which the SetItem methods take as nothing to show. The
// pointer leads into the vector, so it holds only until that list is changed.
template <typename Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<size_t>(index)];
}

// The detail shared by board items and boosts: translated name and explanation, power, picture.
template <typename Entry>
void ShowDescribed(VazuvadavorItem& card, const Entry& entry, const Engine::Ref<Engine::Text>& power,
                   const Engine::Ref<Engine::Text>& explanation) {
  SetText(card.SelectedNameText, Upper(entry.NameKey));
  SetText(explanation, Upper(entry.ExplanationKey));
  SetText(power, Engine::Format("{0}", entry.Power));
  if (card.SelectedImage) card.SelectedImage->sprite = ContentSprite(entry.Sprite);
}

// Statistics of a zombie kind; a kind beyond the saved lists counts as never met.
template <typename T>
T StatAt(const std::vector<T>& list, int zombieId) {
  // T{} is false for the encounter flags and 0 for the kill counts. With five saved values, ids 0
  // to 4 are read and id 5 gives the default.
  if (zombieId < 0 || zombieId >= static_cast<int>(list.size())) return T{};
  return list[static_cast<size_t>(zombieId)];
}

}  // namespace

// The list is stored before SelectNewItem(0), because SetItem reads it from _zombies.
void AlmanacZombie::Initialize(const std::vector<Configuration::Zombies>& zombies) {
  VazuvadavorItem::Initialize(zombies);
  _zombies = zombies;
  // One flag per zombie in list order, though looked up by ZombieId. The flags are taken once
  // here, so a zombie met later stays locked until the card is initialised again. Without a save
  // all count as unmet.
  std::vector<bool> met;
  Save::SaveGame* save = Save::SaveGame::Instance();
  for (const auto& zombie : _zombies)
    met.push_back(save && StatAt(save->StatsData().IsZombieEncountered, zombie.ZombieId));
  BuildSlider(SliderPictures(_zombies), met);
  SelectNewItem(0);
}

void AlmanacZombie::SetItem(int index) {
  const Configuration::Zombies* zombie = EntryAt(_zombies, index);
  if (!zombie) return;
  // The name is upper-cased as the record has it, not looked up as a translation key like the
  // names in ShowDescribed.
  SetText(SelectedNameText, Localization::TextInfo().ToUpper(zombie->Name));
  if (SelectedImage) SelectedImage->sprite = ContentSprite(zombie->Sprite);
  SetText(_powerText, Engine::Format("{0}", zombie->Power));
  SetText(_lifeText, Engine::Format("{0}", zombie->Life));
  Save::SaveGame* save = Save::SaveGame::Instance();
  // Read afresh each time the detail is shown, and by ZombieId rather than index: a zombie at
  // index 2 with id 7 takes the count at position 7.
  const int kills = save ? StatAt(save->StatsData().ZombieKillCount, zombie->ZombieId) : 0;
  SetText(_killText, Engine::Format("{0}: {1}", Localization::Text("kills"), kills));
}

void AlmanacItem::Initialize(const std::vector<Configuration::Items>& items) {
  VazuvadavorItem::Initialize(items);
  _items = items;
  // Board items need no encounter, so each entry gets a true flag and can be chosen.
  BuildSlider(SliderPictures(_items), std::vector<bool>(_items.size(), true));
  SelectNewItem(0);
}

void AlmanacItem::SetItem(int index) {
  const Configuration::Items* item = EntryAt(_items, index);
  if (!item) return;
  ShowDescribed(*this, *item, _powerText, _explanationText);
  // This picture is set apart because boosts, which share ShowDescribed, have none.
  if (_explanationImage) _explanationImage->sprite = ContentSprite(item->ExplanationSprite);
}

// Same order as the other cards: reset, store, build, select. An empty list builds no entries, and
// selecting 0 then changes nothing.
void AlmanacBoost::Initialize(const std::vector<Configuration::Boosts>& boosts) {
  VazuvadavorItem::Initialize(boosts);
  _boosts = boosts;
  BuildSlider(SliderPictures(_boosts), std::vector<bool>(_boosts.size(), true));
  SelectNewItem(0);
}

void AlmanacBoost::SetItem(int index) {
  const Configuration::Boosts* boost = EntryAt(_boosts, index);
  if (!boost) return;
  ShowDescribed(*this, *boost, _powerText, _explanationText);
  // The animation name comes from the same record as the texts, so the hero matches the boost
  // described.
  if (_spineController) _spineController->SetAnimation(boost->AnimationName, 0, 0, true);
}

}  // namespace MF
