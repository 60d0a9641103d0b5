/*
 * Lays the shop's titles and cards out in one column and scrolls it to the requested section on
 * enabling. Initialize walks a cursor down from the antidotes title through the packs and bundles.
 * The cursor falls by exactly what the height grows, so height stays equal to minus the cursor and
 * finally sizes the content. OnEnable builds the list before it reads the section offsets recorded
 * on the way.
 */
#include "Scripts/Menus/Shop/ShopMenuController.h"

#include "Scripts/Configuration/ConfigurationAssets.h"
#include "Scripts/Menus/Shop/ShopItemBasic.h"
#include "Scripts/Menus/Shop/ShopItemBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace MF {

namespace {

float HeightOf(const Engine::RectTransform* rect) { return rect ? rect->rect().height : 0; }

}  // namespace

template <typename Item, typename Conf>
Item* ShopMenuController::PlaceCard(const Engine::Template& tpl, const Conf& conf, float& cursor, float& height) {
  Engine::GameObject* card = Engine::Object::Instantiate(tpl, _scrollContent.get());
  Item* item = card->GetComponentInChildren<Item>(true);
  // The cursor and height are untouched here, and the callers store no card when they get null.
  if (!item) return nullptr;
  item->Initialize(conf);
  const float cardHeight = HeightOf(item->RectTransform());
  // Half the height is taken off because the position is that of the card's middle: a cursor of
  // -100 and a card of 200 give -200, and with a padding of 20 the next card starts at -320.
  card->transform()->localPosition = {0, cursor - cardHeight / 2, 0};
  cursor -= cardHeight + _itemPadding;
  height += cardHeight + _itemPadding;
  return item;
}

void ShopMenuController::PlaceTitle(Engine::RectTransform* title, float& cursor, float& height) const {
  const float titleHeight = HeightOf(title);
  // An unset title counts as height 0 but still uses up both paddings, 120 with the defaults.
  if (title) title->SetLocalPosition({0, cursor - _titlePadding - titleHeight / 2, 0});
  cursor -= _titlePadding + titleHeight + _itemPadding;
  height += titleHeight + _titlePadding + _itemPadding;
}

void ShopMenuController::Initialize() {
  // OnEnable calls this each time, so the flag keeps the cards from being added twice.
  if (_isInitialized) return;
  _isInitialized = true;
  if (!_configuration) _configuration = Configuration::ConfigurationAssets::Shared().Shop;
  if (!_configuration || !_scrollContent) return;
  Engine::RectTransform* antidotes = _antidotesTitle.get();
  const float antidotesY = antidotes ? antidotes->localPosition.y : 0;
  const float antidotesHeight = HeightOf(antidotes);
  // With the title's middle at -50, a height of 60 and a padding of 20, the cursor starts at -100
  // and the height at 100.
  float cursor = antidotesY - antidotesHeight / 2 - _itemPadding;
  float height = _itemPadding + antidotesHeight / 2 - antidotesY;
  _antidotesStartingYPos = 0;
  for (const auto& conf : _configuration->AntidoteItems)
    if (auto* item = PlaceCard<ShopItemBasic>(_basicItem, conf, cursor, height)) _antidoteItems.push_back(item);
  PlaceTitle(_bundlesTitle.get(), cursor, height);
  for (const auto& conf : _configuration->BundleItems)
    if (auto* item = PlaceCard<ShopItemBundle>(_bundleItem, conf, cursor, height)) _comboItems.push_back(item);
  // Taken before the title is placed, so that opening at the bullets shows their title as well.
  _bulletsStartingYPos = height;
  PlaceTitle(_bulletsTitle.get(), cursor, height);
  for (const auto& conf : _configuration->BulletItems)
    if (auto* item = PlaceCard<ShopItemBasic>(_basicItem, conf, cursor, height)) _bulletItems.push_back(item);
  _scrollContent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

void ShopMenuController::OnEnable() {
  Initialize();
  // The None and Bundles values match neither branch below and leave the scroll position as it is.
  if (!_scrollContent) return;
  // The content hangs from the view's top, centred, so a section's start is its content height.
  if (_startingSubMenu == ShopStartingSubMenu::Antidotes)
    _scrollContent->SetAnchoredPosition({0, _antidotesStartingYPos});
  else if (_startingSubMenu == ShopStartingSubMenu::Bullets)
    _scrollContent->SetAnchoredPosition({0, _bulletsStartingYPos});
}

}  // namespace MF
